// The rows of the shared tables of tests/data (by case_table.h), and the
// number a `written` field stands for, read by the test's own rules.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "case_table.h"
#include "korean_numeral.h"

namespace number_cases {

using row = std::vector<std::string>;

// Loads a shared table and turns its text fields into the values that library results are compared
// with. Tests pass a `written` field to written_value, which consumes it from the left with
// take_digits and converts digit runs with decimal; an error's name goes to error_named. Both
// throw on a word they do not know, so a mistyped row fails its test.
inline std::vector<row> read_table(const std::string& name) {
  const case_table table = read_case_table(name);
  std::vector<row> rows(table.rows.size());
  std::transform(table.rows.begin(), table.rows.end(), rows.begin(),
                 [](const case_row& r) { return r.fields; });
  return rows;
}

// Decimal digits as a whole_number, by the test's own long multiplication.
inline korean_numeral::whole_number decimal(std::string_view digits) {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  for (const char digit : digits) {
    // Each half of low is multiplied apart, so ten times 32 bits plus a carry fits in 64. After
    // 429496729 the digit 6 makes lower 2^32: its low half is 0 and the carry 1 goes into upper.
    const std::uint64_t lower = (low & 0xFFFF'FFFF) * 10 + static_cast<std::uint64_t>(digit - '0');
    const std::uint64_t upper = (low >> 32) * 10 + (lower >> 32);
    low = (upper << 32) | (lower & 0xFFFF'FFFF);
    // No digits give 0; a value of 2^128 or more would wrap.
    high = high * 10 + (upper >> 32);
  }
  return korean_numeral::whole_number::from_halves(high, low);
}

// Moves the caller's view past the digits it returns; with no digit in front, the result is empty
// and the view unchanged.
inline std::string take_digits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
    ++n;
  }
  std::string digits(text.substr(0, n));
  text.remove_prefix(n);
  return digits;
}

// The number that a `written` field (3개, 제3장, -5, 3.14, 2 1/3, 2개째)
// stands for, with the counter sense of `system` ("sino", "native" or
// empty for the word's first).
inline korean_numeral::numeral_value written_value(std::string_view text,
                                                   std::string_view system) {
  using namespace korean_numeral;
  numeral_value v;
  constexpr std::string_view je = "제";
  if (text.starts_with(je)) {
    v.ordinal = ordinal_form::je;
    text.remove_prefix(je.size());
  }
  if (text.starts_with("-")) {
    v.negative = true;
    text.remove_prefix(1);
  }
  const std::string whole = take_digits(text);
  v.whole = decimal(whole);
  if (text.starts_with(".")) {
    text.remove_prefix(1);
    const std::string fraction = take_digits(text);
    v.kind = number_kind::decimal;
    v.fraction_digits = static_cast<std::uint8_t>(fraction.size());
    // copy adds no terminating null, so fraction_digits alone tells the length: 3.14 stores 14
    // with length 2, and zeros at the end count.
    fraction.copy(v.fraction, fraction.size());
  } else if (text.starts_with("/")) {
    text.remove_prefix(1);
    v.kind = number_kind::fraction;
    // The digits already read were the numerator: 1/3 becomes whole 0, numerator 1, denominator 3.
    v.numerator = v.whole;
    v.whole = whole_number{};
    v.denominator = decimal(take_digits(text));
  } else if (text.starts_with(" ")) {
    // A blank here is taken for the start of a mixed number's fraction, so a counter has to be
    // written without one.
    text.remove_prefix(1);
    v.kind = number_kind::fraction;
    v.numerator = decimal(take_digits(text));
    text.remove_prefix(1);  // the slash
    v.denominator = decimal(take_digits(text));
  }
  constexpr std::string_view jjae = "째";
  std::string_view counter = text;
  // 번째 is a counter itself and keeps its 째; from another word it is cut, so 2개째 looks up 개.
  if (counter == jjae) {
    v.ordinal = ordinal_form::jjae;
    counter = {};
  } else if (counter.ends_with(jjae) && counter != "번째") {
    v.ordinal = ordinal_form::jjae;
    counter.remove_suffix(jjae.size());
  }
  if (!counter.empty()) {
    v.counter = find_counter(counter);
    if (v.counter == no_counter) {
      throw std::runtime_error("no counter " + std::string(counter));
    }
    const numeral_system wanted = system == "native" ? numeral_system::native : numeral_system::sino;
    // A word's other sense is looked for under the next id only, and taken only if that id has the
    // same word; otherwise the sense that find_counter gave stays.
    if (!system.empty() && counter_system(v.counter) != wanted &&
        counter_word(static_cast<counter_id>(v.counter + 1)) == counter) {
      v.counter = static_cast<counter_id>(v.counter + 1);
    }
  }
  return v;
}

// The numeral_errc of its name in the tables.
inline korean_numeral::numeral_errc error_named(std::string_view name) {
  using korean_numeral::numeral_errc;
  // ok has no entry, as a row of errors must name a failure.
  static const std::pair<std::string_view, numeral_errc> names[] = {
      {"empty", numeral_errc::empty},
      {"unexpected_character", numeral_errc::unexpected_character},
      {"digit_after_digit", numeral_errc::digit_after_digit},
      {"misplaced_small_unit", numeral_errc::misplaced_small_unit},
      {"misplaced_large_unit", numeral_errc::misplaced_large_unit},
      {"misplaced_zero", numeral_errc::misplaced_zero},
      {"misplaced_native_one", numeral_errc::misplaced_native_one},
      {"group_too_large", numeral_errc::group_too_large},
      {"misplaced_separator", numeral_errc::misplaced_separator},
      {"incomplete", numeral_errc::incomplete},
      {"too_large", numeral_errc::too_large},
      {"misplaced_native", numeral_errc::misplaced_native},
      {"cardinal_before_counter", numeral_errc::cardinal_before_counter},
      {"counter_takes_sino", numeral_errc::counter_takes_sino},
      {"counter_takes_native", numeral_errc::counter_takes_native},
      {"first_ordinal", numeral_errc::first_ordinal},
      {"needs_counter", numeral_errc::needs_counter},
      {"misplaced_point", numeral_errc::misplaced_point},
      {"too_many_digits", numeral_errc::too_many_digits},
      {"misplaced_fraction", numeral_errc::misplaced_fraction},
      {"zero_denominator", numeral_errc::zero_denominator},
      {"misplaced_sign", numeral_errc::misplaced_sign},
  };
  for (const auto& [n, e] : names) {
    if (n == name) {
      return e;
    }
  }
  throw std::runtime_error("no error named " + std::string(name));
}

}  // namespace number_cases
