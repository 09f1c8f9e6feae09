// Texts that end only at their end: a NUL in them is a character like any
// other. A reader gives the character at the next position as char32_t;
// next() is called only while at_end() is false.
#pragma once

namespace korean_numeral::detail {

// Wide text, one character per element.
struct bounded_wide_text {
  const wchar_t* position;
  const wchar_t* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept { return static_cast<char32_t>(*position++); }
};

}  // namespace korean_numeral::detail
