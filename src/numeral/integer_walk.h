// The evaluation in integer arithmetic, which gives the exact walk's value
// bit for bit: while every value stays below 2^53, double arithmetic on
// whole numbers is exact too. Where a large unit would take the total to
// 2^53 or beyond, the walk hands its state to the exact walk, which goes on
// from that character in doubles, rounding as they do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "exact_walk.h"
#include "korean_numeral.h"
#include "symbol_table.h"

namespace korean_numeral::detail {

inline constexpr std::uint64_t exact_limit = std::uint64_t{1} << 53;

// How one character changes the running state. Every character applies the
// same straight-line update, steered by these fields, so that the order of
// the digits and units in a numeral costs no mispredicted branches.
//
// Unlike the exact walk, a digit joins the group as soon as it is read, and
// a small unit replaces it by its multiple. So the group always holds the
// pending digit, and a large unit or the end of the text needs no special
// case for it.
struct integer_step {
  // What the character adds to the group, by pending digit d (0 for none):
  // a digit adds itself; a small unit takes d back out and adds d x 10^p,
  // or 10^p where there is none.
  std::array<std::uint32_t, 10> group_terms{};
  std::uint32_t digit = 0;                       // becomes the pending digit
  std::uint32_t keep_pending = 0;                // all ones for a skipped character only
  std::uint32_t keep_group = ~std::uint32_t{0};  // 0 for a large unit
  std::uint64_t large_worth = 0;                 // 10000^q for a large unit
  // 2^53 for the large units from 경 (10^16) up, 0 for the others: those
  // units always take the total to 2^53 or beyond, and their worth would
  // overflow here, so they are left to the exact walk.
  std::uint64_t too_large = 0;
};

static_assert(std::uint64_t{10000} * 10000 * 10000 < exact_limit &&
                  std::uint64_t{10000} * 10000 * 10000 * 10000 >= exact_limit,
              "조 (10^12) is the largest worth below 2^53");

constexpr std::uint64_t power(std::uint64_t base, int exponent) noexcept {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) {
    result *= base;
  }
  return result;
}

constexpr integer_step integer_step_for(symbol meaning) noexcept {
  integer_step step;
  switch (meaning.kind) {
    case symbol_kind::digit:
      step.digit = meaning.position;
      step.group_terms.fill(meaning.position);
      break;
    case symbol_kind::small_unit: {
      const auto worth = static_cast<std::uint32_t>(power(10, meaning.position));
      step.group_terms[0] = worth;  // a bare unit counts once
      for (std::uint32_t d = 1; d < 10; ++d) {
        step.group_terms[d] = d * worth - d;
      }
      break;
    }
    case symbol_kind::large_unit:
      step.keep_group = 0;
      // From 경 (q = 4) up the worth is 2^53 or more; 해's would not even
      // fit in 64 bits, so it is never computed here.
      if (meaning.position < 4) {
        step.large_worth = power(10000, meaning.position);
      } else {
        step.too_large = exact_limit;
      }
      break;
    case symbol_kind::skipped:
      step.keep_pending = ~std::uint32_t{0};
      break;
  }
  return step;
}

using integer_step_table = std::array<integer_step, symbol_table::indexes>;

constexpr integer_step_table make_integer_steps() noexcept {
  integer_step_table steps{};
  for (std::size_t index = 0; index < steps.size(); ++index) {
    steps[index] = integer_step_for(symbols.at(index));
  }
  return steps;
}

// One step for each index the symbol table gives.
inline constexpr integer_step_table integer_steps = make_integer_steps();

inline constexpr std::size_t one_index = symbols.index_of(digit_chars[1]);

// The value of `text`, as the exact walk gives it. Inlined into each
// caller: for a short numeral the call costs as much as the walk.
template <typename Text>
[[gnu::always_inline]] inline double evaluate_text(Text text) noexcept {
  std::uint32_t group = 0;    // the current group, the pending digit included
  std::uint64_t total = 0;    // the groups already closed by a large unit
  std::uint32_t pending = 0;  // the digit last read, if no unit has followed it
  char32_t previous = 0;

  for (std::size_t i = 0; i < max_numeral_chars; ++i) {
    const char32_t c = text.next();
    if (c == 0) {
      break;
    }
    const integer_step* step = &integer_steps[symbols.index_of(c)];
    // 하나 is one. Taking the one at 나 rather than at 하 changes nothing,
    // since both characters are otherwise skipped, and needs no look-ahead.
    if (c == native_one_second) [[unlikely]] {
      if (previous == native_one_first) {
        step = &integer_steps[one_index];
      }
    }
    previous = c;
    const integer_step& s = *step;

    const std::uint32_t closing = group + s.group_terms[pending];
    // A bare unit counts once. The group is below 200 x 9000 and no worth
    // here above 10^12, so neither the term nor the total can wrap around.
    const std::uint64_t next_total =
        total + (closing != 0 ? closing : 1) * s.large_worth + s.too_large;
    if (next_total >= exact_limit) [[unlikely]] {
      // The unit c is never 하 or 나, so the exact walk's look-ahead for
      // 하나 takes up exactly where this walk's look-behind leaves off.
      return continue_exactly(
          text, c, i,
          exact_state{static_cast<double>(group - pending), static_cast<double>(total),
                      static_cast<double>(pending)});
    }
    total = next_total;
    group = closing & s.keep_group;
    pending = (pending & s.keep_pending) | s.digit;
  }
  // The exact walk's closing sum, on the same exact values: above 2^53 it
  // rounds as that walk's does.
  return (static_cast<double>(group - pending) + static_cast<double>(total)) +
         static_cast<double>(pending);
}

}  // namespace korean_numeral::detail
