// Where the program's bytes come from and go to: file descriptors in the
// program, memory in the fuzzers. Plain function pointers, so that nothing
// here needs the C++ runtime library.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace korean_numeral::app {

// A source of bytes with read(2)'s contract.
struct byte_source {
  // Stores up to `size` bytes at `buffer` and returns their count; 0 at the
  // end of input; -1 with errno set on failure.
  ssize_t (*read)(void* context, char* buffer, std::size_t size);
  // Hands back the last `count` bytes read, so that whoever reads the
  // source next finds them. A source that cannot (a pipe) keeps them.
  void (*give_back)(void* context, std::size_t count);
  void* context;
};

// A destination of bytes with write(2)'s contract: returns the count of
// bytes taken (possibly fewer than `size`), or -1 with errno set.
struct byte_sink {
  ssize_t (*write)(void* context, const char* bytes, std::size_t size);
  void* context;
};

struct file_descriptor {
  int fd;
};

// Reads `fd` with read(2); handing back moves its offset back with lseek(2)
// where the file is seekable.
byte_source file_descriptor_source(file_descriptor& fd) noexcept;

// Writes `fd` with write(2).
byte_sink file_descriptor_sink(file_descriptor& fd) noexcept;

// Reads from `source` as read(2) does, retrying when interrupted (EINTR).
ssize_t read_some(const byte_source& source, char* buffer, std::size_t size) noexcept;

// Writes all `size` bytes to `sink`, retrying when interrupted and going on
// after a partial write. Returns 0, or the errno of the write that failed.
int write_all(const byte_sink& sink, const char* bytes, std::size_t size) noexcept;

}  // namespace korean_numeral::app
