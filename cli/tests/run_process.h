// Running a program under test with given input, as a script would.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int exit_code = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs the program to its end with the input on its standard input.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input);

// A running program talked to through pipes, one line at a time.
class InteractiveProcess {
 public:
  InteractiveProcess(const std::string& program, const std::vector<std::string>& arguments);
  ~InteractiveProcess();
  InteractiveProcess(const InteractiveProcess&) = delete;
  InteractiveProcess& operator=(const InteractiveProcess&) = delete;

  void Write(const std::string& text);
  // The next line of output without its line break, or nothing if none came
  // within the timeout.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Closes the program's input and waits for its exit code.
  int Finish();

 private:
  pid_t pid_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
  std::string pending_;
};

}  // namespace testing_support
