// The core's work on the everyday inputs, repeated, for counting its
// instructions under callgrind (bench/instruction_counts.sh):
//   duocalc_instruction_loop read|write|evaluate ROUNDS
// Prints the operations in a round and a checksum of the results, which keeps
// the work from being optimised away.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "calc/evaluate_input.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"
#include "everyday_inputs.h"

namespace {

// Fixed to the point that the everyday inputs are written with, so the user's locale does not
// change the work counted.
constexpr calc::NumberFormat kPoint('.');

// Adds up the significands; the sum may wrap around, which is well defined for an unsigned type.
// The result is dereferenced unchecked, so each operand in the list must parse as a number.
std::uint64_t Read(long rounds) {
  std::uint64_t checksum = 0;
  for (long round = 0; round < rounds; ++round) {
    for (const std::string& operand : bench::kEverydayOperands) {
      checksum += calc::TryParseNumber(operand, kPoint)->significand;
    }
  }
  return checksum;
}

// Parses the operands once, before the rounds, so that the repeated work is formatting alone.
std::uint64_t Write(long rounds) {
  std::vector<calc::Extended> values;
  for (const std::string& operand : bench::kEverydayOperands) {
    values.push_back(calc::ParseNumber(operand, kPoint));
  }
  std::uint64_t checksum = 0;
  for (long round = 0; round < rounds; ++round) {
    for (const calc::Extended value : values) {
      checksum += calc::FormatNumber(value, kPoint).View().size();
    }
  }
  return checksum;
}

// Each expression in the list must have a result, as it is dereferenced unchecked.
std::uint64_t Evaluate(long rounds) {
  std::uint64_t checksum = 0;
  for (long round = 0; round < rounds; ++round) {
    for (const std::string& expression : bench::kEverydayExpressions) {
      checksum += calc::EvaluateInput(expression, kPoint)->View().size();
    }
  }
  return checksum;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong number of arguments gives 0 rounds, as does a ROUNDS that does not start with a
  // number, so both end in the usage text.
  const long rounds = argc == 3 ? std::atol(argv[2]) : 0;
  const std::string_view mode = argc == 3 ? argv[1] : "";
  if (rounds <= 0 || (mode != "read" && mode != "write" && mode != "evaluate")) {
    std::fputs("usage: duocalc_instruction_loop read|write|evaluate ROUNDS\n", stderr);
    return 2;
  }
  if (mode == "evaluate") {
    // The first number is for one round, not the whole run: evaluate 100 prints 8 but does 800
    // evaluations.
    std::printf("%zu %llu\n", bench::kEverydayExpressions.size(),
                static_cast<unsigned long long>(Evaluate(rounds)));
  } else {
    std::printf("%zu %llu\n", bench::kEverydayOperands.size(),
                static_cast<unsigned long long>(mode == "read" ? Read(rounds) : Write(rounds)));
  }
  return 0;
}
