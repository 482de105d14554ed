#include "line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

namespace cli {

LineReader::LineReader(int fd, const char* name, std::function<void()> before_waiting,
                       std::size_t block_size)
    : fd_(fd),
      name_(name),
      before_waiting_(std::move(before_waiting)),
      block_size_(block_size),
      capacity_(2 * block_size),
      buffer_(static_cast<char*>(std::malloc(capacity_)), &std::free) {
  if (!buffer_) throw std::bad_alloc();
}

std::optional<std::string_view> LineReader::NextLine() {
  for (;;) {
    const char* const begin = buffer_.get() + start_;
    const char* const newline =
        static_cast<const char*>(std::memchr(buffer_.get() + searched_, '\n', end_ - searched_));
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(newline - begin);
      start_ = searched_ = start_ + length + 1;
      return std::string_view(begin, length);
    }
    searched_ = end_;
    if (at_end_) {
      if (start_ == end_) return std::nullopt;
      const std::string_view last(begin, end_ - start_);
      start_ = end_;
      return last;
    }
    Fill();
  }
}

void LineReader::Fill() {
  MakeRoom();
  BeforeRead();
  for (;;) {
    const ssize_t count = read(fd_, buffer_.get() + end_, capacity_ - end_);
    if (count > 0) {
      end_ += static_cast<std::size_t>(count);
      return;
    }
    if (count == 0) {
      at_end_ = true;
      return;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A descriptor someone else made non-blocking: wait for input all the same.
      before_waiting_();
      pollfd readable{fd_, POLLIN, 0};
      poll(&readable, 1, -1);
    } else if (errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), name_);
    }
  }
}

// Makes at least a block free after the data: first by moving the unfinished
// line to the front, then by doubling the buffer.
void LineReader::MakeRoom() {
  if (capacity_ - end_ >= block_size_) return;
  const std::size_t unread = end_ - start_;
  if (start_ > 0) std::memmove(buffer_.get(), buffer_.get() + start_, unread);
  searched_ -= start_;
  start_ = 0;
  end_ = unread;

  std::size_t capacity = capacity_;
  while (capacity - unread < block_size_) capacity *= 2;
  if (capacity != capacity_) {
    char* const larger = static_cast<char*>(std::realloc(buffer_.get(), capacity));
    if (larger == nullptr) throw std::bad_alloc();
    buffer_.release();
    buffer_.reset(larger);
    capacity_ = capacity;
  }
}

// Calls before_waiting when the read would wait. A pipe or terminal with
// nothing in it would; a regular file never does, so a whole file is
// answered without a single early flush.
void LineReader::BeforeRead() {
  pollfd readable{fd_, POLLIN, 0};
  if (poll(&readable, 1, 0) != 1) before_waiting_();
}

}  // namespace cli
