// Fuzzes the evaluator with arbitrary wchar_t texts, negative values and
// values outside the Basic Multilingual Plane included. A text is allocated
// at exactly its length, so that reading past it is caught.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "double_walk.h"
#include "fuzz_check.h"
#include "korean_numeral.h"
#include "numeral_text.h"

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::max_numeral_chars;

std::unique_ptr<wchar_t[]> text_of(const wchar_t* elements, std::size_t count) {
  auto text = std::make_unique<wchar_t[]>(count);
  std::copy(elements, elements + count, text.get());
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wchar_t elements[max_numeral_chars + 1] = {};
  std::size_t count = 0;
  if (size > 0 && data[0] % 2 == 1) {
    // Each further byte picks a character that matters to a numeral, so that
    // most inputs are numerals, as a raw wchar_t seldom is.
    static constexpr std::wstring_view alphabet = L"공일이삼사오육칠팔구N십백천만억조경해하나x";
    count = std::min(size - 1, max_numeral_chars);
    for (std::size_t i = 0; i < count; ++i) {
      elements[i] = alphabet[data[i + 1] % alphabet.size()];
    }
  } else {
    count = std::min(size / sizeof(wchar_t), max_numeral_chars);
    std::memcpy(elements, data, count * sizeof(wchar_t));
  }

  // A text needs a NUL unless it is max_numeral_chars long; add one only
  // where it has none.
  const wchar_t* const nul = std::find(elements, elements + count, L'\0');
  const std::size_t length =
      nul < elements + count || count == max_numeral_chars ? count : count + 1;
  const auto text = text_of(elements, length);

  const double value = evaluate_numeral(text.get());
  // The fast walk agrees with the walk that follows the definition to the
  // letter, in double arithmetic.
  FUZZ_CHECK(value == korean_numeral::detail::evaluate_in_doubles(
                          korean_numeral::detail::terminated_text{text.get()}));
  FUZZ_CHECK(std::isfinite(value));
  FUZZ_CHECK(value >= 0);
  FUZZ_CHECK(value == std::floor(value));

  // The exact walk agrees wherever doubles are exact.
  const korean_numeral::whole_number exact =
      korean_numeral::evaluate_numeral_exact(std::wstring_view(text.get(), length));
  if (value < 0x1p53) {
    FUZZ_CHECK(exact == korean_numeral::whole_number(static_cast<std::uint64_t>(value)));
    FUZZ_CHECK(exact.to_double() == value);
  }

  // What follows the NUL changes nothing.
  if (nul < elements + count) {
    const auto text_end = static_cast<std::size_t>(nul - elements);
    wchar_t extended[max_numeral_chars];
    std::fill(std::copy(elements, elements + text_end + 1, extended), std::end(extended), L'만');
    FUZZ_CHECK(evaluate_numeral(extended) == value);
  }
  return 0;
}
