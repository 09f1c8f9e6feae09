// A whole text, or the start of one, as a number: the strict parser where
// it reads the text, the reader of numbers in every form where it does
// not, and the error of whichever went further.
#pragma once

#include <cstddef>

#include "korean_numeral.h"
#include "parse/native_reader.h"
#include "parse/number_reader.h"
#include "parse/parse_strictly.h"
#include "parse/tokens.h"

namespace korean_numeral::detail {

// Where the reading stopped on a text it could not take whole, and why.
inline number_result reading_error(const char* first, const char* last,
                                   const number_reader::reading& r,
                                   const parse_result& strict) noexcept {
  numeral_errc error = r.error;
  const char* at = r.error_at;
  if (error == numeral_errc::ok) {
    // A number was read, and something follows it.
    at = skip_blanks(r.end, last);
    const bool bare = r.value.counter == no_counter && r.value.ordinal == ordinal_form::none &&
                      r.value.kind == number_kind::whole;
    if (at == r.end && at != last && *at == '.' && r.value.kind == number_kind::whole &&
        arabic_digit_at(at - 1, last).length != 0 && arabic_digit_at(at + 1, last).length == 0) {
      error = numeral_errc::misplaced_point;  // 3.: no digits after the point
      ++at;
    } else if (bare && r.native_core && starts_numeral_character(at, last)) {
      error = r.ends_in_hana ? numeral_errc::misplaced_native_one : numeral_errc::misplaced_native;
    } else if (bare && !r.native_core && read_native(at, last).end != nullptr) {
      // 이십셋: native ones after Sino tens; 이셋 is a digit after a digit.
      const char32_t before = character_before(first, r.end);
      error = symbols.find(before).kind == symbol_kind::digit || (before >= U'0' && before <= U'9')
                  ? numeral_errc::digit_after_digit
                  : numeral_errc::misplaced_native;
    } else {
      error = numeral_errc::unexpected_character;
    }
  }
  number_result result;
  result.ptr = first;
  result.value = r.value;
  const std::size_t position = characters_between(first, at) + 1;
  // The strict parser's own error where it went as far, so that a Sino
  // numeral's errors are what they always were, unless it stopped at a
  // character it does not know and the reader says more of it.
  const bool own_kind = error != numeral_errc::unexpected_character &&
                        strict.error == numeral_errc::unexpected_character;
  if (position > strict.position || (position == strict.position && own_kind)) {
    result.error = error;
    result.position = position;
  } else {
    result.error = strict.error;
    result.position = strict.position;
    result.value = numeral_value{};
  }
  return result;
}

// A number read as a numeral: its whole value, where it is a whole number
// of no sign (a counter or an ordinal after it is no part of a numeral).
inline parse_result numeral_of(const number_result& r) noexcept {
  if (!r) {
    return parse_result{whole_number{}, r.error, r.position};
  }
  return parse_result{r.value.whole, numeral_errc::ok, 0};
}

// The UTF-8 text [first, last) as exactly one number, blanks around it,
// where the strict parser has read it as `strict`.
inline number_result read_whole(const char* first, const char* last, number_reader::mode mode,
                                const parse_result& strict) noexcept {
  number_result result;
  if (strict) {
    result.value.whole = strict.value;
    result.ptr = last;
    return result;
  }
  const char* start = skip_blanks(first, last);
  if (start == last) {
    result.error = strict.error;
    result.position = strict.position;
    result.ptr = first;
    return result;
  }
  const number_reader reader(first, last, mode);
  const number_reader::reading r = reader.read(start);
  if (r.error == numeral_errc::ok && skip_blanks(r.end, last) == last) {
    result.value = r.value;
    result.ptr = last;
    return result;
  }
  return reading_error(first, last, r, strict);
}

// The same, the strict parser first: what parse_number_utf8 and
// parse_numeral_utf8 give (the latter through numeral_of), without their
// shortcut for the native forms (native_forms.h), which the tests hold to
// this.
inline number_result read_whole(const char* first, const char* last,
                                number_reader::mode mode) noexcept {
  return read_whole(first, last, mode, parse_strictly(utf8_codes{first, last}));
}

// The longest number at `first`.
inline number_result read_number_prefix(const char* first, const char* last,
                                        number_reader::mode mode,
                                        bool myriad_spacing = false) noexcept {
  number_result result;
  result.ptr = first;
  if (blank_length(first, last) != 0 || first == last) {
    result.error = numeral_errc::empty;
    result.position = 1;
    return result;
  }
  const number_reader reader(first, last, mode, myriad_spacing);
  const number_reader::reading r = reader.read(first);
  // 스무 before a noun that is no counter (스무 고객님) is 20 all the same;
  // as a numeral, which stands alone, it is none.
  if (mode == number_reader::mode::number && r.error == numeral_errc::needs_counter &&
      blank_length(r.error_at, last) != 0 &&
      r.value.whole == whole_number{20}) {
    const char* word = skip_blanks(r.error_at, last);
    const char32_t c = word != last ? decode_utf8(word, last).value : 0;
    if (c >= symbol_table::hangul_first && c < symbol_table::hangul_first + symbol_table::hangul_count) {
      result.value = r.value;
      result.ptr = r.error_at;
      return result;
    }
  }
  if (r.error != numeral_errc::ok) {
    result.value = r.value;
    result.error = r.error;
    result.position = characters_between(first, r.error_at) + 1;
    if (r.error == numeral_errc::unexpected_character && r.error_at == first) {
      // No number starts here: as the strict parser says it.
      const prefix_result strict = read_prefix(first, last);
      result.error = strict.error;
      result.position = strict.position;
    }
    return result;
  }
  // Native words solid after a Sino numeral break it (이십셋): no number.
  if (!r.native_core && r.end != last && read_native(r.end, last).end != nullptr) {
    result.error = numeral_errc::misplaced_native;
    result.position = characters_between(first, r.end) + 1;
    return result;
  }
  result.value = r.value;
  result.ptr = r.end;
  return result;
}

}  // namespace korean_numeral::detail
