// The kinds of text the evaluator reads. Each gives the character at the
// next position as char32_t, or 0 once the text has ended; next() is called
// only while the text has not ended.
#pragma once

#include "utf8_decoder.h"

namespace korean_numeral::detail {

// A NUL-terminated wide text.
struct terminated_text {
  const wchar_t* position;
  char32_t next() noexcept { return static_cast<char32_t>(*position++); }
};

// A wide text that ends at `end` or at a NUL.
struct wide_view_text {
  const wchar_t* position;
  const wchar_t* end;
  char32_t next() noexcept { return position == end ? 0 : static_cast<char32_t>(*position++); }
};

// UTF-8 that ends at `end` or at a NUL; each ill-formed part is one U+FFFD.
struct utf8_text {
  const char* position;
  const char* end;
  char32_t next() noexcept {
    if (position == end) {
      return 0;
    }
    const decoded_char c = decode_utf8(position, end);
    position += c.length;
    return c.value;
  }
};

}  // namespace korean_numeral::detail
