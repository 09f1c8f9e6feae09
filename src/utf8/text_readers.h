// Readers of the texts the library takes, one character at a time as
// char32_t: next() gives the character at the next position and moves past
// it, and is called only while at_end() is false. A NUL is a character like
// any other here; the evaluator ends a text at one itself.
#pragma once

#include <cstdint>

#include "utf8/hangul_syllable_utf8.h"
#include "utf8/utf8_decoder.h"

namespace korean_numeral::detail {

// A NUL-terminated wide text: its end is the NUL, which the reader gives.
struct terminated_text {
  const wchar_t* position;
  [[nodiscard]] static constexpr bool at_end() noexcept { return false; }
  char32_t next() noexcept { return static_cast<char32_t>(*position++); }
};

// A wide text that ends at `end`.
struct wide_view_text {
  const wchar_t* position;
  const wchar_t* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept { return static_cast<char32_t>(*position++); }
};

// The character at `position` of UTF-8 that ends after it by the general
// decoder; moves `position` past it.
inline char32_t next_decoded(const char*& position, const char* end) noexcept {
  const decoded_char c = decode_utf8(position, end);
  position += c.length;
  return c.value;
}

// UTF-8 that ends at `end`; each ill-formed part is one U+FFFD. Every
// character goes through the general decoder.
struct utf8_decoded_text {
  const char* position;
  const char* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept { return next_decoded(position, end); }
};

// The character at `position` of UTF-8 that ends after it; moves
// `position` past it. The same characters as next_decoded, faster: a
// Hangul syllable, the usual character of a numeral, is read from its three
// bytes with one check, and only other bytes go to the general decoder.
inline char32_t next_utf8(const char*& position, const char* end) noexcept {
  if (end - position >= 3) {
    const std::uint32_t v = three_bytes_at(position);
    if (is_hangul_syllable_utf8(v)) [[likely]] {
      position += 3;
      return code_point_of_three_bytes(v);
    }
  }
  return next_decoded(position, end);
}

// UTF-8 that ends at `end`; each ill-formed part is one U+FFFD.
struct utf8_text {
  const char* position;
  const char* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  char32_t next() noexcept { return next_utf8(position, end); }
};

}  // namespace korean_numeral::detail
