// The packed group step: how the common characters of a numeral (Hangul
// digits, small units, large units up to 조, spaces) change a group of
// Hangul in one straight-line update, with the limits on what may come
// next packed into one word. The state machine (state_machine.h) takes
// every other character, and hands the state back in this form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/wide_arith.h"
#include "korean_numeral.h"
#include "parse/tokens.h"

namespace korean_numeral::detail {

// A large unit's worth, split at 10^16: 만 억 조 are worth less, 경 and
// 해 are worth 1 and 10^4 times 10^16. (Position 0, no unit, is unused.)
inline constexpr std::uint64_t ten_to_16 = power<std::uint64_t>(10, 16);

struct split_worths {
  std::array<std::uint64_t, large_unit_powers> low{};
  std::array<std::uint64_t, large_unit_powers> high{};
};

constexpr split_worths make_split_worths() noexcept {
  split_worths w;
  for (std::size_t q = 1; q < large_unit_powers; ++q) {
    const whole_number worth = large_unit_worths[q];
    const bool high = worth >= whole_number{ten_to_16};
    w.low[q] = high ? 0 : worth.low();
    w.high[q] = high ? power<std::uint64_t>(10000, q - 4) : 0;
  }
  return w;
}

inline constexpr split_worths split_large_worths = make_split_worths();
inline constexpr auto& low_worths = split_large_worths.low;
inline constexpr auto& high_worths = split_large_worths.high;
inline constexpr auto& small_worths = small_unit_worths;

static_assert(multiply_add(ten_to_16, high_worths[5], low_worths[5]).value == large_unit_worths[5]);

inline constexpr std::uint8_t no_small_unit = small_unit_powers;
inline constexpr std::uint8_t no_large_unit = large_unit_powers;

// What a group of Hangul admits next, packed for one test of all three
// limits: byte 0 is 1 while a digit is pending and 2 otherwise, byte 1 is
// the power a small unit must be below, byte 2 the power a large unit must
// be below. Each byte carries a guard bit (0x80), so that subtracting a
// token's needs (each byte one more than the need) leaves a byte's guard
// bit set exactly where the need is below the limit, without borrowing
// from the next byte. Outside a group of Hangul the limits are all 0, so
// nothing fits.
inline constexpr std::uint32_t limit_guards = 0x80'80'80;

constexpr std::uint32_t group_limits(bool pending, std::uint8_t small_below,
                                     std::uint8_t large_below) noexcept {
  return limit_guards | std::uint32_t{large_below} << 16 | std::uint32_t{small_below} << 8 |
         (pending ? 1U : 2U);
}

// How a Hangul digit, a unit up to 조 or a space changes a group of Hangul
// where it fits: every such token applies the same straight-line update,
// steered by these fields, so that the order of the digits and units in a
// numeral costs no mispredicted branches. Every other token, 경 and 해
// included, never fits and takes the general path.
struct group_step {
  // Each byte: the need, plus 1. By default a need that no limit meets.
  std::uint32_t needs = 0x80'01'01;
  std::uint32_t keep_limits = ~std::uint32_t{0};
  std::uint32_t set_limits = 0;
  std::uint32_t digit = 0;                       // becomes the pending digit
  std::uint32_t keep_pending = 0;                // all ones for a space only
  // What a small unit 10^p adds to the group, by pending digit d (0 for
  // none): d x 10^p, or 10^p where there is none (a bare unit counts once).
  std::array<std::uint32_t, 10> small_terms{};
  std::uint32_t keep_group = ~std::uint32_t{0};  // 0 for a large unit
  std::uint64_t low_worth = 0;                   // 10000^q for a large unit
};

constexpr group_step group_step_for(token t) noexcept {
  constexpr std::uint32_t plus_one = 0x01'01'01;
  group_step step;
  switch (t.kind) {
    case token_kind::hangul_digit:
      step.needs = plus_one + 1;
      step.keep_limits = 0xFF'FF'80;
      step.set_limits = 1;
      step.digit = t.number;
      break;
    case token_kind::small_unit:
      step.needs = plus_one + (std::uint32_t{t.number} << 8);
      step.keep_limits = 0xFF'80'80;
      step.set_limits = std::uint32_t{t.number} << 8 | 2;
      step.small_terms[0] = small_worths[t.number];
      for (std::uint32_t d = 1; d < 10; ++d) {
        step.small_terms[d] = d * small_worths[t.number];
      }
      break;
    case token_kind::large_unit:
      if (high_worths[t.number] == 0) {
        step.needs = plus_one + (std::uint32_t{t.number} << 16);
        step.keep_limits = limit_guards;
        step.set_limits = std::uint32_t{t.number} << 16 | std::uint32_t{no_small_unit} << 8 | 2;
        step.keep_group = 0;
        step.low_worth = low_worths[t.number];
      }
      break;
    case token_kind::space:
      step.needs = plus_one;
      step.keep_pending = ~std::uint32_t{0};
      break;
    default:
      break;
  }
  return step;
}

using group_step_table = std::array<group_step, token_codes>;

constexpr group_step_table make_group_steps() noexcept {
  group_step_table steps{};
  for (std::size_t code = 0; code < steps.size(); ++code) {
    steps[code] = group_step_for(token_meanings[code]);
  }
  return steps;
}

inline constexpr group_step_table group_steps = make_group_steps();

// How two numeral syllables in a row change a group of Hangul where both
// fit, composed from their steps (see make_group_pair): the group takes
// terms[pending], the closing sum is the group plus closing_add, and the
// group left is (group & keep_group) + group_after. `needs` tests both
// syllables' fit on the limits before the first. Pairs with a space, with
// a token take_in_group never takes, or of two large units never fit, and
// go one at a time.
struct group_pair_step {
  std::uint32_t needs = 0x80'01'01;
  std::uint32_t keep_limits = ~std::uint32_t{0};
  std::uint32_t set_limits = 0;
  std::array<std::uint32_t, 10> terms{};
  std::uint32_t closing_add = 0;
  std::uint32_t keep_group = ~std::uint32_t{0};
  std::uint32_t group_after = 0;
  std::uint32_t digit = 0;
  std::uint64_t low_worth = 0;
};

// The part of the state that take_in_group changes, apart from the rest,
// so that the reading loop keeps it in registers.
struct group_state {
  std::uint32_t group = 0;    // the small units' terms of the group so far
  std::uint32_t pending = 0;  // a digit no unit has taken yet; 0 for none
  // What may come next in a group of Hangul (see group_limits).
  std::uint32_t limits = group_limits(false, no_small_unit, no_large_unit);
  std::uint64_t low = 0;  // the value, but for the multiple of 10^16 (or scale)

