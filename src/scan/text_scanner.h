// Numbers in running text: where each stands, what it is, and whether it is
// spoken (Hangul words, which writing with digits converts) or written
// (digits, which spelling out converts). A word is taken for a number only
// on a cue that an ordinary word does not give (a counter of the right
// system, digits, a well-formed numeral of three syllables or more, a
// decimal point, a fraction, a sign); a doubtful reading leaves the text
// as it is.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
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

// is_word_character of each ASCII character, by one lookup.
constexpr std::array<bool, 128> make_ascii_word_characters() noexcept {
  std::array<bool, 128> table{};
  for (char32_t c = 0; c < 128; ++c) {
    table[c] = is_word_character(c);
  }
  return table;
}

inline constexpr std::array<bool, 128> ascii_word_characters = make_ascii_word_characters();

// The particles (조사) that attach to a number without a space (세 개를,
// 2024년에, 3개씩, 십여 명, 9시경, 세 개하고, 세 명이서), one after another where they combine
// (에서는, 까지만, 부터도). The forms of the copula 이다 are below.
inline constexpr std::string_view particles[] = {
    "에서", "에게", "한테", "까지", "부터", "으로", "로서", "로써", "이랑", "짜리", "동안", "마다",
    "처럼", "보다", "만큼", "밖에", "가량", "조차", "마저", "하고", "이서", "이", "가", "을",
    "를", "은", "는", "에", "의", "도", "만", "과", "와", "로", "랑", "씩", "쯤", "께", "간",
    "뿐", "나", "라", "요", "여", "경", "째", "엔"};

// The particles the copula may follow (세 개뿐이다, 여기까지였다, 둘째였다);
// after the others it is no form (세 개나다, 세 개라고 are none).
inline constexpr std::string_view particles_before_copula[] = {
    "까지", "부터", "뿐", "만", "쯤", "씩", "짜리", "가량", "동안", "째", "경"};

// The copula 이다 after a number or its particles (오천 원이었고, 3개인 상자,
// 세 개뿐이다, 스물다섯이라서), then perhaps particles (이었는데도, 인데요).
// It is a head, the stem 이 alone or joined with what follows it, and for
// some heads one of a set of endings. After a vowel the stem drops (세
// 개다, 두 시라서) or contracts with the ending (개였다, 개예요); 이 with
// ㄴ, ㄹ or ㅂ is one syllable (인, 일, 입니다).
enum class copula_endings : std::uint8_t {
  none,     // the head is the whole form
  present,  // 이다, 이고, 이라서, 이지만 …
  past,     // 이었다, 이었는데, 이었던 …
};

enum class copula_after : std::uint8_t {
  any,         // any syllable or character
  vowel,       // a syllable without a final consonant: 개였다, 개예요
  dropped,     // a vowel, not a numeral's last syllable: 세 개다 (이십사다 could be 이십 사다)
  not_numeral  // not a numeral's last syllable: 3개인 but not 스물다섯인 (25인, 25일 are counters)
};

struct copula_head {
  std::string_view text;
  copula_after after;
  copula_endings endings;
};

inline constexpr copula_head copula_heads[] = {
    {"이", copula_after::any, copula_endings::present},
    {"", copula_after::dropped, copula_endings::present},
    {"이었", copula_after::any, copula_endings::past},
    {"였", copula_after::vowel, copula_endings::past},
    {"이어서", copula_after::any, copula_endings::none},
    {"이어도", copula_after::any, copula_endings::none},
    {"이어야", copula_after::any, copula_endings::none},
    {"이에요", copula_after::any, copula_endings::none},
    {"이어요", copula_after::any, copula_endings::none},
    {"여서", copula_after::vowel, copula_endings::none},
    {"여도", copula_after::vowel, copula_endings::none},
    {"여야", copula_after::vowel, copula_endings::none},
    {"예요", copula_after::vowel, copula_endings::none},
    {"여요", copula_after::vowel, copula_endings::none},
    {"입니다", copula_after::any, copula_endings::none},
    {"입니까", copula_after::any, copula_endings::none},
    {"임", copula_after::any, copula_endings::none},
    {"인", copula_after::not_numeral, copula_endings::none},
    {"인데", copula_after::not_numeral, copula_endings::none},
    {"인지", copula_after::not_numeral, copula_endings::none},
    {"인가", copula_after::not_numeral, copula_endings::none},
    {"일", copula_after::not_numeral, copula_endings::none},
    {"일까", copula_after::not_numeral, copula_endings::none},
    {"일지", copula_after::not_numeral, copula_endings::none},
};

