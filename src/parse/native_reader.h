// Reading the native numerals 1 to 99 and the other words of a number
// (blanks, digits, signs) from UTF-8, for the reader of numbers in every
// form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "lexicon/compile_time_failure.h"
#include "lexicon/native_words.h"
#include "lexicon/numeral_chars.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"
#include "utf8/utf8_decoder.h"

namespace korean_numeral::detail {

// Whether the bytes at [p, end) begin with `word`. The words are of a
// few syllables, and most tried do not match at their first byte: they
// are compared in line, byte by byte, without a call.
inline bool starts_with(const char* p, const char* end, std::string_view word) noexcept {
  const std::size_t n = word.size();
  if (static_cast<std::size_t>(end - p) < n) {
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] != word[i]) {
      return false;
    }
  }
  return true;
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

// What a native word is to the reader.
enum class word_kind : std::uint8_t {
  ones,
  tens,             // 열 스물 서른 ... 아흔
  tens_attributive, // 스무, where it differs from the cardinal
};

// A native word of one or two syllables, found by its first: the bytes of
// its second (three_bytes; 0 for none), what it is, its value (the tens'
// by ten) and, for the ones, their form.
struct indexed_word {
  std::uint32_t second = 0;
  word_kind kind = word_kind::ones;
  std::uint8_t value = 0;
  ones_form form = ones_form::none;
  std::uint8_t bytes = 0;
};

// The words that begin with one syllable: the tens first, then the ones,
// longer before shorter, as the reader tries them.
struct indexed_syllable {
  std::uint32_t first = 0;  // the syllable's bytes; count is 0 where no syllable is
  std::uint8_t count = 0;
  std::array<indexed_word, 3> words{};
};

constexpr std::uint32_t syllable_bytes_at(std::string_view word, std::size_t at) noexcept {
  return three_bytes(static_cast<unsigned char>(word[at]), static_cast<unsigned char>(word[at + 1]),
                     static_cast<unsigned char>(word[at + 2]));
}

// A perfect hash of the first syllables of the native words: slot(v) =
// (v x multiplier mod 2^32) >> 26, the multiplier the first from a fixed
// start that sends every first syllable to a slot of its own (the table
// fails to compile where none of the tries does). The bytes v at a place
// begin a native word only where the slot's `first` equals v: equal bytes
// are that syllable, and a syllable's bytes are found in its own slot.
class native_word_table {
 public:
  static constexpr int slot_bits = 6;
  static constexpr std::size_t slots = std::size_t{1} << slot_bits;

  constexpr native_word_table() {
    word_list words;
    for (std::uint32_t t = 1; t < native_tens.size(); ++t) {
      words.add(native_tens[t].cardinal, word_kind::tens, t, ones_form::none);
      if (native_tens[t].attributive != native_tens[t].cardinal) {
        words.add(native_tens[t].attributive, word_kind::tens_attributive, t, ones_form::none);
      }
    }
    for (const std::size_t size : {std::size_t{6}, std::size_t{3}}) {
      for (const ones_word& w : ones_words) {
        if (w.text.size() == size) {
          words.add(w.text, word_kind::ones, w.value, w.form);
        }
      }
    }
    multiplier_ = 0x9E3779B1;
    while (!separates(words)) {
      multiplier_ += 2;
      if (multiplier_ > 0x9E3779B1 + 2 * 100000) {
        compile_time_failure("no multiplier sends the native first syllables apart");
      }
    }
    for (std::size_t i = 0; i < words.count; ++i) {
      indexed_syllable& s = slots_[slot(words.firsts[i])];
      if (s.count == s.words.size()) {
        compile_time_failure("more native words begin with one syllable than a slot holds");
      }
      s.first = words.firsts[i];
      s.words[s.count++] = words.words[i];
    }
  }

  // Every slot; `count` is 0 in a slot no first syllable has.
  [[nodiscard]] constexpr const std::array<indexed_syllable, slots>& syllables() const noexcept {
    return slots_;
  }

  [[nodiscard]] constexpr std::size_t slot(std::uint32_t v) const noexcept {
    return static_cast<std::uint32_t>(v * multiplier_) >> (32 - slot_bits);
  }

  // The slot of the first syllable of the bytes `v` (three_bytes), or null
  // where no native word begins with it.
  [[nodiscard]] constexpr const indexed_syllable* syllable(std::uint32_t v) const noexcept {
    const indexed_syllable& s = slots_[slot(v)];
    return s.first == v ? &s : nullptr;
  }

