/*
 * Gathers small pieces in the caller's storage and writes them out once the next would not fit.
 */
#include "output_buffer.h"

#include <cstring>

namespace korean_numeral::app {

void output_buffer::append(const char* bytes, std::size_t size) noexcept {
  if (capacity_ - used_ < size) {
    // What is held goes out first, which keeps the bytes in order.
    flush();
    if (size >= capacity_ && error_ == 0) {
      // Too large to be worth copying: straight through.
      error_ = write_all(sink_, bytes, size);
      return;
    }
  }
  if (error_ == 0) {
    std::memcpy(storage_ + used_, bytes, size);
    used_ += size;
  }
}

bool output_buffer::flush() noexcept {
  if (error_ == 0 && used_ > 0) {
    error_ = write_all(sink_, storage_, used_);
  }
  // Emptied even after a failure, so a full buffer has room again.
  used_ = 0;
  return error_ == 0;
}

}  // namespace korean_numeral::app
