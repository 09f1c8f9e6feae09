// The words around a numeral that make it a number of another kind: a
// sign, a decimal point, a fraction, the ordinal prefix. Read by the
// parser and written by the formatter from here.
#pragma once

#include <string_view>

namespace korean_numeral::detail {

inline constexpr std::string_view minus_word = "마이너스";
inline constexpr std::string_view plus_word = "플러스";
inline constexpr std::string_view point_word = "점";
// 삼분의 일: the denominator first, then the suffix 분 (a part of) and 의.
inline constexpr std::string_view fraction_word = "분의";
// 이와 삼분의 일: 와 after a vowel, 과 after a consonant.
inline constexpr std::string_view and_after_vowel = "와";
inline constexpr std::string_view and_after_consonant = "과";
// 제삼 장, 제1과.
inline constexpr std::string_view je_word = "제";

}  // namespace korean_numeral::detail
