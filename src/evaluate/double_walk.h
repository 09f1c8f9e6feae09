// The evaluation as a numeral's value is defined, step by step in double
// arithmetic, which rounds above 2^53: what the faster integer walk must
// agree with, and what takes over from it where integers would no longer
// round as doubles do.
#pragma once

#include <array>
#include <cstddef>

#include "arith/wide_arith.h"
#include "korean_numeral.h"
#include "lexicon/symbol_table.h"
#include "lexicon/words.h"

namespace korean_numeral::detail {

// The worth of each unit, by its power, as a double. Every worth (10^0 to
// 10^3, 10000^0 to 10000^5) is a double exactly, so this is what the
// standard power function gives (a test compares them), and computing them
// at compile time spares a guarded static.
struct unit_worths {
  std::array<double, small_unit_chars.size()> small;
  std::array<double, large_unit_chars.size()> large;
};

constexpr unit_worths make_unit_worths() noexcept {
  unit_worths w{};
  for (std::size_t p = 0; p < w.small.size(); ++p) {
    w.small[p] = small_unit_worths[p];
  }
  for (std::size_t q = 0; q < w.large.size(); ++q) {
    // Both halves and their sum are exact: 10^20's low half is a multiple
    // of 2^20 below 2^63.
    w.large[q] = static_cast<double>(large_unit_worths[q].high()) * 18446744073709551616.0 +
                 static_cast<double>(large_unit_worths[q].low());
  }
  return w;
}

inline constexpr unit_worths worth_of = make_unit_worths();

static_assert(small_unit_chars.size() == small_unit_powers &&
              large_unit_chars.size() == large_unit_powers);
static_assert(worth_of.large[5] == 1e20 && worth_of.large[4] == 1e16);

// The running state of the walk.
struct double_state {
  double group_value = 0;    // the group below the next large unit
  double total_value = 0;    // the groups already closed by a large unit
  double pending_digit = 0;  // a digit not yet attached to a unit; 0 for none

  // Applies the character whose symbol index is `index`. Always succeeds
  // (the integer walk's take can refuse).
  constexpr bool take(std::size_t index) noexcept {
    const symbol meaning = symbols.at(index);
    switch (meaning.kind) {
      case symbol_kind::digit:
        // A digit after a pending digit: the earlier one counts as it is.
        group_value += pending_digit;
        pending_digit = meaning.number;
        break;
      case symbol_kind::small_unit: {
        const double worth = worth_of.small[meaning.number];
        group_value += pending_digit != 0 ? worth * pending_digit : worth;
        pending_digit = 0;
        break;
      }
      case symbol_kind::large_unit: {
        group_value += pending_digit;
        pending_digit = 0;
        const double worth = worth_of.large[meaning.number];
        total_value += group_value != 0 ? worth * group_value : worth;
        group_value = 0;
        break;
      }
      case symbol_kind::skipped:
        break;
    }
    return true;
  }

  // The result once the walk stops.
  [[nodiscard]] constexpr double value() const noexcept {
    return (group_value + total_value) + pending_digit;
  }
};

// The character at a text's next position as the evaluator reads it: 0,
// which ends a walk as a NUL does, at the text's end.
template <typename Text>
[[gnu::always_inline]] inline char32_t next_or_end(Text& text) noexcept {
  return text.at_end() ? 0 : text.next();
}

// Goes on with a walk at `c`, the character at `position` that `text` has
// just given, from `state`, a state whose take() never refuses; `previous`
// is the character before `c`. Gives the state's value at the end.
template <typename State, typename Text>
auto continue_walk(Text& text, char32_t previous, char32_t c, std::size_t position,
                   State state) noexcept {
  for (std::size_t i = position; c != 0; ++i) {
    state.take(index_after(previous, c));
    previous = c;
    c = i + 1 < max_numeral_chars ? next_or_end(text) : 0;
  }
  return state.value();
}

// The same in double arithmetic.
template <typename Text>
double continue_in_doubles(Text& text, char32_t previous, char32_t c, std::size_t position,
                           const double_state& from) noexcept {
  return continue_walk(text, previous, c, position, from);
}

template <typename Text>
double evaluate_in_doubles(Text text) noexcept {
  const char32_t first = next_or_end(text);
  return continue_in_doubles(text, 0, first, 0, double_state{});
}

}  // namespace korean_numeral::detail
