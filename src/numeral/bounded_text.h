// Texts that end only at their end: a NUL in them is a character like any
// other. Each gives the character at the next position as char32_t;
// next() is called only while at_end() is false.
#pragma once

#include "numeral_text.h"

namespace korean_numeral::detail {

// Wide text, one character per element.
struct bounded_wide_text {
  const wchar_t* position;
  const wchar_t* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept { return static_cast<char32_t>(*position++); }
};

// UTF-8; each ill-formed part is one U+FFFD, so one character. Read as
// utf8_text reads it, Hangul syllables straight from their bytes.
struct bounded_utf8_text {
  const char* position;
  const char* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept { return next_utf8(position, end); }
};

}  // namespace korean_numeral::detail
