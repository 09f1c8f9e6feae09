// format_numeral's and format_number's std::string forms, alone in their
// file: everything else in the formatter runs without the C++ runtime
// library, and a program that calls only the rest never links this.
#include <stdexcept>
#include <string>

#include "korean_numeral.h"

namespace korean_numeral {

std::string format_numeral(whole_number value, numeral_style style) {
  std::string text(max_formatted_bytes, '\0');
  const std::to_chars_result result =
      format_numeral(text.data(), text.data() + text.size(), value, style);
  if (result.ec == std::errc::argument_out_of_domain) {
    throw std::out_of_range("korean_numeral::format_numeral: the value is 10^24 or more");
  }
  if (result.ec == std::errc::invalid_argument) {
    throw std::invalid_argument("korean_numeral::format_numeral: no such numeral_style");
  }
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return text;
}

std::string format_number(const numeral_value& value, numeral_style style) {
  std::string text(max_number_bytes, '\0');
  const std::to_chars_result result =
      format_number(text.data(), text.data() + text.size(), value, style);
  if (result.ec == std::errc::argument_out_of_domain) {
    throw std::out_of_range("korean_numeral::format_number: no number has this value");
  }
  if (result.ec == std::errc::invalid_argument) {
    throw std::invalid_argument("korean_numeral::format_number: no such numeral_style");
  }
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return text;
}

}  // namespace korean_numeral
