// The strict reading of one numeral: a state machine that takes the
// characters once, left to right, and stops at the first one that cannot
// belong to a numeral where it stands.
//
// The strict form, part by part:
//  - a group: 천, 백 and 십, each at most once and in that order, bare or
//    after a digit 일 to 구, then a ones digit; or Arabic digits (1 to 9999,
//    thousands separators allowed); a single Arabic digit may stand for a
//    digit of the group, before a small unit or as its ones digit (2천3백,
//    천2);
//  - groups closed by 만 억 조 경 해, each at most once and falling; a large
//    unit with no group before it counts once (만, 억만);
//  - a numeral of Arabic digits alone is that number, below 10^24;
//  - 영, 공 or 0 alone is zero, and 하나 may be the last ones digit;
//  - spaces, tabs and U+3000 around and between the parts, never inside one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/wide_arith.h"
#include "korean_numeral.h"
#include "lexicon/syllable_hash.h"
#include "parse/tokens.h"
#include "utf8/byte_loads.h"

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

class strict_parser {
 public:
  struct outcome {
    group_state state;
    numeral_errc error;
  };

  // Takes the character of `code` in any state, `state` being the part of
  // it that take_in_group keeps: the state after it, and ok or why the
  // character cannot stand there.
  outcome take(token_code code, group_state state) noexcept {
    unpack(state);
    const numeral_errc error = take_token(token_meanings[code]);
    return outcome{pack(), error};
  }

  // The end of the text: ok, or why the text cannot end there.
  numeral_errc finish(group_state state) noexcept {
    unpack(state);
    return finish_text();
  }

  // The value, once finish() has given ok.
  [[nodiscard]] whole_number value() const noexcept {
    return high_ == 0 ? whole_number{low_} : multiply_add(high_, scale_, low_).value;
  }

 private:
  // The general path, on the limits unpacked into small_below_ and
  // large_below_.
  numeral_errc take_token(token t) noexcept {
    switch (phase_) {
      case phase::hangul:
        return in_group(t);
      case phase::arabic:
        return in_arabic(t);
      case phase::zero:
        return after_whole_part(t, numeral_errc::misplaced_zero);
      case phase::native_first:
        if (t.kind == token_kind::native_second) {
          group_ += 1;
          phase_ = phase::native;
          return numeral_errc::ok;
        }
        return t.kind == token_kind::other ? numeral_errc::unexpected_character
                                           : numeral_errc::incomplete;
      case phase::native:
        return after_whole_part(t, numeral_errc::misplaced_native_one);
    }
    return numeral_errc::unexpected_character;
  }

  numeral_errc finish_text() noexcept {
    switch (phase_) {
      case phase::hangul:
        if (large_below_ == no_large_unit && small_below_ == no_small_unit && pending_ == 0) {
          return numeral_errc::empty;
        }
        low_ += group_ + pending_;
        return numeral_errc::ok;
      case phase::arabic:
        if (since_separator_ < 3) {
          return numeral_errc::incomplete;
        }
        if (large_below_ != no_large_unit) {
          low_ += arabic_;
        } else if (arabic_digits_ <= leading_digits) {
          low_ = arabic_;
        } else {
          high_ = arabic_;
          scale_ = power<std::uint64_t>(10, arabic_digits_ - leading_digits);
          low_ = arabic_tail_;
        }
        return numeral_errc::ok;
      case phase::zero:
        return numeral_errc::ok;
      case phase::native_first:
        return numeral_errc::incomplete;
      case phase::native:
        low_ += group_;
        return numeral_errc::ok;
    }
    return numeral_errc::incomplete;
  }

  // Outside a group of Hangul take_in_group changes nothing, so the limits
  // are current there already.
  void unpack(const group_state& state) noexcept {
    group_ = state.group;
    pending_ = state.pending;
    low_ = state.low;
    if (phase_ == phase::hangul) {
      small_below_ = static_cast<std::uint8_t>(state.limits >> 8 & 0x7F);
      large_below_ = static_cast<std::uint8_t>(state.limits >> 16 & 0x7F);
    }
  }

