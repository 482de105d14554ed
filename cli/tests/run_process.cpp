/*
 * Runs programs for the tests, either whole with RunProcess or in dialogue with
 * InteractiveProcess. Both start the child through Spawn, which puts three given descriptors in
 * place of its standard streams, and collect it through WaitForExit. RunProcess uses temporary
 * files, so a child can write any amount while nobody reads. InteractiveProcess uses pipes and
 * keeps bytes read beyond a line in pending_ for the next ReadLine. Failed system calls are thrown
 * as std::system_error.
 */
#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

// Passed to posix_spawn, so children get the environment of the test.
extern char** environ;

namespace testing_support {
namespace {

// Reads errno, so the call being checked belongs in the argument itself, with nothing in between
// that could change it.
void Check(bool ok, const char* what) {
  if (!ok) throw std::system_error(errno, std::generic_category(), what);
}

// An unlinked temporary file, open for reading and writing.
int TemporaryFile() {
  // A writable array, because mkstemp puts the real name in place of the X's.
  char name[] = "/tmp/duocalc-test-XXXXXX";
  const int fd = mkstemp(name);
  Check(fd >= 0, "mkstemp");
  unlink(name);
  return fd;
}

// write may take only part of the text, so the loop goes on from the first byte not yet taken.
void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    Check(written > 0, "write");
    done += static_cast<std::size_t>(written);
  }
}

std::string ReadAll(int fd) {
  // The child wrote through the same file offset, which now stands at the end.
  Check(lseek(fd, 0, SEEK_SET) == 0, "lseek");
  std::string text;
  char buffer[65536];
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  return text;
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, int in, int out,
            int err) {
  // argv points into the caller's strings, which have to outlive the posix_spawn call, and ends
  // with the null pointer it requires.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  pid_t pid = -1;
  const int status = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error instead of setting errno, so Check would not do here.
  if (status != 0) throw std::system_error(status, std::generic_category(), "posix_spawn");
  return pid;
}

int WaitForExit(pid_t pid) {
  int status = 0;
  Check(waitpid(pid, &status, 0) == pid, "waitpid");
  // -1 stands for a child ended by a signal, which has no exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input) {
  const int in = TemporaryFile();
  const int out = TemporaryFile();
  const int err = TemporaryFile();
  WriteAll(in, input);
  // Writing left the offset at the end, where the child would find no input.
  Check(lseek(in, 0, SEEK_SET) == 0, "lseek");

  ProcessResult result;
  result.exit_code = WaitForExit(Spawn(program, arguments, in, out, err));
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  close(in);
  close(out);
  close(err);
  return result;
}

InteractiveProcess::InteractiveProcess(const std::string& program,
                                       const std::vector<std::string>& arguments) {
  int input[2];
  int output[2];
  // Close-on-exec keeps the parent's ends out of the child; dup2 clears it on the copies made as
  // standard streams. A child holding the writing end of its own input would never see that input
  // end.
  Check(pipe2(input, O_CLOEXEC) == 0 && pipe2(output, O_CLOEXEC) == 0, "pipe2");
  pid_ = Spawn(program, arguments, input[0], output[1], STDERR_FILENO);
  // The child has its own copies. An output[1] left open here would keep ReadLine from seeing the
  // end of the output.
  close(input[0]);
  close(output[1]);
  to_child_ = input[1];
  from_child_ = output[0];
}

InteractiveProcess::~InteractiveProcess() {
  // Reached with a live child when a test leaves before Finish. The kill comes first so that the
  // wait in Finish cannot hang, and the check matters because kill with -1 would signal every
  // process it may.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    Finish();
  }
  if (from_child_ >= 0) close(from_child_);
}

void InteractiveProcess::Write(const std::string& text) { WriteAll(to_child_, text); }

std::optional<std::string> InteractiveProcess::ReadLine(std::chrono::milliseconds timeout) {
  // One deadline for the whole call, so output arriving in small pieces does not extend it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Looks at the kept bytes before polling, so lines that arrived together are handed out
    // without another read.
    if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd readable{from_child_, POLLIN, 0};
    // A negative timeout would make poll wait without limit, so the time left is checked first.
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
      return std::nullopt;
    }
    char buffer[4096];
    const ssize_t count = read(from_child_, buffer, sizeof buffer);
    if (count <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<std::size_t>(count));
  }
}

// Closes the input before waiting, since a child that reads to the end of its input would
// otherwise not exit. Setting both members to -1 tells the destructor that nothing is left to kill
// or close on that side; the output stays readable.
int InteractiveProcess::Finish() {
  if (to_child_ >= 0) {
    close(to_child_);
    to_child_ = -1;
  }
  const int exit_code = WaitForExit(pid_);
  pid_ = -1;
  return exit_code;
}

}  // namespace testing_support
