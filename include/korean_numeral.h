// Evaluates Korean numerals written in Sino-Korean number syllables (Hangul),
// such as 만이천삼백십, to their value (12310).
#pragma once

#include <cstddef>
#include <string_view>

namespace korean_numeral {

// The evaluator examines at most this many characters of a text; anything
// beyond them is ignored.
inline constexpr std::size_t max_numeral_chars = 200;

// Every function below walks its text once, examining at most
// max_numeral_chars characters, and skips characters that are not part of a
// numeral, so every text has a value: a non-negative whole number. Equal
// texts give equal values, whichever function reads them. None allocates.

// The value of the NUL-terminated wide text `text`, whose NUL must lie within
// its first max_numeral_chars elements unless it is at least that long.
//   evaluate_numeral(L"만이천삼백십") == 12310.0
double evaluate_numeral(const wchar_t* text) noexcept;

// The value of the wide text `text`, which ends at its end or at a NUL.
//   evaluate_numeral(std::wstring_view(L"삼십사", 2)) == 30.0
double evaluate_numeral(std::wstring_view text) noexcept;

// The value of the UTF-8 text `text`, which ends at its end or at a NUL;
// positions are counted in characters. Ill-formed bytes are skipped like
// any other character that is not part of a numeral.
//   evaluate_numeral_utf8("만이천삼백십") == 12310.0
double evaluate_numeral_utf8(std::string_view text) noexcept;

}  // namespace korean_numeral
