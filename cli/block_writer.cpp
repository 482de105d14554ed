/*
 * Gathers output in a string and writes it out in blocks, going on after partial writes and
 * interruptions until nothing is left.
 */
#include "block_writer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace cli {

BlockWriter::BlockWriter(int fd, const char* name, std::size_t block_size)
    : fd_(fd), name_(name), block_size_(block_size) {
  // Room for a block plus the text that takes it past the limit.
  pending_.reserve(block_size_ * 2);
}

void BlockWriter::WriteIfFull() {
  if (pending_.size() >= block_size_) Flush();
}

void BlockWriter::Flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t written = write(fd_, pending_.data() + done, pending_.size() - done);
    if (written >= 0) {
      done += static_cast<std::size_t>(written);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A descriptor someone else made non-blocking: wait until it takes more.
      pollfd writable{fd_, POLLOUT, 0};
      poll(&writable, 1, -1);
    } else if (errno != EINTR) {
      // Emptied before throwing, so that a later Flush does not try the same text again.
      pending_.clear();
      throw std::system_error(errno, std::generic_category(), name_);
    }
  }
  pending_.clear();
}

}  // namespace cli
