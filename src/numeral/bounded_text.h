// Texts that end only at their end: a NUL in them is a character like any
// other. Each gives the character at the next position as char32_t;
// next() is called only while at_end() is false.
#pragma once

#include "utf8_decoder.h"

namespace korean_numeral::detail {

// Wide text, one character per element.
struct bounded_wide_text {
  const wchar_t* position;
  const wchar_t* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept { return static_cast<char32_t>(*position++); }
};

// UTF-8; each ill-formed part is one U+FFFD, so one character.
struct bounded_utf8_text {
  const char* position;
  const char* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept {
    const decoded_char c = decode_utf8(position, end);
    position += c.length;
    return c.value;
  }
};

}  // namespace korean_numeral::detail
