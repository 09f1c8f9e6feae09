/*
 * Adapts file descriptors to the function-pointer sources and sinks, and wraps their calls in
 * loops that cope with interruption and short writes. The factories store the address of the
 * caller's file_descriptor as the context, so that object must outlive the source or sink made
 * from it. The loops work over any source or sink, and read errno only after a negative result.
 */
#include "byte_source.h"

#include <unistd.h>

#include <cerrno>

namespace korean_numeral::app {
namespace {

ssize_t read_descriptor(void* context, char* buffer, std::size_t size) {
  return ::read(static_cast<file_descriptor*>(context)->fd, buffer, size);
}

// The count becomes a signed off_t before it is negated; negating the unsigned size_t would wrap
// to a huge value.
void seek_back(void* context, std::size_t count) {
  // Fails harmlessly (ESPIPE) on a pipe or a terminal.
  static_cast<void>(
      ::lseek(static_cast<file_descriptor*>(context)->fd, -static_cast<off_t>(count), SEEK_CUR));
}

ssize_t write_descriptor(void* context, const char* bytes, std::size_t size) {
  return ::write(static_cast<file_descriptor*>(context)->fd, bytes, size);
}

}  // namespace

byte_source file_descriptor_source(file_descriptor& fd) noexcept {
  return byte_source{read_descriptor, seek_back, &fd};
}

byte_sink file_descriptor_sink(file_descriptor& fd) noexcept {
  return byte_sink{write_descriptor, &fd};
}

ssize_t read_some(const byte_source& source, char* buffer, std::size_t size) noexcept {
  for (;;) {
    const ssize_t n = source.read(source.context, buffer, size);
    if (n >= 0 || errno != EINTR) {
      return n;
    }
  }
}

int write_all(const byte_sink& sink, const char* bytes, std::size_t size) noexcept {
  while (size > 0) {
    const ssize_t n = sink.write(sink.context, bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<std::size_t>(n);
    } else if (n == 0) {
      // write(2) takes no bytes only when it cannot: report it as full.
      return ENOSPC;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace korean_numeral::app