  [[nodiscard]] group_state pack() const noexcept {
    return group_state{group_, pending_,
                       phase_ == phase::hangul
                           ? group_limits(pending_ != 0, small_below_, large_below_)
                           : limit_guards,
                       low_};
  }

  enum class phase : std::uint8_t {
    hangul,        // at the start, after a large unit, or in a group of Hangul
    arabic,        // in Arabic digits that began a group
    zero,          // after a lone zero
    native_first,  // after 하
    native,        // after 하나
  };

  static constexpr std::uint8_t unseparated = 0xFF;
  // Digits a numeral of Arabic digits alone may have: it is below 10^24.
  static constexpr std::uint32_t most_digits = numeral_limit_digits;
  // Digits of a group before or after a large unit: it is below 10^4.
  static constexpr std::uint32_t group_digits = 4;
  // Long Arabic numerals keep their first digits apart from the rest.
  static constexpr std::uint32_t leading_digits = 16;

  [[nodiscard]] bool group_is_fresh() const noexcept {
    return small_below_ == no_small_unit && pending_ == 0;
  }

  numeral_errc add_small_unit(std::uint8_t power) noexcept {
    if (power >= small_below_) {
      return numeral_errc::misplaced_small_unit;
    }
    // A bare unit counts once.
    group_ += (pending_ + (pending_ == 0 ? 1 : 0)) * small_worths[power];
    pending_ = 0;
    small_below_ = power;
    return numeral_errc::ok;
  }

  numeral_errc close_group(std::uint8_t power, std::uint32_t group) noexcept {
    if (power >= large_below_) {
      return numeral_errc::misplaced_large_unit;
    }
    // A bare unit counts once.
    const std::uint64_t multiple = group != 0 ? group : 1;
    low_ += multiple * low_worths[power];
    high_ += multiple * high_worths[power];
    large_below_ = power;
    small_below_ = no_small_unit;
    group_ = 0;
    pending_ = 0;
    phase_ = phase::hangul;
    return numeral_errc::ok;
  }

  // 영, 공 or 0 at the start of a group: the whole numeral, if it is the first.
  numeral_errc start_zero() noexcept {
    if (large_below_ != no_large_unit) {
      return numeral_errc::misplaced_zero;
    }
    phase_ = phase::zero;
    return numeral_errc::ok;
  }

  numeral_errc in_group(token t) noexcept {
    switch (t.kind) {
      case token_kind::space:
        return numeral_errc::ok;
      case token_kind::hangul_digit:
        if (pending_ != 0) {
          return numeral_errc::digit_after_digit;
        }
        pending_ = t.number;
        return numeral_errc::ok;
      case token_kind::small_unit:
        return add_small_unit(t.number);
      case token_kind::large_unit:
        return close_group(t.number, group_ + pending_);
      case token_kind::arabic_digit:
        if (pending_ != 0) {
          return t.number == 0 ? numeral_errc::misplaced_zero : numeral_errc::digit_after_digit;
        }
        if (small_below_ == no_small_unit) {
          return t.number == 0 ? start_zero() : start_arabic(t.number);
        }
        if (t.number == 0) {
          return numeral_errc::misplaced_zero;
        }
        pending_ = t.number;
        return numeral_errc::ok;
      case token_kind::zero_word:
        return group_is_fresh() ? start_zero() : numeral_errc::misplaced_zero;
      case token_kind::native_first:
        if (pending_ != 0) {
          return numeral_errc::digit_after_digit;
        }
        phase_ = phase::native_first;
        return numeral_errc::ok;
      case token_kind::separator:
        return numeral_errc::misplaced_separator;
      case token_kind::native_second:
      case token_kind::other:
        break;
    }
    return numeral_errc::unexpected_character;
  }

  numeral_errc start_arabic(std::uint8_t digit) noexcept {
    phase_ = phase::arabic;
    arabic_ = digit;
    arabic_digits_ = 1;
    since_separator_ = unseparated;
    arabic_closed_ = false;
    return numeral_errc::ok;
  }

