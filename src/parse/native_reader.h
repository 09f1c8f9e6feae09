// Reading the native numerals 1 to 99 and the other words of a number
// (blanks, digits, signs) from UTF-8, for the reader of numbers in every
// form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "lexicon/native_words.h"
#include "lexicon/numeral_chars.h"
#include "utf8/utf8_decoder.h"

namespace korean_numeral::detail {

// Whether the bytes at [p, end) begin with `word`. The words are mostly
// of a syllable or two, and most tried do not match at their first: its
// three bytes are compared first, without a call.
inline bool starts_with(const char* p, const char* end, std::string_view word) noexcept {
  const std::size_t n = word.size();
  if (static_cast<std::size_t>(end - p) < n) {
    return false;
  }
  if (n >= 3) {
    return p[0] == word[0] && p[1] == word[1] && p[2] == word[2] &&
           (n == 3 || std::memcmp(p + 3, word.data() + 3, n - 3) == 0);
  }
  return std::memcmp(p, word.data(), n) == 0;
}

// The length of the blank (space, tab, U+3000) at p, or 0.
inline std::size_t blank_length(const char* p, const char* end) noexcept {
  if (p == end) {
    return 0;
  }
  if (*p == ' ' || *p == '\t') {
    return 1;
  }
  return starts_with(p, end, "\u3000") ? 3 : 0;
}

inline const char* skip_blanks(const char* p, const char* end) noexcept {
  for (std::size_t n = blank_length(p, end); n != 0; n = blank_length(p, end)) {
    p += n;
  }
  return p;
}

// A digit read from the text: its value, and its length in bytes (0 for
// none).
struct digit_read {
  std::uint8_t value = 0;
  std::size_t length = 0;
};

// An ASCII or fullwidth digit (U+FF10 to U+FF19, EF BC 90 to EF BC 99).
inline digit_read arabic_digit_at(const char* p, const char* end) noexcept {
  if (p != end && *p >= '0' && *p <= '9') {
    return {static_cast<std::uint8_t>(*p - '0'), 1};
  }
  if (end - p >= 3 && static_cast<unsigned char>(p[0]) == 0xEF &&
      static_cast<unsigned char>(p[1]) == 0xBC) {
    const auto third = static_cast<unsigned char>(p[2]);
    if (third >= 0x90 && third <= 0x99) {
      return {static_cast<std::uint8_t>(third - 0x90), 3};
    }
  }
  return {};
}

// A Sino digit as decimals spell them one by one: 영 or 공 for 0, 일 to 구.
inline digit_read sino_digit_at(const char* p, const char* end) noexcept {
  if (end - p < 3) {
    return {};
  }
  const decoded_char c = decode_utf8(p, end);
  if (c.value == zero_word) {
    return {0, 3};
  }
  for (std::size_t k = 0; k < digit_chars.size(); ++k) {
    if (digit_chars[k] == c.value) {
      return {static_cast<std::uint8_t>(k), 3};
    }
  }
  return {};
}

// Either kind of digit.
inline digit_read any_digit_at(const char* p, const char* end) noexcept {
  const digit_read arabic = arabic_digit_at(p, end);
  return arabic.length != 0 ? arabic : sino_digit_at(p, end);
}

// How the ones of a native numeral were written, which decides what may
// follow them.
enum class ones_form : std::uint8_t {
  none,         // no ones: the tens alone (열, 서른), or nothing read
  cardinal,     // 하나 둘 셋 넷: counting, never before a counter
  attributive,  // 한 두 세 네: before a counter, or alone
  both,         // 다섯 to 아홉, the same in both uses
  cheot,        // 첫: the first, before 째 and 번째 only
  seo_neo,      // 서 너: 3 and 4 before 돈 말 발 푼
  seok_neok,    // 석 넉: 3 and 4 before 냥 되 섬 자, and by usage others
};

// A native numeral read: 1 to 99.
struct native_read {
  const char* end = nullptr;  // null where none was read
  std::uint32_t value = 0;
  std::uint32_t tens = 0;  // 0 to 9
  std::uint32_t ones = 0;  // 0 to 9
  ones_form ones_written = ones_form::none;
  bool sumu = false;    // 스무: 20 before a counter or 째, nothing after it
  bool seumul = false;  // 스물 alone: 20 counted, never before a counter
  const char* ones_at = nullptr;  // where the ones began
};

namespace native_detail {

struct ones_word {
  std::string_view text;
  std::uint8_t value;
  ones_form form;
};

// Every way the ones are written.
inline constexpr ones_word ones_words[] = {
    {native_ones[1].cardinal, 1, ones_form::cardinal},
    {native_ones[1].attributive, 1, ones_form::attributive},
    {native_ones[1].ordinal_alone, 1, ones_form::cheot},
    {native_ones[2].cardinal, 2, ones_form::cardinal},
    {native_ones[2].attributive, 2, ones_form::attributive},
    {native_ones[3].cardinal, 3, ones_form::cardinal},
    {native_ones[3].attributive, 3, ones_form::attributive},
    {three_seo, 3, ones_form::seo_neo},
    {three_seok, 3, ones_form::seok_neok},
    {native_ones[4].cardinal, 4, ones_form::cardinal},
    {native_ones[4].attributive, 4, ones_form::attributive},
    {four_neo, 4, ones_form::seo_neo},
    {four_neok, 4, ones_form::seok_neok},
    {native_ones[5].cardinal, 5, ones_form::both},
    {native_ones[6].cardinal, 6, ones_form::both},
    {native_ones[7].cardinal, 7, ones_form::both},
    {native_ones[8].cardinal, 8, ones_form::both},
    {native_ones[9].cardinal, 9, ones_form::both},
};

// The ones word at p, the longest that matches.
inline const ones_word* ones_at(const char* p, const char* end) noexcept {
  const ones_word* found = nullptr;
  for (const ones_word& w : ones_words) {
    if ((found == nullptr || w.text.size() > found->text.size()) && starts_with(p, end, w.text)) {
      found = &w;
    }
  }
  return found;
}

}  // namespace native_detail

// The native numeral at p: tens (열 스물 스무 서른 … 아흔), ones (하나 … 아홉,
// 한 두 세 네, 첫, 서 석 너 넉) or tens and ones, the ones solid after the
// tens or after blanks (아흔 두). 첫 only alone; nothing after 스무.
inline native_read read_native(const char* p, const char* end) noexcept {
  native_read r;
  if (end - p < 3 || !native_starts.has(decode_utf8(p, end).value)) {
    return r;
  }
  const char* q = p;
  for (std::uint32_t t = 1; t < native_tens.size(); ++t) {
    if (starts_with(q, end, native_tens[t].cardinal)) {
      r.tens = t;
      q += native_tens[t].cardinal.size();
      r.seumul = t == 2;
      break;
    }
    if (native_tens[t].attributive != native_tens[t].cardinal &&
        starts_with(q, end, native_tens[t].attributive)) {
      r.tens = t;
      r.sumu = true;
      r.value = 10 * t;
      r.end = q + native_tens[t].attributive.size();
      return r;
    }
  }
  if (r.tens != 0) {
    r.value = 10 * r.tens;
    r.end = q;
    // The ones after the tens, solid or after blanks.
    const char* at = skip_blanks(q, end);
    const native_detail::ones_word* w = native_detail::ones_at(at, end);
    if (w != nullptr && w->form != ones_form::cheot) {
      r.seumul = false;
      r.ones = w->value;
      r.ones_written = w->form;
      r.ones_at = at;
      r.value += w->value;
      r.end = at + w->text.size();
    }
    return r;
  }
  const native_detail::ones_word* w = native_detail::ones_at(q, end);
  if (w != nullptr) {
    r.ones = w->value;
    r.ones_written = w->form;
    r.ones_at = q;
    r.value = w->value;
    r.end = q + w->text.size();
  }
  return r;
}

}  // namespace korean_numeral::detail