inline constexpr std::string_view copula_present_endings[] = {
    "다", "고", "며", "면", "면서", "라", "라서", "라고", "라면", "라도", "라는", "란", "라니", "라며",
    "지만", "지", "죠", "니까", "니", "므로", "야", "요", "든", "든지", "거나", "기에", "기도", "자",
    "나", "냐", "던"};

inline constexpr std::string_view copula_past_endings[] = {
    "다", "고", "는데", "지만", "지", "죠", "던", "으니", "으니까", "으면", "으며", "으므로", "으나",
    "어요", "어서", "어도", "습니다", "습니까", "을", "을까", "을지", "는지", "나", "냐", "다고",
    "다는", "다면", "다가", "기에", "기", "든", "거나"};

constexpr std::span<const std::string_view> endings_of(copula_endings set) noexcept {
  switch (set) {
    case copula_endings::present:
      return copula_present_endings;
    case copula_endings::past:
      return copula_past_endings;
    case copula_endings::none:
      break;
  }
  return {};
}

// Every word of the particles and the copula, each once or more, for the
// tables of syllables below and the tests.
template <typename Add>
constexpr void for_each_ending_word(Add add) noexcept {
  for (const std::string_view w : particles) {
    add(w);
  }
  for (const copula_head& h : copula_heads) {
    if (!h.text.empty()) {
      add(h.text);
    }
  }
  for (const std::string_view w : copula_present_endings) {
    add(w);
  }
  for (const std::string_view w : copula_past_endings) {
    add(w);
  }
}

// The syllables a word's rest after a number may begin with: those that
// begin a particle, a copula's head, or an ending after the dropped stem.
constexpr syllable_set make_ending_starts() noexcept {
  syllable_set set;
  for (const std::string_view w : particles) {
    set.add_syllables(w, true);
  }
  for (const copula_head& h : copula_heads) {
    set.add_syllables(h.text, true);
  }
  for (const std::string_view w : copula_present_endings) {
    set.add_syllables(w, true);
  }
  return set;
}

inline constexpr syllable_set ending_starts = make_ending_starts();

// Every particle, head and ending is Hangul syllables alone, so a
// character outside ending_starts begins none.
constexpr bool is_syllables(std::string_view w) noexcept {
  if (w.empty() || w.size() % 3 != 0) {
    return false;
  }
  for (std::size_t k = 0; k < w.size(); k += 3) {
    const decoded_char c = decode_utf8(w.data() + k, w.data() + w.size());
    if (c.length != 3 || c.value < 0xAC00 || c.value > 0xD7A3) {
      return false;
    }
  }
  return true;
}

constexpr bool endings_are_syllables() noexcept {
  bool all = true;
  for_each_ending_word([&all](std::string_view w) { all = all && is_syllables(w); });
  return all;
}
static_assert(endings_are_syllables());

// The particles in their order, grouped by first syllable: for each
// Hangul syllable the indexes into `particles` of those that begin with it,
// from first_particle_of[c] on while particle_keys says they begin with c.
struct particle_index {
  std::array<std::uint8_t, std::size(particles)> order{};
  std::array<std::uint32_t, std::size(particles)> keys{};
  std::array<std::uint8_t, 11172> first_of{};
};

