// Lines of any length from a file descriptor, read in large blocks.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "block_writer.h"

namespace cli {

// Splits the input at "\n" and nowhere else: a "\r" or a NUL stays in its
// line, and a last line without "\n" is a line too. The buffer grows to hold
// the longest line, so memory stays within about twice that line and a block.
class LineReader {
 public:
  // name labels a failed read. before_waiting runs whenever no input is ready and the next read
  // would wait for it: the moment to hand out everything answered so far.
  LineReader(int fd, const char* name, std::function<void()> before_waiting,
             std::size_t block_size = kBlockSize);

  // The next line without its "\n", valid until the next call; nothing at the
  // end of the input. A failed read raises std::system_error.
  std::optional<std::string_view> NextLine();

 private:
  // Reads at least one more byte, or notes the end of the input.
  void Fill();
  void MakeRoom();
  void BeforeRead();

  int fd_;
  const char* name_;
  std::function<void()> before_waiting_;
  std::size_t block_size_;
  std::size_t capacity_;
  // Grown with realloc, which can move a large buffer without copying it.
  std::unique_ptr<char, decltype(&std::free)> buffer_;
  std::size_t start_ = 0;     // the first byte not yet returned
  std::size_t searched_ = 0;  // where the search for the next "\n" goes on
  std::size_t end_ = 0;       // one past the last byte read
  bool at_end_ = false;
};

}  // namespace cli
