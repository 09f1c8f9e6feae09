#include "exact_walk.h"
#include "korean_numeral.h"
#include "numeral_text.h"

namespace korean_numeral {

whole_number evaluate_numeral_exact(std::wstring_view text) noexcept {
  return detail::evaluate_text_exactly(
      detail::wide_view_text{text.data(), text.data() + text.size()});
}

whole_number evaluate_numeral_exact_utf8(std::string_view text) noexcept {
  return detail::evaluate_text_exactly(detail::utf8_text{text.data(), text.data() + text.size()});
}

}  // namespace korean_numeral
