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

#include "double_walk.h"
#include "hangul_syllable_utf8.h"
#include "integer_walk.h"
#include "korean_numeral.h"
#include "numeral_text.h"
#include "symbol_table.h"

namespace korean_numeral::detail {

// A perfect hash of the numeral syllables' bytes (three_bytes): a slot for
// each, and in it the bytes and the syllable's symbol index.
//
// Identity: slot(v) = (v x multiplier mod 2^32) >> 27 takes the 18 numeral
// syllables to 18 different slots of 32 (the constructor fails to compile
// otherwise). So a text's three bytes v are a numeral syllable exactly when
// the slot's bytes equal v: equal bytes are that syllable, and a syllable's
// bytes are found in its own slot. A slot no syllable takes holds the bytes
// of a syllable that hashes elsewhere, which therefore never match there.
// A test checks every 24-bit v.
class numeral_syllable_table {
 public:
  static constexpr std::uint32_t multiplier = 0xA4BA3161;
  static constexpr int slot_bits = 5;
  static constexpr std::uint32_t bytes_mask = 0xFFFFFF;
  static constexpr std::size_t slots = std::size_t{1} << slot_bits;

  static constexpr std::size_t slot(std::uint32_t v) noexcept {
    return static_cast<std::uint32_t>(v * multiplier) >> (32 - slot_bits);
  }

  constexpr numeral_syllable_table() {
    std::array<bool, slots> taken{};
    std::uint32_t some_entry = 0;
    for (const std::u32string_view chars : {digit_chars, small_unit_chars, large_unit_chars}) {
      for (const char32_t c : chars) {
        const std::size_t index = symbols.index_of(c);
        if (c < symbol_table::hangul_first || symbols.at(index).kind == symbol_kind::skipped) {
          continue;  // the filler N, in ASCII; a character already placed
        }
        const std::uint32_t v = bytes_of(c);
        if (taken[slot(v)]) {
          throw "two numeral syllables in one slot: choose another multiplier";
        }
        taken[slot(v)] = true;
        some_entry = static_cast<std::uint32_t>(index) << 24 | v;
        entries_[slot(v)] = some_entry;
      }
    }
    for (std::size_t s = 0; s < slots; ++s) {
      if (!taken[s]) {
        entries_[s] = some_entry;
      }
    }
  }

  // The slot's entry for `v`: the symbol index in the top byte, the bytes
  // below it, which are v exactly when v is a numeral syllable.
  [[nodiscard]] constexpr std::uint32_t entry(std::uint32_t v) const noexcept {
    return entries_[slot(v)];
  }

  [[nodiscard]] constexpr const std::array<std::uint32_t, slots>& entries() const noexcept {
    return entries_;
  }

  // The UTF-8 bytes of a character of the Hangul block, as three_bytes.
  static constexpr std::uint32_t bytes_of(char32_t c) noexcept {
    return three_bytes(static_cast<unsigned char>(0xE0 | (c >> 12)),
                       static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)),
                       static_cast<unsigned char>(0x80 | (c & 0x3F)));
  }

 private:
  std::array<std::uint32_t, slots> entries_{};
};

inline constexpr numeral_syllable_table numeral_syllables;

// The first three of the four bytes at `p`, as three_bytes forms them.
inline std::uint32_t leading_three_bytes(const char* p) noexcept {
  static_assert(std::endian::native == std::endian::little ||
                std::endian::native == std::endian::big);
  std::uint32_t word = 0;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::little) {
    word = __builtin_bswap32(word);
  }
  return word >> 8;
}

// Takes the numeral syllables that start at `position`, one at a time by
// the hash while four bytes remain, but at most `budget` of them; moves
// `position` past those taken. Stops at the first other character, or at a
// syllable whose step would take the total to 2^53 (false).
[[gnu::always_inline]] inline bool take_numeral_syllables(const char*& position, const char* end,
                                                          std::size_t budget,
                                                          integer_state& state) noexcept {
  const std::ptrdiff_t bytes = end - position;
  std::size_t left = bytes >= 4 ? std::min(static_cast<std::size_t>(bytes - 1) / 3, budget) : 0;
  for (; left != 0; --left) {
    const std::uint32_t v = leading_three_bytes(position);
    const std::uint32_t entry = numeral_syllables.entry(v);
    if ((entry & numeral_syllable_table::bytes_mask) != v) {
      break;
    }
    if (!state.take(integer_steps[entry >> 24])) [[unlikely]] {
      return false;
    }
    position += 3;
  }
  return true;
}

// Reads numeral syllables one at a time.
struct scalar_syllables {
  [[gnu::always_inline]] bool operator()(const char*& position, const char* end,
                                         std::size_t budget, integer_state& state) const noexcept {
    return take_numeral_syllables(position, end, budget, state);
  }
};

// The value of the UTF-8 text [position, end), as evaluate_text gives it
// for utf8_text. `Syllables` takes each run of numeral syllables, as
// take_numeral_syllables does; every other character, and a syllable that
// ends the text, goes through utf8_text.
template <typename Syllables>
[[gnu::always_inline]] inline double evaluate_utf8(const char* position, const char* const end,
                                                   Syllables take_syllables) noexcept {
  integer_state state;
  char32_t previous = 0;
  std::size_t i = 0;  // characters read
  for (;;) {
    const char* const run = position;
    const bool taken = take_syllables(position, end, max_numeral_chars - i, state);
    if (position != run) {
      i += static_cast<std::size_t>(position - run) / 3;
      previous = 0;  // a numeral syllable, so not 하
    }
    if (!taken) [[unlikely]] {
      // A numeral syllable is never 나, so the character before it does not
      // matter.
      utf8_text rest{position + 3, end};
      return continue_in_doubles(rest, 0, code_point_of_three_bytes(leading_three_bytes(position)),
                                 i, state.in_doubles());
    }
    // Characters other than numeral syllables, up to the next byte that
    // can start one (EA to ED).
    do {
      if (i == max_numeral_chars || position == end) {
        return state.value();
      }
      const auto lead = static_cast<unsigned char>(*position);
      char32_t c = lead;
      if (lead < 0x80) {
        ++position;
      } else {
        c = next_utf8(position, end);
      }
      if (c == 0) {
        return state.value();
      }
      if (!state.take(integer_steps[index_after(previous, c)])) [[unlikely]] {
        utf8_text rest{position, end};
        return continue_in_doubles(rest, previous, c, i, state.in_doubles());
      }
      previous = c;
      ++i;
    } while (position == end || static_cast<unsigned char>(*position) - 0xEAU > 3);
  }
}

}  // namespace korean_numeral::detail
