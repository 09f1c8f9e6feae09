// format_numeral's and format_number's std::string forms, alone in their
// file: everything else in the formatter runs without the C++ runtime
// library, and a program that calls only the rest never links this. Each
// writes into a buffer on the stack, with room for the longest text and
// the writers' slack, and makes the string once, of the text's length: a
// short numeral stays in the string's own buffer and allocates nothing.
#include <array>
#include <stdexcept>
#include <string>

#include "format/numerals.h"
#include "korean_numeral.h"

namespace korean_numeral {

std::string format_numeral(whole_number value, numeral_style style) {
  // Not zero-filled: the string takes only what was written.
  std::array<char, max_formatted_bytes + detail::numeral_slack> text;
  const std::to_chars_result result =
      format_numeral(text.data(), text.data() + text.size(), value, style);
  if (result.ec == std::errc::argument_out_of_domain) {
    throw std::out_of_range("korean_numeral::format_numeral: the value is 10^24 or more");
  }
  if (result.ec == std::errc::invalid_argument) {
    throw std::invalid_argument("korean_numeral::format_numeral: no such numeral_style");
  }
  return {text.data(), result.ptr};
}

std::string format_number(const numeral_value& value, numeral_style style) {
  std::array<char, max_number_bytes + detail::numeral_slack> text;
  const std::to_chars_result result =
      format_number(text.data(), text.data() + text.size(), value, style);
  if (result.ec == std::errc::argument_out_of_domain) {
    throw std::out_of_range("korean_numeral::format_number: no number has this value");
  }
  if (result.ec == std::errc::invalid_argument) {
    throw std::invalid_argument("korean_numeral::format_number: no such numeral_style");
  }
  return {text.data(), result.ptr};
}

}  // namespace korean_numeral
