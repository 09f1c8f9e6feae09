// Numbers in running text: where each stands, what it is, and whether it is
// spoken (Hangul words, which writing with digits converts) or written
// (digits, which spelling out converts). A word is taken for a number only
// on a cue that an ordinary word does not give (a counter of the right
// system, digits, a well-formed numeral of three syllables or more, a
// decimal point, a fraction, a sign); a doubtful reading leaves the text
// as it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "korean_numeral.h"
#include "lexicon/counters.h"
#include "lexicon/native_words.h"
#include "lexicon/number_words.h"
#include "lexicon/numeral_chars.h"
#include "lexicon/syllable_set.h"
#include "parse/native_reader.h"
#include "scan/units.h"
#include "utf8/utf8_decoder.h"

namespace korean_numeral::detail {

// A character that belongs to a word: a number next to one is part of
// that word, not a number (A4, 사과, COVID-19).
constexpr bool is_word_character(char32_t c) noexcept {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) ||
         (c >= 0x3130 && c <= 0x318F) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
         (c >= 0xFF41 && c <= 0xFF5A) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The particles (조사) and endings that attach to a number without a space
// (세 개를, 2024년에, 3개씩, 스물다섯이다), in an order where a longer one
// of a start comes first.
inline constexpr std::string_view particles[] = {
    "입니다", "이에요", "이었다", "이야", "예요", "였다", "이다", "에서", "에게", "에는", "에도", "에서는", "까지", "부터", "으로", "이라", "이나", "이며",
    "이고", "이요", "짜리", "동안", "마다", "처럼", "보다",
    "밖에", "가량", "이", "가", "을", "를", "은", "는", "에", "의", "도", "만", "과", "와",
    "로", "씩", "쯤", "께", "간", "뿐", "나", "라", "요", "여", "경", "째", "엔"};

// The syllables a spoken number may begin with: the Sino digits and
// units, the native words' first syllables, and 제, 마이너스, 플러스, 영하,
// 유월, 시월. A word that begins otherwise is passed over at once.
constexpr syllable_set make_number_starts() noexcept {
  syllable_set set;
  for (const std::u32string_view chars : {digit_chars, small_unit_chars, large_unit_chars}) {
    for (const char32_t c : chars) {
      set.add(c);
    }
  }
  set.add(zero_word);
  set.add_all(native_starts);
  for (const std::string_view w : {je_word, minus_word, plus_word, six_before_month,
                                   ten_before_month}) {
    set.add_syllables(w, true);
  }
  return set;
}

// The syllables that may follow a number's first syllable within its word:
// more of a numeral, a counter's or a particle's first syllable, 점, 분의,
// 와 and 과, 째. A word whose second syllable is none of them is no number.
constexpr syllable_set make_number_continuations() noexcept {
  syllable_set set = make_number_starts();
  for (const native_one_forms& f : native_ones) {
    for (const std::string_view w : {f.cardinal, f.attributive, f.ordinal_alone, f.ordinal_after_tens}) {
      set.add_syllables(w, false);
    }
  }
  for (const native_ten_forms& f : native_tens) {
    set.add_syllables(f.cardinal, false);
    set.add_syllables(f.attributive, false);
  }
  for (const counter_entry& c : counters) {
    set.add_syllables(c.word, true);
  }
  for (const std::string_view w : particles) {
    set.add_syllables(w, true);
  }
  for (const std::string_view w : {minus_word, plus_word, point_word, fraction_word, and_after_vowel,
                                   and_after_consonant, ordinal_suffix, native_ones[1].cardinal,
                                   std::string_view("에")}) {
    set.add_syllables(w, false);
  }
  return set;
}

// Every syllable a number's first word can hold: a number ends its word or
// is followed by particles, so a word with any other syllable is none.
constexpr syllable_set make_number_alphabet() noexcept {
  syllable_set set = make_number_continuations();
  for (const counter_entry& c : counters) {
    set.add_syllables(c.word, false);
  }
  for (const std::string_view w : particles) {
    set.add_syllables(w, false);
  }
  set.add_syllables("영하", false);
  set.add_syllables("월", false);
  return set;
}

inline constexpr syllable_set number_starts = make_number_starts();
inline constexpr syllable_set number_alphabet = make_number_alphabet();
inline constexpr syllable_set number_continuations = make_number_continuations();

// A number found, as the scanner keeps it.
struct text_part {
  const char* start = nullptr;
  const char* end = nullptr;  // the number's own text, without a particle after it
  numeral_value value;
  found_kind kind = found_kind::cardinal;
  bool spoken = false;
  const unit_entry* unit = nullptr;  // a written measure's, percent's or currency's symbol
  bool below_zero = false;           // 영하 오 도, -3℃
  bool clock = false;                // 14:05: value.whole the hour, minute below
  std::uint32_t minute = 0;
  std::uint32_t second = 0;
  bool has_second = false;
  bool digit_string = false;  // 010-1234-5678, 공일공 일이삼사 오육칠팔: the digits in the text
};

// The counters by what a number with them is, and which the scanner takes
// after a single spoken syllable (이 번 is "this time", 이 점 "this point":
// only the counters below make one syllable a number).
struct counter_class {
  std::string_view word;
  found_kind kind;
  bool after_one_syllable;
  std::string_view symbol = {};  // written for it by digits, where it has one
};

inline constexpr counter_class counter_classes[] = {
    {"년", found_kind::date, true},          {"월", found_kind::date, true},
    {"일", found_kind::date, true},          {"시", found_kind::time, true},
    {"분", found_kind::time, true},          {"초", found_kind::time, true},
    {"원", found_kind::money, true},         {"달러", found_kind::money, true},
    {"유로", found_kind::money, true},       {"엔", found_kind::money, false},
    {"위안", found_kind::money, true},       {"파운드", found_kind::money, true},
    {"센트", found_kind::money, true},       {"퍼센트", found_kind::measure, true, "%"},
    {"프로", found_kind::measure, true, "%"}, {"킬로미터", found_kind::measure, true, "km"},
    {"미터", found_kind::measure, true, "m"}, {"센티미터", found_kind::measure, true, "cm"},
    {"밀리미터", found_kind::measure, true, "mm"}, {"킬로그램", found_kind::measure, true, "kg"},
    {"그램", found_kind::measure, true, "g"}, {"밀리그램", found_kind::measure, true, "mg"},
    {"톤", found_kind::measure, true, "t"},   {"리터", found_kind::measure, true, "L"},
    {"밀리리터", found_kind::measure, true, "mL"}, {"도", found_kind::measure, false},
    {"평", found_kind::measure, true},       {"번째", found_kind::ordinal, true},
    {"개", found_kind::quantity, true},      {"명", found_kind::quantity, true},
    {"마리", found_kind::quantity, true},    {"살", found_kind::quantity, true},
    {"시간", found_kind::quantity, true},    {"번", found_kind::quantity, true},
    {"권", found_kind::quantity, true},      {"병", found_kind::quantity, true},
    {"잔", found_kind::quantity, true},      {"그루", found_kind::quantity, true},
    {"송이", found_kind::quantity, true},    {"켤레", found_kind::quantity, true},
    {"자루", found_kind::quantity, true},    {"그릇", found_kind::quantity, true},
    {"곡", found_kind::quantity, true},      {"가지", found_kind::quantity, true},
    {"개년", found_kind::quantity, true},    {"개월", found_kind::quantity, true},
    {"세", found_kind::quantity, true},      {"세기", found_kind::quantity, true},
    {"년대", found_kind::date, true},        {"주년", found_kind::quantity, true},
    {"층", found_kind::quantity, true},      {"호", found_kind::quantity, true},
    {"학년", found_kind::quantity, true},    {"회", found_kind::quantity, true},
    {"교시", found_kind::quantity, true},    {"박", found_kind::quantity, true},
    {"개국", found_kind::quantity, true},    {"차례", found_kind::quantity, true},
    {"사람", found_kind::quantity, true},    {"장", found_kind::quantity, false},
    {"대", found_kind::quantity, false},     {"척", found_kind::quantity, false},
    {"건", found_kind::quantity, false},     {"군데", found_kind::quantity, false},
    {"쪽", found_kind::quantity, false},     {"페이지", found_kind::quantity, false},
    {"주일", found_kind::quantity, false},   {"급", found_kind::quantity, false},
    {"과", found_kind::quantity, false},     {"편", found_kind::quantity, false},
    {"항", found_kind::quantity, false},     {"조", found_kind::quantity, false},
    {"인분", found_kind::quantity, false},   {"사단", found_kind::quantity, false},
    {"대대", found_kind::quantity, false},   {"돌", found_kind::quantity, false},
    {"돈", found_kind::quantity, false},     {"말", found_kind::quantity, false},
    {"발", found_kind::quantity, false},     {"푼", found_kind::quantity, false},
    {"냥", found_kind::quantity, false},     {"되", found_kind::quantity, false},
    {"섬", found_kind::quantity, false},     {"자", found_kind::quantity, false},
};

// The class of a counter; none for the counters a spoken number in text is
// not taken with at all (손, 배, 해, 달, 점, 주, 차, 위, 등, 인 …: everyday
// nouns more often than counters). 돈, 말, 발, 푼, 냥, 되, 섬 and 자 are
// taken only after 서, 석 and 넉, which stand before nothing else.
using counter_class_table = std::array<std::uint8_t, counters.size()>;

constexpr counter_class_table make_counter_class_index() noexcept {
  constexpr std::uint8_t none = 0xFF;
  counter_class_table index{};
  for (std::size_t i = 0; i < counters.size(); ++i) {
    index[i] = none;
    for (std::size_t k = 0; k < std::size(counter_classes); ++k) {
      if (counter_classes[k].word == counters[i].word) {
        index[i] = static_cast<std::uint8_t>(k);
      }
    }
  }
  return index;
}

inline constexpr counter_class_table counter_class_index = make_counter_class_index();

constexpr const counter_class* class_of(counter_id counter) noexcept {
  if (counter == no_counter || counter > counters.size()) {
    return nullptr;
  }
  const std::uint8_t k = counter_class_index[counter - 1];
  return k < std::size(counter_classes) ? &counter_classes[k] : nullptr;
}

}  // namespace korean_numeral::detail
