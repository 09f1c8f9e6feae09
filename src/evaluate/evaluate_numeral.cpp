#include "evaluate/integer_walk.h"
#include "korean_numeral.h"
#include "utf8/text_readers.h"
#include "evaluate/pair_walk.h"
#include "evaluate/utf8_walk.h"

namespace korean_numeral {

double evaluate_numeral(const wchar_t* text) noexcept {
  return detail::evaluate_text(detail::terminated_text{text});
}

double evaluate_numeral(std::wstring_view text) noexcept {
  return detail::evaluate_text(detail::wide_view_text{text.data(), text.data() + text.size()});
}

// The paired walk, inlined: for a short numeral the call costs as much as
// the walk.
double evaluate_numeral_utf8(std::string_view text) noexcept {
  return detail::paired_walk(text.data(), text.data() + text.size());
}

}  // namespace korean_numeral
