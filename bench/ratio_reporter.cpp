#include "bench/ratio_reporter.h"

#include <cstdio>

namespace bench {

RatioReporter::RatioReporter(std::vector<Comparison> comparisons)
    : comparisons_(std::move(comparisons)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
      nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-36s %-40s %s\n", "candidate", "baseline", "speed-up");
  for (const Comparison& comparison : comparisons_) {
    const auto candidate = nanoseconds_.find(comparison.candidate);
    const auto baseline = nanoseconds_.find(comparison.baseline);
    if (candidate == nanoseconds_.end() || baseline == nanoseconds_.end()) continue;
    std::printf("%-36s %-40s %6.2fx\n", comparison.candidate.c_str(), comparison.baseline.c_str(),
                baseline->second / candidate->second);
  }
}

}  // namespace bench