  // The first word of `s` in its order whose second syllable, if it has
  // one, has the bytes `second` (0 for none), of the ones alone where
  // `ones_only`; null for none.
  [[nodiscard]] static constexpr const indexed_word* word(const indexed_syllable& s,
                                                          std::uint32_t second,
                                                          bool ones_only) noexcept {
    for (std::size_t k = 0; k < s.count; ++k) {
      const indexed_word& w = s.words[k];
      if ((!ones_only || w.kind == word_kind::ones) && (w.second == 0 || w.second == second)) {
        return &w;
      }
    }
    return nullptr;
  }

  // The first word at [p, end) in its syllable's order, of the ones alone
  // where `ones_only`; null for none.
  [[nodiscard]] const indexed_word* find(const char* p, const char* end,
                                         bool ones_only) const noexcept {
    const std::ptrdiff_t left = end - p;
    if (left < 3) {
      return nullptr;
    }
    const indexed_syllable* const s =
        syllable(left > 3 ? leading_three_bytes(p) : three_bytes_at(p));
    if (s == nullptr) {
      return nullptr;
    }
    return word(*s, second_syllable_at(p, left), ones_only);
  }

  // The bytes of the syllable after the one at p, `left` bytes before the
  // end: 0 where the text has no three bytes more.
  [[gnu::always_inline]] static std::uint32_t second_syllable_at(const char* p,
                                                                 std::ptrdiff_t left) noexcept {
    return left > 6 ? leading_three_bytes(p + 3) : left == 6 ? three_bytes_at(p + 3) : 0;
  }

 private:
  // The words in the order they are tried, each with its first syllable.
  struct word_list {
    std::array<indexed_word, 32> words{};
    std::array<std::uint32_t, 32> firsts{};
    std::size_t count = 0;

    constexpr void add(std::string_view text, word_kind kind, std::uint32_t value,
                       ones_form form) {
      if ((text.size() != 3 && text.size() != 6) || count == words.size()) {
        compile_time_failure("a native word of other than one or two syllables, or too many");
      }
      firsts[count] = syllable_bytes_at(text, 0);
      words[count++] = indexed_word{text.size() == 6 ? syllable_bytes_at(text, 3) : 0, kind,
                                    static_cast<std::uint8_t>(value), form,
                                    static_cast<std::uint8_t>(text.size())};
    }
  };

  [[nodiscard]] constexpr bool separates(const word_list& words) const noexcept {
    std::array<std::uint32_t, slots> owner{};
    for (std::size_t i = 0; i < words.count; ++i) {
      std::uint32_t& o = owner[slot(words.firsts[i])];
      if (o != 0 && o != words.firsts[i]) {
        return false;
      }
      o = words.firsts[i];
    }
    return true;
  }

  std::uint32_t multiplier_ = 0;
  std::array<indexed_syllable, slots> slots_{};
};

inline constexpr native_word_table native_words_by_first_syllable;

}  // namespace native_detail

// The native numeral at p: tens (열 스물 스무 서른 … 아흔), ones (하나 … 아홉,
// 한 두 세 네, 첫, 서 석 너 넉) or tens and ones, the ones solid after the
// tens or after blanks (아흔 두). 첫 only alone; nothing after 스무. Where
// one syllable begins a word of tens and one of ones (서른 and 서, 여든 and
// 여섯), the tens are read first.
inline native_read read_native(const char* p, const char* end) noexcept {
  native_read r;
  const native_detail::native_word_table& words = native_detail::native_words_by_first_syllable;
  const native_detail::indexed_word* w = words.find(p, end, false);
  if (w == nullptr) {
    return r;
  }
  if (w->kind == native_detail::word_kind::ones) {
    r.ones = w->value;
    r.ones_written = w->form;
    r.ones_at = p;
    r.value = w->value;
    r.end = p + w->bytes;
    return r;
  }
  r.tens = w->value;
  r.value = 10U * w->value;
  r.end = p + w->bytes;
  if (w->kind == native_detail::word_kind::tens_attributive) {
    r.sumu = true;
    return r;
  }
  r.seumul = w->value == 2;
  // The ones after the tens, solid or after blanks.
  const char* at = skip_blanks(r.end, end);
  const native_detail::indexed_word* ones = words.find(at, end, true);
  if (ones != nullptr && ones->form != ones_form::cheot) {
    r.seumul = false;
    r.ones = ones->value;
    r.ones_written = ones->form;
    r.ones_at = at;
    r.value += ones->value;
    r.end = at + ones->bytes;
  }
  return r;
}

}  // namespace korean_numeral::detail
