// to_string and operator<<, alone in their file: they need the C++
// runtime library, which nothing else in arith/ does, so a program that
// calls only the rest never links them.
#include <ostream>
#include <string>

#include "korean_numeral.h"

namespace korean_numeral {

std::string to_string(whole_number value) {
  std::string text(max_decimal_digits, '\0');
  const std::to_chars_result result = to_chars(text.data(), text.data() + text.size(), value);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return text;
}

std::ostream& operator<<(std::ostream& out, whole_number value) {
  char digits[max_decimal_digits];
  const std::to_chars_result result = to_chars(digits, digits + max_decimal_digits, value);
  return out.write(digits, result.ptr - digits);
}

}  // namespace korean_numeral