  numeral_errc add_arabic_digit(std::uint8_t digit) noexcept {
    if (since_separator_ == 3) {
      return numeral_errc::misplaced_separator;
    }
    if (large_below_ != no_large_unit && arabic_digits_ == group_digits) {
      return numeral_errc::group_too_large;
    }
    if (arabic_digits_ == most_digits) {
      return numeral_errc::too_large;
    }
    if (arabic_digits_ < leading_digits) {
      arabic_ = arabic_ * 10 + digit;
    } else {
      arabic_tail_ = arabic_tail_ * 10 + digit;
    }
    ++arabic_digits_;
    if (since_separator_ != unseparated) {
      ++since_separator_;
    }
    return numeral_errc::ok;
  }

  numeral_errc add_separator() noexcept {
    const bool placed =
        since_separator_ == unseparated ? arabic_digits_ <= 3 : since_separator_ == 3;
    if (arabic_closed_ || !placed) {
      return numeral_errc::misplaced_separator;
    }
    // Three more digits must follow, so the separator is already too many
    // where they would make the group or the number too large.
    if (large_below_ != no_large_unit && arabic_digits_ != 1) {
      return numeral_errc::group_too_large;
    }
    if (arabic_digits_ + 3 > most_digits) {
      return numeral_errc::too_large;
    }
    since_separator_ = 0;
    return numeral_errc::ok;
  }

  numeral_errc in_arabic(token t) noexcept {
    switch (t.kind) {
      case token_kind::arabic_digit:
        if (arabic_closed_) {
          return t.number == 0 ? numeral_errc::misplaced_zero : numeral_errc::digit_after_digit;
        }
        return add_arabic_digit(t.number);
      case token_kind::separator:
        return add_separator();
      case token_kind::native_second:
      case token_kind::other:
        return numeral_errc::unexpected_character;
      default:
        break;
    }
    // Digits after a separator come in threes.
    if (since_separator_ < 3) {
      return numeral_errc::incomplete;
    }
    switch (t.kind) {
      case token_kind::space:
        arabic_closed_ = true;
        return numeral_errc::ok;
      case token_kind::small_unit:
        // One digit stands for the digit before the unit.
        if (arabic_digits_ != 1 || since_separator_ != unseparated) {
          return numeral_errc::misplaced_small_unit;
        }
        pending_ = static_cast<std::uint32_t>(arabic_);
        phase_ = phase::hangul;
        return add_small_unit(t.number);
      case token_kind::large_unit:
        if (arabic_digits_ > group_digits) {
          return numeral_errc::group_too_large;
        }
        return close_group(t.number, static_cast<std::uint32_t>(arabic_));
      case token_kind::zero_word:
        return numeral_errc::misplaced_zero;
      default:
        return numeral_errc::digit_after_digit;
    }
  }

  // After a part that must end the numeral: only spaces may follow it.
  static numeral_errc after_whole_part(token t, numeral_errc otherwise) noexcept {
    switch (t.kind) {
      case token_kind::space:
        return numeral_errc::ok;
      case token_kind::native_second:
      case token_kind::other:
        return numeral_errc::unexpected_character;
      default:
        return otherwise;
    }
  }

  phase phase_ = phase::hangul;
  std::uint8_t small_below_ = no_small_unit;    // a next small unit's power is below this
  std::uint8_t large_below_ = no_large_unit;    // a next large unit's power is below this
  std::uint8_t since_separator_ = unseparated;  // Arabic digits since the last separator
  bool arabic_closed_ = false;                  // spaces have followed the Arabic digits
  std::uint32_t group_ = 0;                     // the small units' terms of the group so far
  std::uint32_t pending_ = 0;                   // a digit no unit has taken yet; 0 for none
  std::uint32_t arabic_digits_ = 0;
  std::uint64_t arabic_ = 0;       // the value of the first leading_digits Arabic digits
  std::uint64_t arabic_tail_ = 0;  // the value of the Arabic digits after those
  std::uint64_t low_ = 0;          // the value, but for what high_ holds
  std::uint64_t high_ = 0;         // the multiple of scale_ in the value
  std::uint64_t scale_ = power<std::uint64_t>(10, leading_digits);
};

