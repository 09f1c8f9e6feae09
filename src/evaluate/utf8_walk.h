// The evaluator's walk over UTF-8, with the numeral syllables recognised
// straight from their bytes: three bytes, one multiplication and one
// comparison give a syllable's step, and every other character goes
// through utf8_text, one at a time.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "evaluate/double_walk.h"
#include "evaluate/integer_walk.h"
#include "korean_numeral.h"
#include "lexicon/compile_time_failure.h"
#include "lexicon/syllable_hash.h"
#include "lexicon/symbol_table.h"
#include "lexicon/words.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"
#include "utf8/text_readers.h"

namespace korean_numeral::detail {

// How many characters without a meaning the eight bytes at `p` begin with,
// all ASCII: up to the first byte that is not ASCII, that is NUL (which
// ends a text) or that is N, the one ASCII character with a meaning.
//
// Identity: in (w - 0x0101...01) & ~w & 0x8080...80 the lowest set bit
// is in w's lowest zero byte, if it has one: below that byte nothing
// borrows, so no byte is flagged, and a zero byte itself borrows and is
// flagged. Applied to w ^ 0x4E4E...4E it finds the first N. Neither flags
// a byte that is not ASCII, whose top bit ~w clears. A run is usually
// ended by a byte that is not ASCII, found from the top bits alone (all
// eight ASCII give countr_zero(0) / 8 = 8), so that N and NUL, tested
// only below that byte, stay off the path from one position to the next.
[[gnu::always_inline]] inline std::size_t meaningless_ascii_run(const char* p) noexcept {
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t top_bits = 0x8080808080808080;
  const auto lowest_zero_byte = [](std::uint64_t w) { return (w - ones) & ~w; };
  const auto w = little_endian_at<std::uint64_t>(p);
  const std::uint64_t not_ascii = w & top_bits;
  const std::uint64_t nul_or_n =
      (lowest_zero_byte(w) | lowest_zero_byte(w ^ (ones * 'N'))) & top_bits;
  // not_ascii - 1 keeps the bits below the first byte that is not ASCII,
  // and those of the later ones, which nul_or_n never has.
  if ((nul_or_n & (not_ascii - 1)) != 0) [[unlikely]] {
    return static_cast<std::size_t>(std::countr_zero(nul_or_n)) / 8;
  }
  return static_cast<std::size_t>(std::countr_zero(not_ascii)) / 8;
}

// Takes the numeral syllables that start at `position` into `state`, one
// at a time by the hash, until `read` characters have been read in all;
// moves `position` past those taken and counts them in `read`. Stops at the
// first other character but a space, or at a syllable that `state` refuses
// (false).
template <typename State>
[[gnu::always_inline]] inline bool take_numeral_syllables(const char*& position, const char* end,
                                                          std::size_t& read,
                                                          State& state) noexcept {
  // Four bytes are read at a time while they are there; a syllable that
  // ends the text is read alone. A space, which has no meaning, is stepped
  // over without ending the run: numerals are often spaced (만 이천).
  for (;;) {
    // Syllables are read while four bytes are there and the limit is not
    // reached: while under min(bytes - 3, 3 x characters left) bytes on.
    const std::ptrdiff_t room =
        std::min(end - position - 3, 3 * static_cast<std::ptrdiff_t>(max_numeral_chars - read));
    const char* const stop = position + std::max<std::ptrdiff_t>(room, 0);
    bool other = false;
    while (position < stop) {
      const std::uint32_t v = leading_three_bytes(position);
      const std::uint32_t entry = numeral_syllables.entry(v);
      if ((entry & numeral_syllable_table::bytes_mask) != v) {
        other = true;
        break;
      }
      if (!state.take(entry >> 24)) [[unlikely]] {
        return false;
      }
      position += 3;
      ++read;
    }
    if (!other) {
      break;
    }
    if (*position != ' ' || read == max_numeral_chars) {
      return true;
    }
    ++position;
    ++read;
  }
  if (read < max_numeral_chars && end - position == 3) {
    const std::uint32_t v = three_bytes_at(position);
    const std::uint32_t entry = numeral_syllables.entry(v);
    if ((entry & numeral_syllable_table::bytes_mask) == v) {
      if (!state.take(entry >> 24)) [[unlikely]] {
        return false;
      }
      position += 3;
      ++read;
    }
  }
  return true;
}

// Where a walk over UTF-8 stands.
struct utf8_cursor {
  const char* position;
  const char* end;
  std::size_t read = 0;   // characters read
  char32_t previous = 0;  // the character before `position`, as far as 하나 needs it
};

// Walks from `cursor` into `state` as evaluate_text does over utf8_text:
// take_numeral_syllables takes each run of numeral syllables; every other
// character goes through utf8_text. Gives true at the end of the walk;
// false where `state` refuses a character, the cursor then standing at it.
template <typename State>
[[gnu::always_inline]] inline bool walk_utf8(utf8_cursor& cursor, State& state) noexcept {
  const char* position = cursor.position;
  const char* const end = cursor.end;
  std::size_t i = cursor.read;
  char32_t previous = cursor.previous;
  for (;;) {
    const char* const run = position;
    const bool taken = take_numeral_syllables(position, end, i, state);
    if (position != run) {
      previous = 0;  // a numeral syllable or a space, so not 하
    }
    if (!taken) [[unlikely]] {
      cursor = utf8_cursor{position, end, i, previous};
      return false;
    }
    // Other characters, up to the next one with a meaning. The steps of the
    // others, which change nothing, are left out.
    for (;;) {
      const char* at = position;
      char32_t c = 0;
      if (end - position >= 11 && i + 8 <= max_numeral_chars) [[likely]] {
        // ASCII, in files and columns the most of the text around numerals,
        // eight bytes at a time, then the character after it: so ASCII and
        // Hangul, mixed in no order, take turns rather than a branch on each
        // character's kind. After the run four bytes are still there, and
        // the limit is not reached.
        const std::size_t ascii = meaningless_ascii_run(position);
        position += ascii;
        i += ascii;
        previous = ascii != 0 ? 0 : previous;  // ASCII, so not 하
        if (ascii == 8) {
          continue;
        }
        at = position;
        const std::uint32_t bytes = leading_three_bytes(position);
        if (is_hangul_syllable_utf8(bytes)) [[likely]] {
          c = code_point_of_three_bytes(bytes);
          position += 3;
        } else {
          c = next_utf8(position, end);  // N, NUL or a character of another kind
        }
      } else {
        // The last bytes of a text, or the last characters within the limit.
        if (i == max_numeral_chars || position == end) {
          return true;
        }
        c = next_utf8(position, end);
      }
      if (c == 0) {
        return true;
      }
      const std::size_t index = index_after_selected(previous, c);
      if (index != 0) {
        // Perhaps a numeral: back to the runs of syllables.
        if (!state.take(index)) [[unlikely]] {
          cursor = utf8_cursor{at, end, i, previous};
          return false;
        }
        previous = c;
        ++i;
        break;
      }
      previous = c;
      ++i;
    }
  }
}

// The rest of the walk from `cursor` in doubles, from `rounded`, as
// evaluate_utf8 goes on where the total reaches 2^53.
[[gnu::noinline]] inline double continue_utf8_in_doubles(utf8_cursor cursor,
                                                         double_state rounded) noexcept {
  walk_utf8(cursor, rounded);
  return rounded.value();
}

// The rest of the walk from `cursor`, from the integer walk's state
// `integers`, as evaluate_utf8 goes on. Out of line, for walks that read
// the usual text, one run of numeral syllables, in a small function of
// their own.
[[gnu::noinline, gnu::aligned(64)]] inline double continue_utf8(utf8_cursor cursor,
                                                                integer_state integers) noexcept {
  if (walk_utf8(cursor, integers)) [[likely]] {
    return integers.value();
  }
  return continue_utf8_in_doubles(cursor, integers.in_doubles());
}

// The value of the UTF-8 text [position, end), as evaluate_text gives it
// for utf8_text: in integers, then, where the total reaches 2^53, on in
// doubles from the character that reached it.
[[gnu::always_inline]] inline double evaluate_utf8(const char* position, const char* end) noexcept {
  utf8_cursor cursor{position, end};
  integer_state integers;
  if (walk_utf8(cursor, integers)) [[likely]] {
    return integers.value();
  }
  double_state rounded = integers.in_doubles();
  walk_utf8(cursor, rounded);
  return rounded.value();
}

}  // namespace korean_numeral::detail
