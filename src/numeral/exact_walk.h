// The evaluation exactly as a numeral's value is defined, in double
// arithmetic: what the faster integer walk must agree with, and what takes
// over from it where integers would no longer round as doubles do.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "korean_numeral.h"
#include "symbol_table.h"

namespace korean_numeral::detail {

// The worth of each unit, by its position, from the standard power function.
struct unit_worths {
  std::array<double, small_unit_chars.size()> small;
  std::array<double, large_unit_chars.size()> large;
};

inline const unit_worths& worths() noexcept {
  static const unit_worths computed = [] {
    unit_worths w{};
    for (std::size_t p = 0; p < w.small.size(); ++p) {
      w.small[p] = std::pow(10.0, static_cast<double>(p));
    }
    for (std::size_t q = 0; q < w.large.size(); ++q) {
      w.large[q] = std::pow(10000.0, static_cast<double>(q));
    }
    return w;
  }();
  return computed;
}

// The running state of the walk.
struct exact_state {
  double group_value = 0;    // the group below the next large unit
  double total_value = 0;    // the groups already closed by a large unit
  double pending_digit = 0;  // a digit not yet attached to a unit; 0 for none
};

// Goes on with the walk at `c`, the character at `position`, which `text`
// has just given, from the state `from`. Looking one character ahead is
// needed for 하나; it stays within the characters the walk may examine.
template <typename Text>
double continue_exactly(Text& text, char32_t c, std::size_t position,
                        const exact_state& from) noexcept {
  const unit_worths& worth_of = worths();
  auto [group_value, total_value, pending_digit] = from;
  for (std::size_t i = position; c != 0; ++i) {
    const char32_t next = i + 1 < max_numeral_chars ? text.next() : 0;
    const symbol meaning = c == native_one_first && next == native_one_second
                               ? symbol{symbol_kind::digit, 1}
                               : symbols.find(c);
    switch (meaning.kind) {
      case symbol_kind::digit:
        // A digit after a pending digit: the earlier one counts as it is.
        group_value += pending_digit;
        pending_digit = meaning.position;
        break;
      case symbol_kind::small_unit: {
        const double worth = worth_of.small[meaning.position];
        group_value += pending_digit != 0 ? worth * pending_digit : worth;
        pending_digit = 0;
        break;
      }
      case symbol_kind::large_unit: {
        group_value += pending_digit;
        pending_digit = 0;
        const double worth = worth_of.large[meaning.position];
        total_value += group_value != 0 ? worth * group_value : worth;
        group_value = 0;
        break;
      }
      case symbol_kind::skipped:
        break;
    }
    c = next;
  }
  return (group_value + total_value) + pending_digit;
}

template <typename Text>
double evaluate_exactly(Text text) noexcept {
  const char32_t first = text.next();
  return continue_exactly(text, first, 0, exact_state{});
}

}  // namespace korean_numeral::detail
