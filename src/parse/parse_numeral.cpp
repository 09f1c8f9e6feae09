#include <array>
#include <cstddef>
#include <string_view>

#include "korean_numeral.h"
#include "parse/native_forms.h"
#include "parse/number_reader.h"
#include "parse/parse_strictly.h"
#include "parse/read_whole.h"
#include "parse/tokens.h"
#include "utf8/text_readers.h"
#include "utf8/utf8_encoder.h"

namespace korean_numeral {

namespace {

// By numeral_errc, to be read after "character N: ".
constexpr std::array<std::string_view, 23> reasons = {
    "ok",
    "no numeral",
    "not a numeral character",
    "a digit cannot follow a digit",
    "a small unit out of place",
    "a large unit out of order",
    "zero stands only alone",
    "nothing may follow 하나",
    "a group above 9999 before or after a large unit",
    "a thousands separator out of place",
    "the part before it is unfinished",
    "a value of 10^24 or more",
    "native numerals do not follow Sino tens or ones, nor stand before a Sino unit",
    "a counter takes the attributive form",
    "the counter takes Sino numerals",
    "the counter takes native numerals",
    "the first is 첫",
    "it stands only before a counter",
    "a decimal point without digits after it",
    "more than 40 digits after the point",
    "a fraction without its numerator",
    "a fraction's denominator cannot be 0",
    "a sign without a number after it",
};

static_assert(static_cast<std::size_t>(numeral_errc::misplaced_sign) + 1 == reasons.size(),
              "a reason for each error");

}  // namespace

std::string_view describe(numeral_errc error) noexcept {
  const auto index = static_cast<std::size_t>(error);
  return index < reasons.size() ? reasons[index] : std::string_view("not a numeral");
}

namespace {

using detail::number_reader;

// A numeral the strict parser does not read whole (스물다섯, 백스물셋): out
// of line, so that the strict parser's call keeps a small frame.
[[gnu::noinline]] parse_result read_numeral_in_every_form(
    std::string_view text, const detail::strict_reading& strict) noexcept {
  const char* const first = text.data();
  const char* const last = first + text.size();
  const detail::native_form native = detail::read_native_form(first, last, strict);
  if (native.read) {
    return parse_result{native.value, numeral_errc::ok, 0};
  }
  return detail::numeral_of(
      detail::read_whole(first, last, number_reader::mode::numeral, strict.result));
}

// The same for a number, into the caller's result.
[[gnu::noinline]] void read_number_in_every_form(std::string_view text,
                                                 const detail::strict_reading& strict,
                                                 number_result& result) noexcept {
  const char* const first = text.data();
  const char* const last = first + text.size();
  const detail::native_form native = detail::read_native_form(first, last, strict);
  if (native.read) {
    result.value.whole = native.value;
    result.ptr = last;
    return;
  }
  result = detail::read_whole(first, last, number_reader::mode::number, strict.result);
}

// What parse_strictly's Stopped makes of a UTF-8 text it stopped in: a
// native numeral, alone or as the tail of a Sino one, read in place from
// the state in registers; any other text out of line, from a
// strict_reading.
struct numeral_where_stopped {
  std::string_view text;

  [[gnu::always_inline]] parse_result operator()(const parse_result& error,
                                                 const detail::utf8_codes& codes,
                                                 bool at_character,
                                                 const detail::strict_parser& parser,
                                                 const detail::group_state& state) const noexcept {
    whole_number value;
    if (detail::read_native_from_stop(text.data(), text.data() + text.size(), error,
                                      codes.position, at_character, parser, state, value)) {
      return parse_result{value, numeral_errc::ok, 0};
    }
    return read_numeral_in_every_form(
        text, detail::stopped_reading(text.data(), error, codes, at_character, parser, state));
  }
};

// The same for a number, into the caller's result.
struct number_where_stopped {
  std::string_view text;
  number_result& result;

  [[gnu::always_inline]] parse_result operator()(const parse_result& error,
                                                 const detail::utf8_codes& codes,
                                                 bool at_character,
                                                 const detail::strict_parser& parser,
                                                 const detail::group_state& state) const noexcept {
    if (detail::read_native_from_stop(text.data(), text.data() + text.size(), error,
                                      codes.position, at_character, parser, state,
                                      result.value.whole)) {
      result.ptr = text.data() + text.size();
      return error;
    }
    read_number_in_every_form(
        text, detail::stopped_reading(text.data(), error, codes, at_character, parser, state),
        result);
    return error;
  }
};

// Wide texts up to this many characters are read in every form, through
// UTF-8 on the stack; a longer one only as a Sino numeral (which no number
// in another form is, but for blanks).
constexpr std::size_t most_wide_characters = 1024;

}  // namespace

parse_result parse_numeral(std::wstring_view text) noexcept {
  const parse_result strict = detail::parse_strictly(detail::codes_of<detail::wide_view_text>{
      detail::wide_view_text{text.data(), text.data() + text.size()}});
  if (strict || text.size() > most_wide_characters) {
    return strict;
  }
  char utf8[most_wide_characters * detail::max_utf8_bytes];
  std::size_t length = 0;
  for (const wchar_t c : text) {
    // cppcheck-suppress useStlAlgorithm ; each character is written as it is counted
    length += detail::encode_utf8(static_cast<char32_t>(c), utf8 + length);
  }
  return parse_numeral_utf8(std::string_view(utf8, length));
}

parse_result parse_numeral_utf8(std::string_view text) noexcept {
  // The strict parser alone where it reads the text, as fast as it ever was.
  // Built in the caller's place, and replaced only where it fails.
  return detail::parse_strictly(detail::utf8_codes{text.data(), text.data() + text.size()},
                                numeral_where_stopped{text});
}

prefix_result parse_numeral_prefix(const char* first, const char* last) noexcept {
  const number_result r = detail::read_number_prefix(first, last, number_reader::mode::numeral);
  return prefix_result{r ? r.ptr : first, r ? r.value.whole : whole_number{}, r.error,
                       r.position};
}

number_result parse_number_utf8(std::string_view text) noexcept {
  // As parse_numeral_utf8: the strict parser alone where it reads the text.
  // One result, built where the caller takes it: a copy of its 136 bytes
  // would cost more than the reading of a short numeral.
  number_result result;
  const parse_result strict = detail::parse_strictly(
      detail::utf8_codes{text.data(), text.data() + text.size()},
      number_where_stopped{text, result});
  if (strict) {
    result.value.whole = strict.value;
    result.ptr = text.data() + text.size();
  }
  return result;
}

number_result parse_number_prefix(const char* first, const char* last) noexcept {
  return detail::read_number_prefix(first, last, number_reader::mode::number);
}

}  // namespace korean_numeral
