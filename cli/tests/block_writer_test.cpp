/*
 * Checks when BlockWriter hands its pending text to a file descriptor and how it reports a failed
 * write. Each test writes into a pipe of its own, which the fixture opens and closes.
 */
#include "block_writer.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <system_error>

namespace cli {
namespace {

class BlockWriterTest : public testing::Test {
 protected:
  BlockWriterTest() { EXPECT_EQ(pipe(pipe_fds_), 0); }
  ~BlockWriterTest() override {
    close(pipe_fds_[0]);
    close(pipe_fds_[1]);
  }

  // Everything written to the pipe so far.
  std::string Written() {
    std::string text;
    pollfd readable{pipe_fds_[0], POLLIN, 0};
    // The timeout of 0 makes poll return at once, so an empty pipe ends the loop where a plain
    // read would wait forever.
    while (poll(&readable, 1, 0) == 1) {
      char buffer[256];
      const ssize_t count = read(pipe_fds_[0], buffer, sizeof buffer);
      if (count <= 0) break;
      text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
  }

  int pipe_fds_[2] = {-1, -1};
};

TEST_F(BlockWriterTest, WritesOnlyWholeBlocksUntilFlushed) {
  // With blocks of 8 bytes, "= 50\n" (5) is held back and "= 6\n" brings it to 9, so both go out.
  // The next 14 bytes also go out whole, not cut at 8.
  BlockWriter writer(pipe_fds_[1], "test output", 8);
  writer.Pending() += "= 50\n";
  writer.WriteIfFull();
  EXPECT_EQ(Written(), "");
  writer.Pending() += "= 6\n";
  writer.WriteIfFull();
  EXPECT_EQ(Written(), "= 50\n= 6\n");
  writer.Pending() += "unchanged\n";
  writer.Pending() += "= 1\n";
  writer.WriteIfFull();
  EXPECT_EQ(Written(), "unchanged\n= 1\n");
  writer.Pending() += "= 2\n";
  writer.Flush();
  EXPECT_EQ(Written(), "= 2\n");
}

TEST_F(BlockWriterTest, AGoneReaderIsABrokenPipe) {
  struct sigaction ignore = {}, previous = {};
  // Without this the signal's default action would end the test process before write could return
  // an error.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previous), 0);
  close(pipe_fds_[0]);
  // The destructor then closes -1, which does nothing, and not a descriptor that may since have
  // been given the same number.
  pipe_fds_[0] = -1;

  BlockWriter writer(pipe_fds_[1], "test output", 8);
  writer.Pending() += "= 50\n";
  try {
    writer.Flush();
    ADD_FAILURE() << "the write succeeded";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::broken_pipe);
    EXPECT_EQ(std::string(error.what()).rfind("test output: ", 0), 0u) << error.what();
  }
  // A signal's handling belongs to the whole process, so later tests would inherit it.
  sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace
}  // namespace cli