  // Takes the character of `code` as the general path would, where it is a
  // Hangul digit, a unit up to 조 or a space that fits the group: true
  // then; false, changing nothing, otherwise.
  [[gnu::always_inline]] bool take_in_group(token_code code) noexcept {
    return take_in_group(group_steps[code]);
  }

  // The same for the character whose step is `s`.
  [[gnu::always_inline]] bool take_in_group(const group_step& s) noexcept {
    if (((limits - s.needs) & limit_guards) != limit_guards) {
      return false;
    }
    group += s.small_terms[pending];
    const std::uint64_t closing = group + pending;
    low += (closing + (closing == 0 ? 1 : 0)) * s.low_worth;
    group &= s.keep_group;
    pending = (pending & s.keep_pending) | s.digit;
    limits = (limits & s.keep_limits) | s.set_limits;
    return true;
  }

  // Whether a blank fits the group: there it changes nothing (its step
  // keeps all and adds nothing), so that a run of blanks can be stepped over.
  [[nodiscard]] bool takes_blanks() const noexcept {
    return ((limits - group_steps[space_code].needs) & limit_guards) == limit_guards;
  }

  // The same for two syllables at once: what take_in_group does for both
  // in turn, where both fit; false, changing nothing, otherwise.
  [[gnu::always_inline]] bool take_pair(const group_pair_step& s) noexcept {
    if (((limits - s.needs) & limit_guards) != limit_guards) {
      return false;
    }
    group += s.terms[pending];
    const std::uint64_t closing = group + s.closing_add;
    low += (closing + (closing == 0 ? 1 : 0)) * s.low_worth;
    group = (group & s.keep_group) + s.group_after;
    pending = s.digit;
    limits = (limits & s.keep_limits) | s.set_limits;
    return true;
  }
};

}  // namespace korean_numeral::detail
