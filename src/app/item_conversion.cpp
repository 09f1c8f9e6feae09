#include "item_conversion.h"

#include "diagnostics.h"

namespace korean_numeral::app {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

conversion invalid(numeral_errc error, std::size_t index) {
  // Every character before `index` is ASCII: the position in characters.
  return conversion{0, error, index + 1};
}

// The parser's reasons, but for a number where one is about numerals.
std::string_view reason(const settings& s, numeral_errc error) {
  if (s.mode == direction::to_numeral) {
    if (error == numeral_errc::empty) {
      return "no number";
    }
    if (error == numeral_errc::unexpected_character) {
      return "not an ASCII digit";
    }
  }
  return describe(error);
}

std::string_view kind_of_item(const settings& s) {
  return s.mode == direction::to_numeral ? "invalid number '" : "invalid numeral '";
}

}  // namespace

conversion read_number(std::string_view item, whole_number& value) noexcept {
  const std::size_t size = item.size();
  std::size_t i = 0;
  while (i < size && is_blank(item[i])) {
    ++i;
  }
  if (i < size && item[i] == '+') {
    ++i;
  }
  // The digits after any leading zeros: below 10^24 there are at most 24.
  // The number is too large where the strict parser finds it so, at once:
  // at the 25th such digit, or at a separator whose three digits would be.
  constexpr std::size_t most_digits = 24;
  char digits[most_digits];
  std::size_t significant = 0;
  std::size_t digit_count = 0;
  const std::size_t first_digit = i;
  std::size_t group = 0;  // digits since the start or the last separator
  bool separated = false;
  for (; i < size && (is_digit(item[i]) || item[i] == ','); ++i) {
    if (item[i] == ',') {
      if (group == 0 || group > 3 || (separated && group != 3)) {
        return invalid(numeral_errc::misplaced_separator, i);
      }
      if (significant + 3 > most_digits) {
        return invalid(numeral_errc::too_large, i);
      }
      separated = true;
      group = 0;
      continue;
    }
    if (separated && group == 3) {
      return invalid(numeral_errc::misplaced_separator, i);
    }
    if (significant > 0 || item[i] != '0') {
      if (significant == most_digits) {
        return invalid(numeral_errc::too_large, i);
      }
      digits[significant++] = item[i];
    }
    ++digit_count;
    ++group;
  }
  if (separated && group != 3) {
    // The separator's digits end too soon where the text or a blank ends
    // them (1,23, 1, 234); anything else is no digit.
    return invalid(i == size || is_blank(item[i]) ? numeral_errc::incomplete
                                                  : numeral_errc::unexpected_character,
                   i);
  }
  if (digit_count == 0) {
    const bool blank = first_digit == 0 || (first_digit == i && item[first_digit - 1] != '+');
    if (i == size) {
      return invalid(blank ? numeral_errc::empty : numeral_errc::incomplete, i);
    }
    return invalid(numeral_errc::unexpected_character, i);
  }
  while (i < size && is_blank(item[i])) {
    ++i;
  }
  if (i < size) {
    // A digit or separator after a blank (1 2, 1 ,234) is misplaced, as the
    // strict parser says of it; anything else is no digit.
    const numeral_errc error = is_digit(item[i]) ? numeral_errc::digit_after_digit
                               : item[i] == ','  ? numeral_errc::misplaced_separator
                                                 : numeral_errc::unexpected_character;
    return invalid(error, i);
  }
  // At most 24 digits, so below 10^24. All zeros leave none, which
  // from_chars refuses, and the value stays 0.
  value = 0;
  static_cast<void>(from_chars(digits, digits + significant, value));
  return conversion{};
}

conversion convert_item(const settings& s, std::string_view item, char* out) noexcept {
  char* const out_end = out + max_converted_bytes;
  whole_number value;
  switch (s.mode) {
    case direction::strict: {
      const parse_result parsed = parse_numeral_utf8(item);
      if (!parsed) {
        return conversion{0, parsed.error, parsed.position};
      }
      value = parsed.value;
      break;
    }
    case direction::lenient:
      value = evaluate_numeral_exact_utf8(item);
      break;
    case direction::to_numeral: {
      const conversion read = read_number(item, value);
      if (read.error != numeral_errc::ok) {
        return read;
      }
      return conversion{
          static_cast<std::size_t>(format_numeral(out, out_end, value, s.style).ptr - out)};
    }
  }
  return conversion{static_cast<std::size_t>(to_chars(out, out_end, value).ptr - out)};
}

void report_invalid(const settings& s, std::string_view item, const conversion& c,
                    const byte_sink& diagnostics) noexcept {
  message()
      .add(kind_of_item(s))
      .add_shown_text(item)
      .add("': character ")
      .add_number(c.position)
      .add(": ")
      .add(reason(s, c.error))
      .send(diagnostics);
}

void report_too_long(const settings& s, std::string_view item_start,
                     const byte_sink& diagnostics) noexcept {
  message()
      .add(kind_of_item(s))
      .add_shown_text(item_start, true)
      .add("': longer than ")
      .add_number(max_item_bytes)
      .add(" bytes")
      .send(diagnostics);
}

}  // namespace korean_numeral::app
