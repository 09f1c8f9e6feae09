#include "byte_source.h"

#include <unistd.h>

#include <cerrno>

namespace korean_numeral::app {

byte_source file_descriptor_source(int fd) {
  return [fd](char* buffer, std::size_t size) {
    for (;;) {
      const ssize_t n = ::read(fd, buffer, size);
      if (n >= 0) {
        return read_result{static_cast<std::size_t>(n), 0};
      }
      if (errno != EINTR) {
        return read_result{0, errno};
      }
    }
  };
}

}  // namespace korean_numeral::app
