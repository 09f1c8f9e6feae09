// The numbers in every form that the every-form benchmark reads and writes,
// made from fixed seeds: native and mixed numerals with the Sino spellings
// of the same values, counters and ordinals, and the values es-hangul's
// benchmark draws too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "korean_numeral.h"

namespace korean_numeral::bench {

// The native numeral for 1 to 99 (스물다섯), written from the lexicon's
// words rather than by the formatter, so that the parser's benchmark
// stands apart from the formatter's styles.
std::string native_cardinal(unsigned value);
// Before a counter: 세, 스무, 스물한.
std::string native_attributive(unsigned value);
// With the suffix 째: 첫째, 둘째, 열두째, 스무째.
std::string native_ordinal(unsigned value);

// `value` (100 or more, its last two digits not both 0) with the hundreds
// and up in Sino and the last two digits native: 백스물셋, 만아흔아홉.
std::string mixed_numeral(std::uint64_t value);

// The number of characters of the UTF-8 text `text`.
std::size_t char_count(const std::string& text);

// A text to parse and the value and counter it must give.
struct number_text {
  std::string text;
  std::uint64_t value;
  counter_id counter;
};

struct number_corpus {
  std::string name;
  std::vector<number_text> texts;
};

// Numerals to compare per character: native ones 1 to 99 and mixed ones,
// each beside the Sino spellings of the same values.
std::vector<number_corpus> numeral_corpora(std::size_t count);

// Counters and ordinals, a corpus for each form: 세 개, 스무 살, 첫 번째,
// 열두째, 제삼 장, 삼 층, 3개.
std::vector<number_corpus> counter_corpora(std::size_t count);

// What the formatter is asked to write: a style, and a counter, which
// takes format_number rather than format_numeral.
struct format_form {
  numeral_style style;
  counter_id counter = no_counter;

  // Writes `value` at [first, last), as the formatter does.
  std::to_chars_result write(char* first, char* last, whole_number value) const noexcept;
  // The same through the formatter's std::string functions.
  [[nodiscard]] std::string text(whole_number value) const;
};

// The generator es-hangul's benchmark copies (bench/es-hangul/values.js):
// 32-bit draws that JavaScript makes as exactly, so that both sides format
// the same values.
class shared_random {
 public:
  explicit shared_random(std::uint32_t seed) noexcept : state_(seed) {}

  std::uint32_t next() noexcept {
    state_ += 0x6D2B79F5U;
    std::uint32_t t = (state_ ^ (state_ >> 15)) * (state_ | 1U);
    t = (t + (t ^ (t >> 7)) * (t | 61U)) ^ t;
    return t ^ (t >> 14);
  }

 private:
  std::uint32_t state_;
};

// The seeds of the two sets of values es-hangul's benchmark formats.
inline constexpr std::uint32_t small_values_seed = 99;
inline constexpr std::uint32_t wide_values_seed = 53;

// `count` values from 1 to 99, each as likely.
std::vector<std::uint64_t> small_values(std::size_t count);
// `count` values below 2^53 of 1 to 53 binary digits, each width as
// likely, so that short numerals and long ones are as common.
std::vector<std::uint64_t> wide_values(std::size_t count);

}  // namespace korean_numeral::bench
