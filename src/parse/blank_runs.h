// Runs of blanks (spaces, tabs, U+3000) in UTF-8, measured eight bytes at
// a time, so that a run costs about what stepping over its bytes costs, not
// a character's step each. The parser steps over a whole run: in a group of
// Hangul a blank changes nothing, and elsewhere it takes the first blank
// alone, as in no state does a second blank in a row change anything (the
// parser's tests check both in every state that texts of their pieces
// reach).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "parse/tokens.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"

namespace korean_numeral::detail {

// U+3000 as three_bytes forms its UTF-8.
inline constexpr std::uint32_t ideographic_space_bytes = 0xE38080;
// Two of them as little_endian_at reads them, the first byte lowest.
inline constexpr std::uint64_t two_ideographic_spaces = 0x8080E3'8080E3;
inline constexpr std::uint64_t eight_spaces = 0x2020202020202020;

// How many spaces and tabs the eight bytes at `p` begin with: up to the
// first byte that is neither, eight where there is none.
//
// Identity: for a byte x, (x & 0x7F) + 0x7F has its top bit set exactly
// where x's low seven bits are not all zero, and never carries out of the
// byte (0x7F + 0x7F = 0xFE); or-ed with x, the top bit is set exactly
// where x is not zero. Applied to w ^ 0x2020...20 and w ^ 0x0909...09 at
// once, byte by byte, it sets the top bit of the bytes that are not a space
// and of those that are not a tab; both are set in the bytes that are
// neither. No byte's result depends on another's, as it would with the
// shorter (x - 0x0101...01) & ~x, whose borrows mark bytes above a zero
// one; so the lowest byte marked ends the run (countr_zero(0) / 8 = 8).
[[gnu::always_inline]] inline std::size_t ascii_blank_run(const char* p) noexcept {
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7F;
  constexpr std::uint64_t top_bits = 0x8080808080808080;
  const auto nonzero_bytes = [](std::uint64_t x) { return ((x & low_bits) + low_bits) | x; };
  const auto w = little_endian_at<std::uint64_t>(p);
  const std::uint64_t neither =
      nonzero_bytes(w ^ (ones * ' ')) & nonzero_bytes(w ^ (ones * '\t')) & top_bits;
  return static_cast<std::size_t>(std::countr_zero(neither)) / 8;
}

struct blank_run {
  const char* end;
  std::size_t characters;
};

// Where the run of blanks at `start`, in text that ends at `end`, ends, and
// the characters in it (none where no blank is there). Out of line:
// inlined, its constants take the registers that the parser's loops over
// syllables keep their state in.
[[gnu::noinline]] inline blank_run measure_blank_run(const char* const start,
                                                     const char* const end) noexcept {
  const char* p = start;
  std::size_t ideographic = 0;  // U+3000 read, each three bytes and one character
  for (;;) {
    if (end - p >= 8) {
      // Eight spaces, the usual padding, by one comparison.
      if (little_endian_at<std::uint64_t>(p) == eight_spaces) {
        p += 8;
        continue;
      }
      const std::size_t ascii = ascii_blank_run(p);
      p += ascii;
      if (ascii == 8) {
        continue;
      }
    } else {
      while (p != end && (*p == ' ' || *p == '\t')) {
        ++p;
      }
    }
    if (p == end || static_cast<unsigned char>(*p) != ideographic_space_bytes >> 16) {
      break;
    }
    // U+3000 two at a time (the six low bytes of eight) while eight bytes
    // are there, then one.
    const char* const ideographic_start = p;
    while (end - p >= 8 &&
           (little_endian_at<std::uint64_t>(p) & 0xFFFF'FFFF'FFFF) == two_ideographic_spaces) {
      p += 6;
    }
    if (end - p >= 3 && three_bytes_at(p) == ideographic_space_bytes) {
      p += 3;
    }
    if (p == ideographic_start) {
      break;
    }
    ideographic += static_cast<std::size_t>(p - ideographic_start) / 3;
  }
  return blank_run{p, static_cast<std::size_t>(p - start) - 2 * ideographic};
}

// Whether `c` is the first byte of a blank: a space, a tab, or U+3000's.
constexpr bool starts_blank(char c) noexcept {
  const auto lead = static_cast<unsigned char>(c);
  return lead == ' ' || lead == '\t' || lead == ideographic_space_bytes >> 16;
}

// Readers of other texts take every blank through next().
template <typename Codes>
std::size_t take_blank_run(Codes& /*codes*/) noexcept {
  return 0;
}

// Moves the reader past the run of blanks at its position, which is not
// the end, and gives the characters in it: 0 where no blank is there.
[[gnu::always_inline]] inline std::size_t take_blank_run(utf8_codes& codes) noexcept {
  const char* const p = codes.position;
  if (!starts_blank(*p)) {
    return 0;
  }
  // One space between words, the usual blank, is no run to measure.
  if (*p == ' ' && (codes.end - p == 1 || !starts_blank(p[1]))) {
    codes.position = p + 1;
    return 1;
  }
  const blank_run run = measure_blank_run(p, codes.end);
  codes.position = run.end;
  return run.characters;
}

}  // namespace korean_numeral::detail
