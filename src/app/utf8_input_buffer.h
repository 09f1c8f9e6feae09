// A wide stream buffer that decodes UTF-8 input strictly.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

#include "byte_source.h"

namespace korean_numeral::app {

// Decodes the bytes of a byte_source as UTF-8, each maximal ill-formed
// subpart becoming one U+FFFD. Because the buffer sees where the input ends,
// a character cut off by the end becomes U+FFFD too, while a character split
// between two reads decodes whole. A failed read ends the input; error()
// then tells why.
class utf8_input_buffer : public std::wstreambuf {
 public:
  explicit utf8_input_buffer(byte_source source);

  // The errno of the read that failed, or 0 if none did.
  [[nodiscard]] int error() const noexcept { return error_; }

 protected:
  int_type underflow() override;

 private:
  static_assert(sizeof(wchar_t) >= 4, "wchar_t must hold any Unicode scalar value");

  // Decodes the bytes read so far; an incomplete character at their end is
  // kept for the next read unless the input has ended. Returns the number of
  // characters stored in chars_.
  std::size_t decode_bytes(std::size_t available);

  byte_source source_;
  std::array<char, 4096> bytes_{};
  std::size_t carried_ = 0;  // bytes of an incomplete character, at the front
  // Each character takes at least one byte, so this never overflows.
  std::array<wchar_t, 4096> chars_{};
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace korean_numeral::app
