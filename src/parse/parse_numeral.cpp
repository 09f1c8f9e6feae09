#include <array>
#include <cstddef>
#include <string_view>

#include "utf8/text_readers.h"
#include "korean_numeral.h"
#include "parse/parse_strictly.h"
#include "parse/tokens.h"

namespace korean_numeral {

namespace {

// By numeral_errc, to be read after "character N: ".
constexpr std::array<std::string_view, 24> reasons = {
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
    "write the form that goes before a counter",
    "the counter takes Sino numerals",
    "the counter takes native numerals",
    "the first is 첫",
    "it stands only before a counter",
    "a decimal point without digits after it",
    "more than 40 digits after the point",
    "a fraction without its numerator",
    "a fraction's denominator cannot be 0",
    "a sign without a number after it",
    "not a whole number",
};

static_assert(static_cast<std::size_t>(numeral_errc::not_whole) + 1 == reasons.size(),
              "a reason for each error");

}  // namespace

std::string_view describe(numeral_errc error) noexcept {
  const auto index = static_cast<std::size_t>(error);
  return index < reasons.size() ? reasons[index] : std::string_view("not a numeral");
}

parse_result parse_numeral(std::wstring_view text) noexcept {
  return detail::parse_strictly(detail::codes_of<detail::wide_view_text>{
      detail::wide_view_text{text.data(), text.data() + text.size()}});
}

parse_result parse_numeral_utf8(std::string_view text) noexcept {
  return detail::parse_strictly(detail::utf8_codes{text.data(), text.data() + text.size()});
}

prefix_result parse_numeral_prefix(const char* first, const char* last) noexcept {
  return detail::read_prefix(first, last);
}

}  // namespace korean_numeral
