// The window layer's own error: a layout that lacks a control, or an error
// of no known kind caught at the edge of a handler.
#pragma once

#include <stdexcept>

namespace shell {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual const char* ClassName() const noexcept { return "Exception"; }
};

}  // namespace shell
