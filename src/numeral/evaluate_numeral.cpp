#include <cstdint>

#include "exact_walk.h"
#include "integer_walk.h"
#include "korean_numeral.h"
#include "numeral_text.h"

namespace korean_numeral {
namespace {

template <typename Text>
double evaluate(Text text) noexcept {
  const std::uint64_t value = detail::evaluate_below_exact_limit(text);
  if (value < detail::exact_limit) [[likely]] {
    return static_cast<double>(value);
  }
  return detail::evaluate_exactly(text);
}

}  // namespace

double evaluate_numeral(const wchar_t* text) noexcept {
  return evaluate(detail::terminated_text{text});
}

double evaluate_numeral(std::wstring_view text) noexcept {
  return evaluate(detail::wide_view_text{text.data(), text.data() + text.size()});
}

double evaluate_numeral_utf8(std::string_view text) noexcept {
  return evaluate(detail::utf8_text{text.data(), text.data() + text.size()});
}

}  // namespace korean_numeral
