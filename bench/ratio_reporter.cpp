#include "ratio_reporter.h"

#include <cstdio>

namespace bench {

RatioReporter::RatioReporter(std::vector<Comparison> comparisons)
    : comparisons_(std::move(comparisons)) {}

namespace {

// The name without the count of repetitions: "ParseWithCore/everyday".
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
  benchmark::BenchmarkName name = run.run_name;
  name.repetitions.clear();
  return name.str();
}

// Whether a run measured nothing: it ended in an error or, from Google
// Benchmark 1.8 on, which names the member differently, skipped itself.
template <typename GivenRun>
bool MeasuredNothing(const GivenRun& run) {
  if constexpr (requires { run.skipped; }) {
    return run.skipped != decltype(run.skipped){};
  } else {
    return run.error_occurred;
  }
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (MeasuredNothing(run)) continue;
    // A benchmark's fastest repetition where it has one, else its only run.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
      nanoseconds_[NameOf(run)] = run.GetAdjustedRealTime();
    } else if (run.run_type == Run::RT_Iteration) {
      nanoseconds_.try_emplace(NameOf(run), run.GetAdjustedRealTime());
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
