// Buffered output to a byte_sink, in the caller's storage.
#pragma once

#include <cstddef>

#include "byte_source.h"

namespace korean_numeral::app {

// Collects bytes and writes them to the sink in large writes. After the
// first failed write it drops everything and error() tells why.
class output_buffer {
 public:
  output_buffer(const byte_sink& sink, char* storage, std::size_t capacity) noexcept
      : sink_(sink), storage_(storage), capacity_(capacity) {}

  void append(const char* bytes, std::size_t size) noexcept;
  void append(char c) noexcept {
    if (used_ == capacity_) {
      flush();
    }
    if (error_ == 0) {
      storage_[used_++] = c;
    }
  }

  // Room for at least `size` bytes (at most the capacity), to be filled and
  // then committed; nullptr once a write has failed.
  char* reserve(std::size_t size) noexcept {
    if (capacity_ - used_ < size) {
      flush();
    }
    return error_ == 0 ? storage_ + used_ : nullptr;
  }
  void commit(std::size_t size) noexcept { used_ += size; }

  // Writes what is held. Returns false once any write has failed.
  bool flush() noexcept;

  [[nodiscard]] bool pending() const noexcept { return used_ > 0; }
  // The errno of the write that failed, or 0.
  [[nodiscard]] int error() const noexcept { return error_; }

 private:
  byte_sink sink_;
  char* storage_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  int error_ = 0;
};

}  // namespace korean_numeral::app
