// The strict reading of one numeral: a state machine that takes the
// characters once, left to right, and stops at the first one that cannot
// belong to a numeral where it stands.
//
// The strict form, part by part:
//  - a group: 천, 백 and 십, each at most once and in that order, bare or
//    after a digit 일 to 구, then a ones digit; or Arabic digits (1 to 9999,
//    thousands separators allowed); a single Arabic digit may stand for the
//    digit before a small unit (2천3백);
//  - groups closed by 만 억 조 경 해, each at most once and falling; a large
//    unit with no group before it counts once (만, 억만);
//  - a numeral of Arabic digits alone is that number, below 10^24;
//  - 영, 공 or 0 alone is zero, and 하나 may be the last ones digit;
//  - spaces, tabs and U+3000 around and between the parts, never inside one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "korean_numeral.h"
#include "symbol_table.h"

namespace korean_numeral::detail {

// What a character can be in a strict numeral.
enum class token_kind : std::uint8_t {
  other,          // never part of a numeral
  space,          // space, tab, U+3000
  hangul_digit,   // 일 to 구
  zero_word,      // 공, 영
  arabic_digit,   // 0 to 9
  small_unit,     // 십 백 천
  large_unit,     // 만 억 조 경 해
  native_first,   // 하, which only 나 may follow
  native_second,  // 나
  separator,      // the comma between groups of three Arabic digits
};

struct token {
  token_kind kind = token_kind::other;
  std::uint8_t number = 0;  // a digit's value, a unit's power (of 10 or of 10000)
};

// The characters the strict form knows beyond the evaluator's tables.
inline constexpr char32_t zero_word_char = U'영';
inline constexpr char32_t ideographic_space = U'\u3000';

constexpr std::array<token, 128> make_ascii_tokens() noexcept {
  std::array<token, 128> tokens{};
  for (char32_t c = U'0'; c <= U'9'; ++c) {
    tokens[c] = token{token_kind::arabic_digit, static_cast<std::uint8_t>(c - U'0')};
  }
  tokens[U' '] = token{token_kind::space};
  tokens[U'\t'] = token{token_kind::space};
  tokens[U','] = token{token_kind::separator};
  return tokens;
}

inline constexpr std::array<token, 128> ascii_tokens = make_ascii_tokens();

using symbol_token_table = std::array<token, symbol_table::indexes>;

// The token of each index of the symbol table. The filler N is no unit
// here; being ASCII, it never reaches this table anyway.
constexpr symbol_token_table make_symbol_tokens() noexcept {
  symbol_token_table tokens{};
  for (std::size_t index = 1; index < tokens.size(); ++index) {
    const symbol meaning = symbols.at(index);
    switch (meaning.kind) {
      case symbol_kind::digit:
        tokens[index] = token{
            meaning.number == 0 ? token_kind::zero_word : token_kind::hangul_digit, meaning.number};
        break;
      case symbol_kind::small_unit:
        if (meaning.number != 0) {
          tokens[index] = token{token_kind::small_unit, meaning.number};
        }
        break;
      case symbol_kind::large_unit:
        tokens[index] = token{token_kind::large_unit, meaning.number};
        break;
      case symbol_kind::skipped:
        break;
    }
  }
  return tokens;
}

inline constexpr symbol_token_table symbol_tokens = make_symbol_tokens();

constexpr token token_of(char32_t c) noexcept {
  if (c < ascii_tokens.size()) {
    return ascii_tokens[c];
  }
  const std::size_t index = symbols.index_of(c);
  if (index != 0) [[likely]] {
    return symbol_tokens[index];
  }
  switch (c) {
    case native_one_first:
      return token{token_kind::native_first};
    case native_one_second:
      return token{token_kind::native_second};
    case zero_word_char:
      return token{token_kind::zero_word};
    case ideographic_space:
      return token{token_kind::space};
    default:
      return token{};
  }
}

// a x b + c, exactly; a x b + c must be below 2^128.
constexpr whole_number multiply_add(std::uint64_t a, std::uint64_t b, std::uint64_t c) noexcept {
  constexpr std::uint64_t half = 0xFFFF'FFFF;
  const std::uint64_t low_low = (a & half) * (b & half);
  const std::uint64_t high_low = (a >> 32) * (b & half);
  const std::uint64_t low_high = (a & half) * (b >> 32);
  const std::uint64_t high_high = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (low_low >> 32) + (high_low & half) + low_high;
  std::uint64_t high = high_high + (high_low >> 32) + (middle >> 32);
  const std::uint64_t low = (middle << 32) + (low_low & half) + c;
  high += low < c ? 1 : 0;
  return whole_number::from_halves(high, low);
}

class strict_parser {
 public:
  // Takes the token of the next character: ok, or why that character
  // cannot stand there.
  [[gnu::always_inline]] numeral_errc take(token t) noexcept {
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

  // The end of the text: ok, or why the text cannot end there.
  numeral_errc finish() noexcept {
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
          scale_ = small_power(arabic_digits_ - leading_digits);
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

  // The value, once finish() has given ok.
  [[nodiscard]] whole_number value() const noexcept {
    return high_ == 0 ? whole_number{low_} : multiply_add(high_, scale_, low_);
  }

 private:
  enum class phase : std::uint8_t {
    hangul,        // at the start, after a large unit, or in a group of Hangul
    arabic,        // in Arabic digits that began a group
    zero,          // after a lone zero
    native_first,  // after 하
    native,        // after 하나
  };

  static constexpr std::uint8_t no_small_unit = 4;
  static constexpr std::uint8_t no_large_unit = 6;
  static constexpr std::uint8_t unseparated = 0xFF;
  // Digits a numeral of Arabic digits alone may have: it is below 10^24.
  static constexpr std::uint32_t most_digits = 24;
  // Digits of a group before or after a large unit: it is below 10^4.
  static constexpr std::uint32_t group_digits = 4;
  // Long Arabic numerals keep their first digits apart from the rest.
  static constexpr std::uint32_t leading_digits = 16;

  static constexpr std::uint64_t small_power(std::uint32_t exponent) noexcept {
    std::uint64_t result = 1;
    for (std::uint32_t i = 0; i < exponent; ++i) {
      result *= 10;
    }
    return result;
  }

  static constexpr std::array<std::uint32_t, 4> small_worths = {1, 10, 100, 1000};
  // A large unit's worth, split: 만 억 조 add to the low part, 경 and 해 to
  // the high part, which counts 10^16.
  static constexpr std::array<std::uint64_t, 6> low_worths = {
      0, 1'0000, 1'0000'0000, 1'0000'0000'0000, 0, 0};
  static constexpr std::array<std::uint64_t, 6> high_worths = {0, 0, 0, 0, 1, 1'0000};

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
  std::uint64_t scale_ = small_power(leading_digits);
};

// Reads `text`, a type with at_end() and next() (see bounded_text.h).
template <typename Text>
parse_result parse_strictly(Text text) noexcept {
  strict_parser parser;
  std::size_t position = 0;
  while (!text.at_end()) {
    ++position;
    const numeral_errc error = parser.take(token_of(text.next()));
    if (error != numeral_errc::ok) [[unlikely]] {
      return parse_result{whole_number{}, error, position};
    }
  }
  const numeral_errc error = parser.finish();
  if (error != numeral_errc::ok) {
    return parse_result{whole_number{}, error, position + 1};
  }
  return parse_result{parser.value(), numeral_errc::ok, 0};
}

}  // namespace korean_numeral::detail
