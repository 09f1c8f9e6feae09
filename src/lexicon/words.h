// The numeral words of more than one syllable, each defined once: the
// walks and the parser take their syllables from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "lexicon/numeral_chars.h"
#include "lexicon/symbol_table.h"

namespace korean_numeral::detail {

struct numeral_word {
  std::u32string_view syllables;
  symbol meaning;
};

// 하나, the native word for one: a digit where it stands whole.
inline constexpr numeral_word native_one{U"하나", symbol{symbol_kind::digit, 1}};

inline constexpr std::array numeral_words = {native_one};

// Whether `c`, after `previous`, ends a word of two syllables that the
// single syllables' tables do not hold (하 alone and 나 alone mean
// nothing): the walks take such a word at its last syllable, which gives
// what taking it at its first and skipping the rest gives, without
// looking ahead.
constexpr bool ends_two_syllable_word(const numeral_word& word, char32_t previous,
                                      char32_t c) noexcept {
  // Both tests always made, so that a selection on the result needs no
  // branch.
  return static_cast<bool>(static_cast<int>(c == word.syllables[1]) &
                           static_cast<int>(previous == word.syllables[0]));
}

inline constexpr char32_t native_one_first = native_one.syllables[0];
inline constexpr char32_t native_one_second = native_one.syllables[1];
inline constexpr std::size_t native_one_index =
    symbols.index_of(digit_chars[native_one.meaning.number]);

// The symbol index of `c`, `previous` being the character before it, 하나
// taken at its 나.
[[gnu::always_inline]] constexpr std::size_t index_after(char32_t previous, char32_t c) noexcept {
  if (c == native_one_second) [[unlikely]] {
    if (previous == native_one_first) {
      return native_one_index;
    }
  }
  return symbols.index_of(c);
}

// index_after by a selection rather than a branch, for text around
// numerals: there 나 is an everyday syllable, which a branch on it would
// mispredict.
constexpr std::size_t index_after_selected(char32_t previous, char32_t c) noexcept {
  const std::size_t index = symbols.index_of(c);
  const auto one = static_cast<std::size_t>(ends_two_syllable_word(native_one, previous, c));
  return index ^ ((index ^ native_one_index) & (0 - one));
}

static_assert(native_one.syllables.size() == 2 &&
                  symbols.find(native_one.syllables[0]).kind == symbol_kind::skipped &&
                  symbols.find(native_one.syllables[1]).kind == symbol_kind::skipped,
              "the walks read 하나 at its second syllable, which alone means nothing");

}  // namespace korean_numeral::detail
