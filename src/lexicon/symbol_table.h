// Finds what a character means in a numeral with one table lookup, whatever
// the character.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexicon/compile_time_failure.h"
#include "lexicon/numeral_chars.h"

namespace korean_numeral::detail {

enum class symbol_kind : std::uint8_t { skipped, digit, small_unit, large_unit };

struct symbol {
  symbol_kind kind = symbol_kind::skipped;
  // What the character's position in its table gives: a digit's value, a
  // unit's power (of 10 for a small unit, of 10000 for a large one).
  std::uint8_t number = 0;
};

// Every character with a meaning but the filler N is a Hangul syllable, so a
// table over the Hangul Syllables block, with N apart, numbers them all.
// index_of gives a character's number, 0 for any character without a
// meaning; at gives the meaning of a number.
class symbol_table {
 public:
  static constexpr char32_t hangul_first = 0xAC00;
  static constexpr std::size_t hangul_count = 11172;  // up to U+D7A3

  // Fills the table from the character tables, searched in the order digits,
  // small units, large units, so that a character in two tables (the filler
  // N) takes the meaning of the first.
  constexpr symbol_table() {
    place(digit_chars, symbol_kind::digit);
    place(small_unit_chars, symbol_kind::small_unit);
    place(large_unit_chars, symbol_kind::large_unit);
  }

  [[nodiscard]] constexpr std::size_t index_of(char32_t c) const noexcept {
    // Below the block, c - hangul_first wraps around to a large offset; every
    // offset outside the block reads the entry past its end, which is 0.
    const std::size_t offset = std::min(static_cast<std::size_t>(c - hangul_first), hangul_count);
    const std::size_t index = hangul_index_[offset];
    return c == filler ? filler_index_ : index;
  }

  [[nodiscard]] constexpr symbol at(std::size_t index) const noexcept { return meanings_[index]; }

  [[nodiscard]] constexpr symbol find(char32_t c) const noexcept { return at(index_of(c)); }

  // Indexes run from 0 (no meaning) to below this.
  static constexpr std::size_t indexes =
      1 + digit_chars.size() + small_unit_chars.size() + large_unit_chars.size();

 private:
  static constexpr char32_t filler = small_unit_chars[0];

  constexpr void place(std::u32string_view chars, symbol_kind kind) {
    for (std::size_t position = 0; position < chars.size(); ++position) {
      const char32_t c = chars[position];
      if (find(c).kind != symbol_kind::skipped) {
        continue;  // already taken by an earlier table
      }
      const auto index = static_cast<std::uint8_t>(++used_);
      meanings_[index] = symbol{kind, static_cast<std::uint8_t>(position)};
      if (c == filler) {
        filler_index_ = index;
      } else if (c >= hangul_first && c < hangul_first + hangul_count) {
        hangul_index_[c - hangul_first] = index;
      } else {
        compile_time_failure("a numeral character outside the Hangul Syllables block");
      }
    }
  }

  std::array<std::uint8_t, hangul_count + 1> hangul_index_{};
  std::array<symbol, indexes> meanings_{};
  std::uint8_t filler_index_ = 0;
  std::size_t used_ = 0;
};

inline constexpr symbol_table symbols;

}  // namespace korean_numeral::detail