// The group steps of the numeral syllables by their slot in the syllable
// hash (see numeral_syllable_table), each with the bytes that must match:
// a slot's bytes and step are those of the syllable in its entry, so
// `bytes == v` holds exactly where v is that syllable.
struct syllable_group_step {
  std::uint32_t bytes = 0;
  group_step step;
};

constexpr std::array<syllable_group_step, numeral_syllable_table::slots>
make_syllable_group_steps() noexcept {
  std::array<syllable_group_step, numeral_syllable_table::slots> steps{};
  for (std::size_t slot = 0; slot < steps.size(); ++slot) {
    const std::uint32_t entry = numeral_syllables.entries()[slot];
    steps[slot] = syllable_group_step{entry & numeral_syllable_table::bytes_mask,
                                      group_steps[entry >> 24]};
  }
  return steps;
}

inline constexpr std::array<syllable_group_step, numeral_syllable_table::slots>
    syllable_group_steps = make_syllable_group_steps();

// The pair step of the tokens `first` and `second` (see group_pair_step).
//
// Both fit exactly when, byte by byte, the limits meet the first's need
// and, in the bytes the first keeps, the second's need too: in the bytes
// the first sets, the second's need is met or not whatever the limits
// were. After the first the pending digit is its digit (0 after a unit),
// so the second's term is fixed:
//  - a digit first (nothing pending before it): the second's term for that
//    digit, the digit itself counted in the closing sum;
//  - a small unit first: its term by pending digit plus the second's term
//    for none;
//  - a large unit first (the second not): the closing sum is the group
//    and the pending digit, as the unit alone takes it, and the second's
//    term for none starts the new group.
constexpr group_pair_step make_group_pair(token first, token second) noexcept {
  const group_step a = group_step_for(first);
  const group_step b = group_step_for(second);
  group_pair_step pair;
  if (first.kind == token_kind::space || second.kind == token_kind::space ||
      (first.kind == token_kind::large_unit && second.kind == token_kind::large_unit)) {
    return pair;
  }
  std::uint32_t needs = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t need_a = a.needs >> shift & 0xFF;
    const std::uint32_t need_b = b.needs >> shift & 0xFF;
    if ((a.keep_limits >> shift & 0xFF) == 0xFF) {
      needs |= (need_a > need_b ? need_a : need_b) << shift;
    } else if ((a.set_limits >> shift & 0x7F) < need_b) {
      return pair;  // the second never fits after the first
    } else {
      needs |= need_a << shift;
    }
  }
  pair.needs = needs;
  pair.keep_limits = a.keep_limits & b.keep_limits;
  pair.set_limits = (a.set_limits & b.keep_limits) | b.set_limits;
  pair.digit = b.digit;
  switch (first.kind) {
    case token_kind::hangul_digit:
      pair.terms.fill(b.small_terms[a.digit]);
      pair.closing_add = a.digit;
      pair.keep_group = b.keep_group;
      pair.low_worth = b.low_worth;
      break;
    case token_kind::small_unit:
      for (std::size_t d = 0; d < pair.terms.size(); ++d) {
        pair.terms[d] = a.small_terms[d] + b.small_terms[0];
      }
      pair.keep_group = b.keep_group;
      pair.low_worth = b.low_worth;
      break;
    default:  // a large unit
      for (std::uint32_t d = 0; d < 10; ++d) {
        pair.terms[d] = d;
      }
      pair.keep_group = 0;
      pair.group_after = b.small_terms[0];
      pair.low_worth = a.low_worth;
      break;
  }
  return pair;
}

// The pair steps by the slots of the two syllables' bytes in the syllable
// hash: the pair of slots a and b at a x 32 + b.
using group_pair_table =
    std::array<group_pair_step, numeral_syllable_table::slots * numeral_syllable_table::slots>;

