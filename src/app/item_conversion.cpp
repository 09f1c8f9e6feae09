#include "item_conversion.h"

#include <cstring>
#include <string_view>

#include "diagnostics.h"
#include "utf8_decoder.h"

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
  if (s.text) {
    return "text '";
  }
  return s.mode == direction::to_numeral ? "invalid number '" : "invalid numeral '";
}

// Adds the reason for the error of `read`, naming the counter where the
// reason is about it (원 takes Sino numerals), so that the reader sees which
// word is meant.
void add_reason(message& m, const settings& s, const number_result& read) {
  const std::string_view why = reason(s, read.error);
  constexpr std::string_view the_counter = "the counter";
  if ((read.error == numeral_errc::counter_takes_sino ||
       read.error == numeral_errc::counter_takes_native) &&
      read.value.counter != no_counter && why.size() >= the_counter.size() &&
      std::memcmp(why.data(), the_counter.data(), the_counter.size()) == 0) {
    // By bytes, not starts_with and substr, whose bounds checks could throw:
    // the program links no C++ runtime, and unoptimized code keeps them.
    m.add(counter_word(read.value.counter))
        .add(std::string_view(why.data() + the_counter.size(), why.size() - the_counter.size()));
  } else {
    m.add(why);
  }
}

std::size_t size_of(std::to_chars_result written, const char* out) {
  return static_cast<std::size_t>(written.ptr - out);
}

// What a formatter wrote at `out`: it refuses only a value that no numeral
// of the style writes, as the ordinal of 0 (the room always suffices).
conversion written(std::to_chars_result result, const char* out) {
  conversion c;
  c.size = size_of(result, out);
  c.unwritable = result.ec != std::errc{};
  return c;
}

// The value as it is to be written: without its counter and ordinal for
// -n, and for the counter of --counter where it has neither (with 제 for
// the counters that stand only after it: 제이 과).
numeral_value as_written(const settings& s, numeral_value value) {
  if (s.number_only) {
    value.counter = no_counter;
    value.counter_offset = 0;
    value.counter_length = 0;
    value.ordinal = ordinal_form::none;
  } else if (value.counter == no_counter && value.ordinal == ordinal_form::none) {
    value.counter = s.counter;
    if (counter_after_je(s.counter)) {
      value.ordinal = ordinal_form::je;
    }
  }
  return value;
}

// Whether the number of `item`, as read into `value`, is written with
// digits: no Hangul but its counter and the ordinal's 제 and 째 (3개, 제3장,
// 1째), so that --to takes what the other way writes and not what is
// already spoken (삼십, 2.5억, 이와 삼분의 일).
bool written_with_digits(std::string_view item, const numeral_value& value) {
  const char* p = item.data();
  const char* const end = p + item.size();
  const char* const counter = p + value.counter_offset;
  while (p < end) {
    if (p == counter && value.counter_length != 0) {
      p += value.counter_length;
      continue;
    }
    const detail::decoded_char c = detail::decode_utf8(p, end);
    if (c.value >= U'\uAC00' && c.value <= U'\uD7A3' && c.value != U'제' && c.value != U'째') {
      return false;
    }
    p += c.length;
  }
  return true;
}

// A number for --to: in ASCII digits as read_number reads it, with its
// exact messages; else in any form the other way writes.
conversion convert_number(const settings& s, std::string_view item, char* out) {
  char* const out_end = out + max_converted_bytes;
  whole_number whole;
  const conversion plain = read_number(item, whole);
  if (plain.error == numeral_errc::ok && s.counter == no_counter) {
    return written(format_numeral(out, out_end, whole, s.style), out);
  }
  numeral_value value;
  if (plain.error == numeral_errc::ok) {
    value.whole = whole;
  } else {
    const number_result read = parse_number_utf8(item);
    if (!read || !written_with_digits(item, read.value)) {
      return plain;
    }
    value = read.value;
  }
  return written(format_number(out, out_end, as_written(s, value), s.style), out);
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
  if (s.text) {
    // max_rewritten_bytes always suffices, so the rewriting never fails.
    const auto rewrite = s.mode == direction::to_numeral ? to_spoken : to_written;
    const char* const first = item.data();
    return conversion{size_of(
        rewrite(first, first + item.size(), out, out + max_rewritten_bytes(item.size())), out)};
  }
  char* const out_end = out + max_converted_bytes;
  if (s.mode == direction::lenient) {
    return conversion{size_of(to_chars(out, out_end, evaluate_numeral_exact_utf8(item)), out)};
  }
  if (s.mode == direction::to_numeral) {
    return convert_number(s, item, out);
  }
  const number_result read = parse_number_utf8(item);
  if (!read) {
    return conversion{0, read.error, read.position};
  }
  const numeral_value& v = read.value;
  if (v.kind == number_kind::whole && !v.negative &&
      (s.number_only || (v.counter == no_counter && v.ordinal == ordinal_form::none))) {
    // A whole number alone, the common case, is its digits: as
    // format_number_digits writes it, without going through its parts.
    return conversion{size_of(to_chars(out, out_end, v.whole), out)};
  }
  return written(format_number_digits(out, out_end, as_written(s, v)), out);
}

void report_invalid(const settings& s, std::string_view item, const conversion& c,
                    const byte_sink& diagnostics) noexcept {
  message m;
  m.add(kind_of_item(s)).add_shown_text(item);
  if (c.unwritable) {
    // The ordinal style's 0 and below are all that a number read has no
    // words for; the other is a fault's guard.
    m.add(s.style == numeral_style::ordinal ? "': ordinals begin at 1"
                                             : "': it has no written form")
        .send(diagnostics);
    return;
  }
  m.add("': character ").add_number(c.position).add(": ");
  if (s.mode != direction::strict) {
    add_reason(m, s, number_result{numeral_value{}, c.error, c.position, nullptr});
    m.send(diagnostics);
    return;
  }
  // The item is read again for what was read before the error: an invalid
  // item is rare, and so a conversion needs no room for a whole number's
  // parts.
  const number_result read = parse_number_utf8(item);
  add_reason(m, s, read);
  char form[max_number_bytes];
  const std::to_chars_result suggested = suggest(form, form + sizeof form, read);
  if (suggested.ec == std::errc{}) {
    m.add(": write ").add(std::string_view(form, size_of(suggested, form)));
  }
  m.send(diagnostics);
}

void report_too_long(const settings& s, std::string_view item_start,
                     const byte_sink& diagnostics) noexcept {
  message()
      .add(kind_of_item(s))
      .add_shown_text(item_start, true)
      .add("': longer than ")
      .add_number(item_limit(s))
      .add(" bytes")
      .send(diagnostics);
}

}  // namespace korean_numeral::app
