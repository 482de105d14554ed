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

// The console report, then a table with a row for each comparison whose two
// benchmarks both ran: candidate, baseline and the speed-up "N.NNx", the
// baseline's time over the candidate's. A benchmark with a "min" statistic
// over its repetitions counts by that, others by their one run.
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
