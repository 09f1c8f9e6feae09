// Where the console's input bytes come from.
#pragma once

#include <cstddef>
#include <functional>

namespace korean_numeral::app {

struct read_result {
  std::size_t count = 0;  // bytes stored; 0 with error 0 means end of input
  int error = 0;          // errno of a failed read, else 0
};

// Stores up to `size` bytes at `buffer`, blocking until at least one byte,
// the end of input or an error.
using byte_source = std::function<read_result(char* buffer, std::size_t size)>;

// Reads the file descriptor `fd` with read(2), retrying when interrupted.
byte_source file_descriptor_source(int fd);

}  // namespace korean_numeral::app