constexpr group_pair_table make_group_pairs() noexcept {
  group_pair_table pairs{};
  const auto& entries = numeral_syllables.entries();
  for (std::size_t a = 0; a < numeral_syllable_table::slots; ++a) {
    for (std::size_t b = 0; b < numeral_syllable_table::slots; ++b) {
      pairs[a * numeral_syllable_table::slots + b] =
          make_group_pair(token_meanings[entries[a] >> 24], token_meanings[entries[b] >> 24]);
    }
  }
  return pairs;
}

inline constexpr group_pair_table group_pairs = make_group_pairs();

// Readers of other texts take every character through next().
template <typename Codes>
void take_group_syllables(Codes& /*codes*/, group_state& /*state*/,
                          std::size_t& /*position*/) noexcept {}

// Takes the numeral syllables at the reader's position that fit the group
// and counts them in `position`. This is the common case, read without
// next()'s checks for the end of the text: the fast loop's only test of the
// position is against the last place where seven bytes are left.
[[gnu::always_inline]] inline void take_group_syllables(utf8_codes& codes, group_state& taken,
                                                        std::size_t& position) noexcept {
  group_state state = taken;  // in registers while the loops run
  const auto at = [](std::uint32_t v) noexcept -> const syllable_group_step& {
    return syllable_group_steps[numeral_syllable_table::slot(v)];
  };
  const auto pair_at = [](std::uint32_t first, std::uint32_t second) noexcept
      -> const group_pair_step& {
    return group_pairs[numeral_syllable_table::slot(first) * numeral_syllable_table::slots +
                       numeral_syllable_table::slot(second)];
  };
  const char* const start = codes.position;
  const char* const end = codes.end;
  const char* p = start;
  // Two syllables a step while seven bytes are there (two four-byte loads);
  // one where the second is not a numeral syllable or the two do not both
  // fit; the text's last one or two syllables read without going past it.
  if (end - p > 6) {
    const char* const fast_end = end - 6;
    while (p < fast_end) {
      const std::uint32_t first = leading_three_bytes(p);
      const std::uint32_t second = leading_three_bytes(p + 3);
      const syllable_group_step& s = at(first);
      if (s.bytes != first) {
        break;
      }
      if (at(second).bytes == second && state.take_pair(pair_at(first, second))) {
        p += 6;
        continue;
      }
      if (!state.take_in_group(s.step)) {
        break;
      }
      p += 3;
    }
  }
  for (;;) {
    const std::ptrdiff_t left = end - p;
    if (left == 6) {
      const std::uint32_t first = leading_three_bytes(p);
      const std::uint32_t second = three_bytes_at(p + 3);
      if (at(first).bytes == first && at(second).bytes == second &&
          state.take_pair(pair_at(first, second))) {
        p += 6;
        break;
      }
    }
    if (left < 3) {
      break;
    }
    const std::uint32_t v = left == 3 ? three_bytes_at(p) : leading_three_bytes(p);
    const syllable_group_step& s = at(v);
    if (s.bytes != v || !state.take_in_group(s.step)) {
      break;
    }
    p += 3;
  }
  position += static_cast<std::size_t>(p - start) / 3;
  codes.position = p;
  taken = state;
}

// Reads `codes`, a reader of token codes with at_end() and next() (see
// parse/tokens.h), and counts the characters they stand for.
template <typename Codes>
parse_result parse_strictly(Codes codes) noexcept {
  strict_parser parser;
  group_state state;
  std::size_t position = 0;
  for (;;) {
    take_group_syllables(codes, state, position);
    if (codes.at_end()) {
      break;
    }
    ++position;
    const token_code code = codes.next();
    if (!state.take_in_group(code)) {
      const strict_parser::outcome taken = parser.take(code, state);
      if (taken.error != numeral_errc::ok) [[unlikely]] {
        return parse_result{whole_number{}, taken.error, position};
      }
      state = taken.state;
    }
  }
  const numeral_errc error = parser.finish(state);
  if (error != numeral_errc::ok) {
    return parse_result{whole_number{}, error, position + 1};
  }
  return parse_result{parser.value(), numeral_errc::ok, 0};
}

}  // namespace korean_numeral::detail
