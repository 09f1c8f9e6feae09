#include "integer_walk.h"
#include "korean_numeral.h"
#include "numeral_text.h"
#include "utf8_walk.h"
#include "utf8_walks.h"

namespace korean_numeral {
namespace detail {

double evaluate_utf8_decoded(std::string_view text) noexcept {
  return evaluate_text(utf8_decoded_text{text.data(), text.data() + text.size()});
}

double evaluate_utf8_reader(std::string_view text) noexcept {
  return evaluate_text(utf8_text{text.data(), text.data() + text.size()});
}

double evaluate_utf8_scalar(std::string_view text) noexcept {
  return evaluate_utf8(text.data(), text.data() + text.size(), scalar_syllables{});
}

}  // namespace detail

double evaluate_numeral(const wchar_t* text) noexcept {
  return detail::evaluate_text(detail::terminated_text{text});
}

double evaluate_numeral(std::wstring_view text) noexcept {
  return detail::evaluate_text(detail::wide_view_text{text.data(), text.data() + text.size()});
}

// The scalar walk, inlined: on every corpus the benchmark times it is the
// fastest (the AVX2 walk saves less than its call costs).
double evaluate_numeral_utf8(std::string_view text) noexcept {
  return detail::evaluate_utf8(text.data(), text.data() + text.size(), detail::scalar_syllables{});
}

}  // namespace korean_numeral
