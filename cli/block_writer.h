// Output written in large blocks rather than a write per line.
#pragma once

#include <cstddef>
#include <string>

namespace cli {

inline constexpr std::size_t kBlockSize = 64 * 1024;

// Collects text for a file descriptor and writes it a block at a time. A
// failed write raises std::system_error with the errno value (EPIPE when the
// reader has gone and SIGPIPE is ignored) and the stream's name.
class BlockWriter {
 public:
  BlockWriter(int fd, const char* name, std::size_t block_size = kBlockSize);

  // The text not yet written: append to it, then call WriteIfFull.
  std::string& Pending() { return pending_; }
  // Writes the pending text once it holds a block or more.
  void WriteIfFull();
  // Writes all of the pending text now.
  void Flush();

 private:
  int fd_;
  const char* name_;
  std::size_t block_size_;
  std::string pending_;
};

}  // namespace cli
