// Prints each benchmark beside the baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Comparison {
  std::string candidate;
  std::string baseline;
};

// The console report, then "candidate vs baseline: N.NN x faster" for each
// comparison whose two benchmarks both ran.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Comparison> comparisons);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<Comparison> comparisons_;
  std::map<std::string, double> nanoseconds_;
};

}  // namespace bench