constexpr std::uint32_t syllable_key(std::string_view word) noexcept {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(word[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(word[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(word[2]));
}

constexpr particle_index make_particle_index() noexcept {
  particle_index index;
  std::size_t n = 0;
  // Stable insertion by key, so that particles of one first syllable keep
  // their order in `particles`.
  for (std::size_t i = 0; i < std::size(particles); ++i) {
    const std::uint32_t key = syllable_key(particles[i]);
    std::size_t at = n;
    while (at > 0 && index.keys[at - 1] > key) {
      index.order[at] = index.order[at - 1];
      index.keys[at] = index.keys[at - 1];
      --at;
    }
    index.order[at] = static_cast<std::uint8_t>(i);
    index.keys[at] = key;
    ++n;
  }
  index.first_of.fill(0xFF);
  for (std::size_t k = n; k-- > 0;) {
    const std::string_view w = particles[index.order[k]];
    index.first_of[decode_utf8(w.data(), w.data() + w.size()).value - 0xAC00] =
        static_cast<std::uint8_t>(k);
  }
  return index;
}

inline constexpr particle_index particles_by_start = make_particle_index();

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

// The syllables of each word of a text of words apart (킬로미터 퍼 시간), or
// their first syllables alone.
constexpr void add_words(syllable_set& set, std::string_view text, bool first_only) noexcept {
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    set.add_syllables(text.substr(0, space), first_only);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  }
}

// The syllables that may follow a number's first syllable within its word:
// more of a numeral, the first syllable of a counter, of a unit's name
// (사기가바이트) or of what may end the word (ending_starts), 점, 분의, 와
// and 과, 째. A word whose second syllable is none of them is no number.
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
  set.add_all(ending_starts);
  for (const unit_entry& u : units) {
    add_words(set, u.spoken, true);
  }
  for (const std::string_view w : {minus_word, plus_word, point_word, fraction_word, and_after_vowel,
                                   and_after_consonant, ordinal_suffix, native_ones[1].cardinal,
                                   std::string_view("에")}) {
    set.add_syllables(w, false);
  }
  return set;
}

// Every syllable a number's first word can hold: a number ends its word or
// is followed by particles and the copula, so a word with any other
// syllable is none.
constexpr syllable_set make_number_alphabet() noexcept {
  syllable_set set = make_number_continuations();
  for (const counter_entry& c : counters) {
    set.add_syllables(c.word, false);
  }
  for_each_ending_word([&set](std::string_view w) { set.add_syllables(w, false); });
  for (const unit_entry& u : units) {
    add_words(set, u.spoken, false);
    add_words(set, u.spoken_before, false);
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

// The first bytes of the symbols written before digits (₩, $) and of those
// written after them (km, %, ℃): a byte that begins none of a side is
// passed without comparing the symbols.
struct unit_byte_sets {
  std::array<bool, 256> before{};
  std::array<bool, 256> after{};
};

constexpr unit_byte_sets make_unit_first_bytes() noexcept {
  unit_byte_sets sets;
  for (const unit_entry& u : units) {
    (u.before ? sets.before : sets.after)[static_cast<unsigned char>(u.symbol[0])] = true;
  }
  return sets;
}

inline constexpr unit_byte_sets unit_first_bytes = make_unit_first_bytes();

// The first syllables of the spoken names of measures and percents, which
// are Hangul syllables alone.
constexpr syllable_set make_spoken_unit_starts() noexcept {
  syllable_set set;
  for (const unit_entry& u : units) {
    if (u.kind != unit_kind::currency && u.kind != unit_kind::temperature) {
      set.add_syllables(u.spoken, true);
    }
  }
  return set;
}

inline constexpr syllable_set spoken_unit_starts = make_spoken_unit_starts();

constexpr bool spoken_name_begins_with_a_syllable(const unit_entry& u) noexcept {
  if (u.spoken.size() < 3) {
    return false;
  }
  const char32_t c = decode_utf8(u.spoken.data(), u.spoken.data() + u.spoken.size()).value;
  return c >= 0xAC00 && c <= 0xD7A3;
}
static_assert(std::all_of(units.begin(), units.end(), spoken_name_begins_with_a_syllable));

// The syllables of the Sino numerals in UTF-8, as the lexicon's tables of
// code points list them (the digits with 공, the small units, the large
// ones, 영), for the table of words below; a static_assert holds the two
// equal.
inline constexpr std::string_view sino_syllables_utf8 = "공일이삼사오육칠팔구십백천만억조경해영";

constexpr bool sino_syllables_match_the_lexicon() noexcept {
  char32_t chars[32] = {};
  std::size_t count = 0;
  for (const std::u32string_view list : {digit_chars, small_unit_chars, large_unit_chars}) {
    for (const char32_t c : list) {
      if (c >= 0xAC00 && c <= 0xD7A3 && count < std::size(chars)) {
        chars[count++] = c;
      }
    }
  }
  if (count < std::size(chars)) {
    chars[count++] = zero_word;
  }
  if (count * 3 != sino_syllables_utf8.size()) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (decode_utf8(sino_syllables_utf8.data() + 3 * i, sino_syllables_utf8.data() + 3 * i + 3)
            .value != chars[i]) {
      return false;
    }
  }
  return true;
}
static_assert(sino_syllables_match_the_lexicon());

// The months whose numeral drops its last consonant before 월 (유월, 시월),
// which the reader takes as one word with their counter.
inline constexpr std::string_view month_words[] = {"유월", "시월"};
static_assert(month_words[0].substr(0, 3) == six_before_month &&
              month_words[1].substr(0, 3) == ten_before_month && month_words[0].substr(3) == "월" &&
              month_words[1].substr(3) == "월");

// The words a spoken number's own text is made of, from its first byte to
// its end (not the particles after it), one entry for each sense: the Sino
// syllables, the native words in all their forms, 영하, the sign words, 제,
// 점, 분의, 와 and 과, 째, 유월 and 시월, 에 between a telephone number's
// groups, the counters that have a class (a number with any other is none),
// and the units' spoken names, each word of a name of several (킬로미터 퍼
// 시간) on its own. A counter or a unit ends the number's text within its
// word: the reader takes nothing after one but 째, which spoken_at keeps in
// no number, and a unit's name begins where the counter it begins with
// does, so it is a word of its own here. A sign, 영하, 제, 분의, 와, 점 as
// a point and 에 between groups end no number: a numeral or the next group
// follows them.
struct number_word {
  std::string_view text;
  bool closes = false;      // a counter or a unit: no word of the number follows
  bool needs_more = false;  // ends no number's text
  bool unit = false;        // a measure's or a percent's spoken name, or a word of one

  friend constexpr bool operator==(const number_word&, const number_word&) = default;
};

struct number_word_sink {
  number_word* words = nullptr;  // null: only counted
  std::size_t count = 0;

  constexpr void add(std::string_view text, bool closes = false, bool needs_more = false,
                     bool unit = false) noexcept {
    while (!text.empty()) {
      const std::size_t space = text.find(' ');
      const std::string_view word = text.substr(0, space);
      if (!word.empty()) {
        if (words != nullptr) {
          words[count] = number_word{word, closes, needs_more, unit};
        }
        ++count;
      }
      text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
  }
};

constexpr void add_number_words(number_word_sink& sink) noexcept {
  for (std::size_t i = 0; i < sino_syllables_utf8.size(); i += 3) {
    sink.add(sino_syllables_utf8.substr(i, 3));
  }
  for (const native_one_forms& f : native_ones) {
    for (const std::string_view w : {f.cardinal, f.attributive, f.ordinal_alone, f.ordinal_after_tens}) {
      sink.add(w);
    }
  }
  for (const native_ten_forms& f : native_tens) {
    sink.add(f.cardinal);
    sink.add(f.attributive);
  }
  for (const std::string_view w : old_ordinal_ones) {
    sink.add(w);
  }
  for (const std::string_view w : {three_seo, four_neo, three_seok, four_neok,
                                   and_after_consonant, ordinal_suffix}) {
    sink.add(w);
  }
  for (const std::string_view w : {minus_word, plus_word, std::string_view("영하"), je_word,
                                   fraction_word, and_after_vowel, point_word,
                                   std::string_view("에")}) {
    sink.add(w, false, true);
  }
  for (const std::string_view w : month_words) {
    sink.add(w, true);
  }
  for (std::size_t i = 0; i < counters.size(); ++i) {
    if (class_of(id_of_counter(i)) != nullptr) {
      sink.add(counters[i].word, true);
    }
  }
  for (const unit_entry& u : units) {
    sink.add(u.spoken, true, false,
             u.kind != unit_kind::currency && u.kind != unit_kind::temperature);
    sink.add(u.spoken_before);
  }
}

constexpr std::size_t count_number_words() noexcept {
  number_word_sink sink;
  add_number_words(sink);
  return sink.count;
}

inline constexpr std::size_t number_word_count = count_number_words();

// The three bytes of a word's first syllable, as one number: the key the
// table is sorted and searched by.
constexpr std::uint32_t first_syllable_key(std::string_view word) noexcept {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(word[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(word[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(word[2]));
}

inline constexpr std::size_t hangul_syllable_count = 11172;
inline constexpr std::uint8_t no_number_word = 0xFF;

// The words in the order of their first syllable's key, each sense once,
// `size` of them; and for each Hangul syllable the first word that begins
// with it, or no_number_word.
struct number_word_table {
  std::array<number_word, number_word_count> words{};
  std::array<std::uint32_t, number_word_count> keys{};
  std::size_t size = 0;
  std::array<std::uint8_t, hangul_syllable_count> first_of{};
};

constexpr number_word_table make_number_word_table() noexcept {
  std::array<number_word, number_word_count> all{};
  number_word_sink sink{all.data()};
  add_number_words(sink);
  number_word_table table;
  for (const number_word& w : all) {
    bool known = false;
    for (std::size_t i = 0; i < table.size; ++i) {
      known = known || table.words[i] == w;
    }
    if (known) {
      continue;
    }
    // Insertion by key.
    std::size_t at = table.size;
    while (at > 0 && table.keys[at - 1] > first_syllable_key(w.text)) {
      table.words[at] = table.words[at - 1];
      table.keys[at] = table.keys[at - 1];
      --at;
    }
    table.words[at] = w;
    table.keys[at] = first_syllable_key(w.text);
    ++table.size;
  }
  table.first_of.fill(no_number_word);
  for (std::size_t i = table.size; i-- > 0;) {
    const std::string_view w = table.words[i].text;
    table.first_of[decode_utf8(w.data(), w.data() + w.size()).value - 0xAC00] =
        static_cast<std::uint8_t>(i);
  }
  return table;
}

inline constexpr number_word_table number_words = make_number_word_table();
static_assert(number_words.size < no_number_word, "first_of holds an index in a byte");

// Every word is Hangul syllables alone, in three bytes each: the reader of
// a word of the text compares them syllable by syllable.
constexpr bool number_words_are_syllables() noexcept {
  for (std::size_t i = 0; i < number_words.size; ++i) {
    if (!is_syllables(number_words.words[i].text)) {
      return false;
    }
  }
  return true;
}
static_assert(number_words_are_syllables());

// The syllables a numeral without a counter may end with: the last of
// each number word that neither closes nor needs more. The copula's
// dropped stem and its 인 and 일 are not taken after them (이십사다 may be
// 이십 사다; 25인 and 25일 are counters).
constexpr syllable_set make_numeral_ends() noexcept {
  syllable_set set;
  for (std::size_t i = 0; i < number_words.size; ++i) {
    const number_word& w = number_words.words[i];
    if (!w.closes && !w.needs_more) {
      set.add_syllables(w.text.substr(w.text.size() - 3), false);
    }
  }
  return set;
}

inline constexpr syllable_set numeral_ends = make_numeral_ends();

// What the fast walk's first looks ask of a Hangul syllable, a bit each,
// so that one load answers them all: the sets above, and of the number
// words those of this syllable alone.
struct syllable_class {
  static constexpr std::uint8_t starts_number = 1;            // number_starts
  static constexpr std::uint8_t continues_number = 2;         // number_continuations
  static constexpr std::uint8_t in_number_alphabet = 4;       // number_alphabet
  static constexpr std::uint8_t starts_ending = 8;            // ending_starts
  static constexpr std::uint8_t starts_one_number_only = 16;  // 시 유 마 플 제: see one_number_only_starts
  static constexpr std::uint8_t one_syllable_open = 32;  // a number word of it alone that closes no number
  static constexpr std::uint8_t one_syllable_ends = 64;  // a number word of it alone that may end one
  static constexpr std::uint8_t in_endings = 128;  // a syllable of a particle, the copula or its endings
};

// The syllables may_start_number gives a look of their own to.
inline constexpr std::u32string_view one_number_only_starts = U"시유마플제";

constexpr std::array<std::uint8_t, hangul_syllable_count> make_syllable_classes() noexcept {
  using k = syllable_class;
  std::array<std::uint8_t, hangul_syllable_count> classes{};
  const auto bit_if = [](bool holds, std::uint8_t bit) { return holds ? bit : std::uint8_t{0}; };
  for (std::size_t i = 0; i < hangul_syllable_count; ++i) {
    const auto c = static_cast<char32_t>(0xAC00 + i);
    classes[i] = static_cast<std::uint8_t>(
        bit_if(number_starts.has(c), k::starts_number) |
        bit_if(number_continuations.has(c), k::continues_number) |
        bit_if(number_alphabet.has(c), k::in_number_alphabet) |
        bit_if(ending_starts.has(c), k::starts_ending) |
        bit_if(one_number_only_starts.find(c) != std::u32string_view::npos,
               k::starts_one_number_only));
  }
  for_each_ending_word([&classes](std::string_view w) {
    for (std::size_t i = 0; i + 3 <= w.size(); i += 3) {
      classes[decode_utf8(w.data() + i, w.data() + i + 3).value - 0xAC00] |= k::in_endings;
    }
  });
  for (std::size_t i = 0; i < number_words.size; ++i) {
    const number_word& w = number_words.words[i];
    if (w.text.size() == 3) {
      const char32_t c = decode_utf8(w.text.data(), w.text.data() + 3).value;
      classes[c - 0xAC00] |= static_cast<std::uint8_t>(bit_if(!w.closes, k::one_syllable_open) |
                                                       bit_if(!w.needs_more, k::one_syllable_ends));
    }
  }
  return classes;
}

inline constexpr std::array<std::uint8_t, hangul_syllable_count> syllable_classes =
    make_syllable_classes();

// The class of the Hangul syllable c.
constexpr std::uint8_t class_of_syllable(char32_t c) noexcept {
  return syllable_classes[c - 0xAC00];
}

// The walk tests a syllable's bits by these nestings: a syllable that
// starts a number continues one, and one that continues a number is of the
// alphabet.
constexpr bool classes_nest(std::uint8_t bits) noexcept {
  using k = syllable_class;
  return ((bits & k::starts_number) == 0 || (bits & k::continues_number) != 0) &&
         ((bits & k::continues_number) == 0 || (bits & k::in_number_alphabet) != 0);
}

constexpr bool syllable_classes_nest() noexcept {
  return std::all_of(syllable_classes.begin(), syllable_classes.end(), classes_nest);
}
static_assert(syllable_classes_nest());

// The pairs of syllables a run of number words may begin with, as the look
// within a word (may_hold_number) reads runs from a word's start: the first
// two of a word of two syllables or more, or a word of one syllable that
// closes no number (one_syllable_open) and the first of any word after it.
// A word of Hangul syllables that begins with no such pair holds no run of
// two syllables or more from its start, which is all that look keeps in a
// word a number begins with. The pairs of words of two syllables or more are
// held as bits of a hash of the two, where others may share a bit: the look
// asks the full test where one is set, so a shared bit costs time only.
inline constexpr std::size_t syllable_pair_bits = 1U << 14;

constexpr std::size_t syllable_pair_hash(char32_t first, char32_t second) noexcept {
  return ((static_cast<std::size_t>(first - 0xAC00) << 5) ^ (second - 0xAC00)) &
         (syllable_pair_bits - 1);
}

constexpr std::array<std::uint64_t, syllable_pair_bits / 64> make_word_syllable_pairs() noexcept {
  std::array<std::uint64_t, syllable_pair_bits / 64> bits{};
  for (std::size_t i = 0; i < number_words.size; ++i) {
    const std::string_view w = number_words.words[i].text;
    if (w.size() >= 6) {
      const std::size_t h = syllable_pair_hash(decode_utf8(w.data(), w.data() + 3).value,
                                               decode_utf8(w.data() + 3, w.data() + 6).value);
      bits[h / 64] |= std::uint64_t{1} << (h % 64);
    }
  }
  return bits;
}

inline constexpr std::array<std::uint64_t, syllable_pair_bits / 64> word_syllable_pairs =
    make_word_syllable_pairs();

// Whether a run of number words may begin with the Hangul syllables first
// and second: by first's class, the table of first syllables and the bits
// of the words' pairs (set for every such pair, and perhaps for others).
constexpr bool may_begin_run(char32_t first, char32_t second) noexcept {
  if ((class_of_syllable(first) & syllable_class::one_syllable_open) != 0 &&
      number_words.first_of[second - 0xAC00] != no_number_word) {
    return true;
  }
  const std::size_t h = syllable_pair_hash(first, second);
  return (word_syllable_pairs[h / 64] >> (h % 64) & 1U) != 0;
}

// find_number by the reference walk: every word start given
// may_start_number's look and then the full one, none of the fast walk's
// looks; find_number must find the same, which the tests hold it to.
bool find_number_at_every_start(const char* first, const char* last, std::size_t from,
                                found_number& found) noexcept;

// find_number_at_every_start without may_start_number's look: the number
// reader at every word start, which the look must not hide a number from.
bool find_number_by_reader_alone(const char* first, const char* last, std::size_t from,
                                 found_number& found) noexcept;

// to_spoken by find_number's walk of every number, the spoken ones passed
// over: what to_spoken, which looks for written ones alone, must give.
std::to_chars_result to_spoken_by_every_number(const char* first, const char* last,
                                               char* out_first, char* out_last) noexcept;

}  // namespace korean_numeral::detail
