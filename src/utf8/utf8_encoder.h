// UTF-8 encoding of one character.
#pragma once

#include <cstddef>

namespace korean_numeral::detail {

// The most bytes one character takes.
inline constexpr std::size_t max_utf8_bytes = 4;

// Writes the UTF-8 form of `c` at `out` and returns its length. A value that
// is not a Unicode scalar value (a surrogate, above U+10FFFF, or negative) is
// written as U+FFFD.
constexpr std::size_t encode_utf8(char32_t c, char* out) noexcept {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    c = U'\uFFFD';
  }
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

}  // namespace korean_numeral::detail
