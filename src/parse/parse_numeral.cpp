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
constexpr std::array<std::string_view, 12> reasons = {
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
};

static_assert(static_cast<std::size_t>(numeral_errc::too_large) + 1 == reasons.size(),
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
