// The core against the C library doing the same work, in one run:
//   duocalc_core_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calc/evaluate_input.h"
#include "calc/extended.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"
#include "everyday_inputs.h"
#include "ratio_reporter.h"

namespace {

constexpr calc::NumberFormat kPoint('.');

using bench::kEverydayExpressions;
using bench::kEverydayOperands;

const std::vector<std::string> kTwentyDigitOperands = {
    "12345678901234567890", "0.98765432109876543210", "31415926535897932384e-19",
    "-27182818284590452353.6", "16180339887498948482e5"};

// The same normal numbers for both sides: as the core's value type and as
// long double, whose significand holds every extended one.
struct Values {
  std::vector<calc::Extended> extended;
  std::vector<long double> long_double;

  void Add(calc::Extended x) {
    extended.push_back(x);
    const long double magnitude = std::ldexp(static_cast<long double>(x.significand),
                                             calc::ExponentField(x) - calc::kExponentBias - 63);
    long_double.push_back(calc::IsNegative(x) ? -magnitude : magnitude);
  }
};

Values ValuesOf(const std::vector<std::string>& operands) {
  Values values;
  for (const std::string& operand : operands) values.Add(calc::ParseNumber(operand, kPoint));
  return values;
}

Values RandomNormalValues() {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> exponent(1, 0x7FFE);
  Values values;
  for (int i = 0; i < 4096; ++i) {
    const auto sign = static_cast<std::uint16_t>(random() & 1 ? calc::kSignBit : 0);
    values.Add({static_cast<std::uint16_t>(sign | exponent(random)), random() | calc::kIntegerBit});
  }
  return values;
}

void ParseWithCore(benchmark::State& state, const std::vector<std::string>& operands) {
  for (auto _ : state) {
    for (const std::string& operand : operands) {
      benchmark::DoNotOptimize(calc::TryParseNumber(operand, kPoint));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(operands.size()));
}

void ParseWithStrtold(benchmark::State& state, const std::vector<std::string>& operands) {
  for (auto _ : state) {
    for (const std::string& operand : operands) {
      benchmark::DoNotOptimize(std::strtold(operand.c_str(), nullptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(operands.size()));
}

void FormatWithCore(benchmark::State& state, const Values& values) {
  for (auto _ : state) {
    for (const calc::Extended value : values.extended) {
      benchmark::DoNotOptimize(calc::FormatNumber(value, kPoint));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.extended.size()));
}

void FormatWithSnprintf(benchmark::State& state, const Values& values) {
  char text[64];
  for (auto _ : state) {
    for (const long double value : values.long_double) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(values.long_double.size()));
}

void EvaluateWithCore(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& expression : kEverydayExpressions) {
      benchmark::DoNotOptimize(calc::EvaluateInput(expression, kPoint));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(kEverydayExpressions.size()));
}

// The same work with the C library: find the operator, strtold both sides,
// one operation, snprintf the result.
void EvaluateWithCLibrary(benchmark::State& state) {
  char text[64];
  for (auto _ : state) {
    for (const std::string& expression : kEverydayExpressions) {
      const std::size_t position = expression.find_first_of("*/+", 1) != std::string::npos
                                       ? expression.find_first_of("*/+", 1)
                                       : expression.find('-', 1);
      const long double left = std::strtold(expression.substr(0, position).c_str(), nullptr);
      const long double right = std::strtold(expression.c_str() + position + 1, nullptr);
      long double result = 0;
      switch (expression[position]) {
        case '+':
          result = left + right;
          break;
        case '-':
          result = left - right;
          break;
        case '*':
          result = left * right;
          break;
        default:
          result = left / right;
          break;
      }
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", result));
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(kEverydayExpressions.size()));
}

// One evaluation of an operand of the given size, with a short operand in
// the other place.
void EvaluateHugeOperand(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const std::string input = "0." + std::string(size - 3, '0') + "5*2";
  for (auto _ : state) benchmark::DoNotOptimize(calc::EvaluateInput(input, kPoint));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// A million operator characters: each of the other three operators is
// searched for through all of them.
void EvaluateManyOperators(benchmark::State& state) {
  const std::string input(1'000'000, '+');
  for (auto _ : state) benchmark::DoNotOptimize(calc::EvaluateInput(input, kPoint));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// Each side of a comparison runs nine times, the repetitions of all of them
// interleaved in a random order (see main), and counts by its fastest run:
// on a busy machine that is the run least disturbed, for both sides alike.
void Compared(benchmark::internal::Benchmark* benchmark) {
  benchmark->Repetitions(9)->ComputeStatistics("min", Fastest)->DisplayAggregatesOnly();
}

BENCHMARK_CAPTURE(ParseWithCore, everyday, kEverydayOperands)->Apply(Compared);
BENCHMARK_CAPTURE(ParseWithStrtold, everyday, kEverydayOperands)->Apply(Compared);
BENCHMARK_CAPTURE(ParseWithCore, twenty_digits, kTwentyDigitOperands)->Apply(Compared);
BENCHMARK_CAPTURE(ParseWithStrtold, twenty_digits, kTwentyDigitOperands)->Apply(Compared);
BENCHMARK_CAPTURE(FormatWithCore, everyday, ValuesOf(kEverydayOperands))->Apply(Compared);
BENCHMARK_CAPTURE(FormatWithSnprintf, everyday, ValuesOf(kEverydayOperands))->Apply(Compared);
BENCHMARK_CAPTURE(FormatWithCore, random_normal, RandomNormalValues())->Apply(Compared);
BENCHMARK_CAPTURE(FormatWithSnprintf, random_normal, RandomNormalValues())->Apply(Compared);
BENCHMARK(EvaluateWithCore)->Apply(Compared);
BENCHMARK(EvaluateWithCLibrary)->Apply(Compared);
BENCHMARK(EvaluateHugeOperand)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Arg(100 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateManyOperators)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Both sides run in the same floating-point state, the default one with no
  // exception flag set: the C library's timings can depend on it.
  std::fesetenv(FE_DFL_ENV);
  // Repetitions interleaved, unless the command line says otherwise.
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, interleaving);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  bench::RatioReporter reporter({
      {"ParseWithCore/everyday", "ParseWithStrtold/everyday"},
      {"ParseWithCore/twenty_digits", "ParseWithStrtold/twenty_digits"},
      {"FormatWithCore/everyday", "FormatWithSnprintf/everyday"},
      {"FormatWithCore/random_normal", "FormatWithSnprintf/random_normal"},
      {"EvaluateWithCore", "EvaluateWithCLibrary"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
