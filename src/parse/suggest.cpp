// The better form of a number that is written wrongly, for the errors that
// have one: the formatter writes it from what was read.
#include <system_error>

#include "korean_numeral.h"

namespace korean_numeral {

std::to_chars_result suggest(char* first, char* last, const number_result& result) noexcept {
  // The value as read holds the counter in its own system's sense (원 after
  // 세, 개 after 삼): written as it is, it is the form to write, with the
  // native tail the text had where the form of one was wrong (백스물세 개).
  switch (result.error) {
    case numeral_errc::cardinal_before_counter:
    case numeral_errc::counter_takes_sino:
    case numeral_errc::counter_takes_native:
    case numeral_errc::first_ordinal:
      break;
    default:
      return {first, std::errc::invalid_argument};
  }
  const bool native = result.error == numeral_errc::cardinal_before_counter ||
                      result.error == numeral_errc::first_ordinal;
  return format_number(first, last, result.value,
                       native ? numeral_style::native : numeral_style::hangul);
}

}  // namespace korean_numeral
