// Evaluates Korean numerals written in Sino-Korean number syllables (Hangul),
// such as 만이천삼백십, to their value (12310).
#pragma once

#include <cstddef>

namespace korean_numeral {

// The evaluator examines at most this many characters of a text; anything
// beyond them is ignored.
inline constexpr std::size_t max_numeral_chars = 200;

// Returns the value of the NUL-terminated numeral `text`, whose NUL must lie
// within its first max_numeral_chars elements (or which must be at least that
// long). Characters that are not part of a numeral are skipped, so every text
// has a value: a non-negative whole number.
//   evaluate_numeral(L"만이천삼백십") == 12310.0
double evaluate_numeral(const wchar_t* text) noexcept;

}  // namespace korean_numeral
