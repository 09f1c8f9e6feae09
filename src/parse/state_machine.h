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
//  - 영, 공 or 0 alone is zero, and 하나 may be the last ones digit, but
//    not after the tens (열하나 and 십일 are 11, 십하나 is neither);
//  - spaces, tabs and U+3000 around and between the parts, never inside one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "arith/wide_arith.h"
#include "korean_numeral.h"
#include "parse/group_step.h"
#include "parse/tokens.h"

namespace korean_numeral::detail {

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

  // Whether the text could end here: finish() on a copy.
  [[nodiscard]] bool can_finish(group_state state) const noexcept {
    strict_parser copy = *this;
    return copy.finish(state) == numeral_errc::ok;
  }

  // finish() and value() on a copy: whether the text could end here, and
  // its value then. In a group of Hangul, from the group state alone,
  // without the copy (a Sino part before a native tail, 백 in 백스물셋).
  [[nodiscard]] bool value_at_end(group_state state, whole_number& value) const noexcept {
    if (phase_ != phase::hangul) {
      strict_parser copy = *this;
      if (copy.finish(state) != numeral_errc::ok) {
        return false;
      }
      value = copy.value();
      return true;
    }
    if ((state.limits >> 16 & 0x7F) == no_large_unit && (state.limits >> 8 & 0x7F) == no_small_unit &&
        state.pending == 0) {
      return false;
    }
    value = value_in_group(state);
    return true;
  }

  // The same where the text could end here in a group of Hangul: its value.
  [[nodiscard, gnu::always_inline]] whole_number value_in_group(group_state state) const noexcept {
    const std::uint64_t low = state.low + (state.group + state.pending);
    return high_ == 0 ? whole_number{low} : multiply_add(high_, scale_, low).value;
  }

  // The value, once finish() has given ok.
  [[nodiscard]] whole_number value() const noexcept {
    return high_ == 0 ? whole_number{low_} : multiply_add(high_, scale_, low_).value;
  }

  // Member by member, the copies that take() refreshes from the group
  // state included.
  bool operator==(const strict_parser&) const noexcept = default;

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
        // 11 is 열하나 or 십일: native ones never follow Sino tens.
        if (small_below_ == 1) {
          return numeral_errc::misplaced_native;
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

}  // namespace korean_numeral::detail
