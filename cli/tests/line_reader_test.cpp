/*
 * Checks how LineReader cuts a descriptor's bytes into lines, when it calls its wait callback and
 * how it reports a failed read. Regular files feed the splitting tests, where the block size alone
 * varies; a pipe feeds the waiting test, because only there can a read have to wait. The tests own
 * the descriptors and close them once they are done with the reader.
 */
#include "line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace cli {
namespace {

using namespace std::string_literals;

// An unlinked temporary file holding the text, open for reading from its
// start.
int FileWith(const std::string& text) {
  std::FILE* file = std::tmpfile();
  EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
  std::fflush(file);
  // The duplicate keeps the file alive after fclose. It shares the file offset, which the writing
  // left at the end, hence the lseek. The caller closes it.
  const int fd = dup(fileno(file));
  std::fclose(file);
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::vector<std::string> AllLines(LineReader& reader) {
  std::vector<std::string> lines;
  while (const auto line = reader.NextLine()) lines.emplace_back(*line);
  return lines;
}

// Every line boundary against every block boundary, and a line many blocks
// long.
TEST(LineReaderTest, SplitsAtLineBreaksWhateverTheBlockSize) {
  const std::vector<std::string> expected = {
      "12.5*4", "", "1+1\r", "a\0b"s, "", std::string(1000, '7'), "\r", "last without break"};
  std::string text;
  for (const std::string& line : expected) text += line + "\n";
  // Without its final break the last line is ended by the end of the file instead.
  text.pop_back();

  for (const std::size_t block_size : {1, 2, 3, 4, 5, 7, 16, 64 * 1024}) {
    const int fd = FileWith(text);
    int waits = 0;
    LineReader reader(
        fd, "test input", [&waits] { ++waits; }, block_size);
    EXPECT_EQ(AllLines(reader), expected) << "block size " << block_size;
    EXPECT_EQ(waits, 0) << "a regular file never makes the reader wait";
    close(fd);
  }
}

// Two breaks make two lines, "1" and an empty one, with no third line after the last break.
TEST(LineReaderTest, AFinalLineBreakEndsTheLastLine) {
  const int fd = FileWith("1\n\n");
  LineReader reader(fd, "test input", [] {});
  EXPECT_EQ(AllLines(reader), (std::vector<std::string>{"1", ""}));
  close(fd);
}

// The writer answers only once the reader has announced that it waits.
TEST(LineReaderTest, AnnouncesEachWaitForAPipe) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  ASSERT_EQ(write(pipe_fds[1], "a\nb", 3), 3);
  int waits = 0;
  // "a" is complete in the first read, so nothing waits. "b" lacks its break and the pipe is
  // empty, so the callback supplies the break and closes the writing end; the third call then
  // meets the end of input without another wait. A reader that blocked before calling back would
  // hang here.
  LineReader reader(pipe_fds[0], "test input", [&] {
    ++waits;
    ASSERT_EQ(write(pipe_fds[1], "\n", 1), 1);
    close(pipe_fds[1]);
  });
  EXPECT_EQ(reader.NextLine(), "a");
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(reader.NextLine(), "b");
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(reader.NextLine(), std::nullopt);
  EXPECT_EQ(waits, 1);
  close(pipe_fds[0]);
}

TEST(LineReaderTest, AFailedReadNamesTheStream) {
  // A directory can be opened, but reading it fails with EISDIR.
  const int fd = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  LineReader reader(fd, "test input", [] {});
  try {
    reader.NextLine();
    ADD_FAILURE() << "a directory gave lines";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::is_a_directory);
    EXPECT_EQ(std::string(error.what()).rfind("test input: ", 0), 0u) << error.what();
  }
  close(fd);
}

}  // namespace
}  // namespace cli
