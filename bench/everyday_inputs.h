// The everyday inputs that the core's benchmarks measure it on: operands and
// expressions as people type them.
#pragma once

#include <string>
#include <vector>

namespace bench {

inline const std::vector<std::string> kEverydayOperands = {"12.5", "0.1", "123456.789", "1e-5",
                                                           "-42"};
inline const std::vector<std::string> kEverydayExpressions = {
    "12.5*4", "0.1+0.2", "100/7", "123456.789-0.001", "-42*-1.5", "1e-5*3", "2.5/0.5", "99+1"};

}  // namespace bench
