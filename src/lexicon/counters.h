// The counters (단위 명사) that may follow a numeral, each with the numeral
// system it takes. Where one word has two senses that take different
// systems (세 분 persons, 삼 분 minutes), it has an entry for each, the
// usual sense first: a bare number written for that word takes the first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "korean_numeral.h"
#include "lexicon/compile_time_failure.h"
#include "utf8/hangul_syllable_utf8.h"

namespace korean_numeral::detail {

enum counter_flags : std::uint8_t {
  no_flags = 0,
  // Only after the prefix 제 (제일 과, 제3조); elsewhere the word is no
  // counter (과 joins a mixed number, 조 is 10^12).
  after_je_only = 1,
  // Written solid after a Hangul numeral: 삼월, 유월, as one word.
  solid = 2,
  // 3 and 4 are 서 and 너 before it (서 돈), or 석 and 넉 (석 되).
  takes_seo_neo = 4,
  takes_seok_neok = 8,
  // An ordinal counter whose first is 첫 (첫 번째), never 한.
  first_is_cheot = 16,
  // A native counter that takes Sino numerals from 13 on (십오 시, 24-hour).
  sino_from_13 = 32,
  // A counter that takes the other system too, in the same sense (삼 개국
  // and 세 개국).
  either_system = 64,
};

struct counter_entry {
  std::string_view word;
  numeral_system system;
  std::uint8_t flags = no_flags;
};

constexpr numeral_system N = numeral_system::native;
constexpr numeral_system S = numeral_system::sino;

// From the reference's table of counters (its rows in that order, the
// loanword units after them), with the usual sense of a word first.
inline constexpr std::array counters = {
    counter_entry{"개", N},
    counter_entry{"명", N},
    counter_entry{"사람", N},
    counter_entry{"분", S},  // minutes
    counter_entry{"분", N},  // persons, honorific
    counter_entry{"마리", N},
    counter_entry{"살", N},
    counter_entry{"시", N, sino_from_13},
    counter_entry{"시간", N},
    counter_entry{"번", N},  // times
    counter_entry{"번", S},  // a number, a label
    counter_entry{"번째", N, first_is_cheot},
    counter_entry{"권", N},  // books
    counter_entry{"권", S},  // a volume (제3권)
    counter_entry{"장", N},  // sheets
    counter_entry{"장", S},  // a chapter (제삼 장)
    counter_entry{"병", N},
    counter_entry{"잔", N},
    counter_entry{"대", N},  // vehicles, machines
    counter_entry{"대", S},  // a decade of life (이십 대)
    counter_entry{"그루", N},
    counter_entry{"송이", N},
    counter_entry{"포기", N},
    counter_entry{"채", N},
    counter_entry{"척", N},
    counter_entry{"켤레", N},
    counter_entry{"벌", N},
    counter_entry{"자루", N},
    counter_entry{"그릇", N},
    counter_entry{"통", N},
    counter_entry{"톨", N},
    counter_entry{"모금", N},
    counter_entry{"줌", N},
    counter_entry{"근", N},
    counter_entry{"마지기", N},
    counter_entry{"손", N},
    counter_entry{"쾌", N},
    counter_entry{"죽", N},
    counter_entry{"톳", N},
    counter_entry{"곡", N},
    counter_entry{"가지", N},
    counter_entry{"달", N},
    counter_entry{"돈", N, takes_seo_neo},
    counter_entry{"말", N, takes_seo_neo},
    counter_entry{"발", N, takes_seo_neo},
    counter_entry{"푼", N, takes_seo_neo},
    counter_entry{"냥", N, takes_seok_neok},
    counter_entry{"되", N, takes_seok_neok},
    counter_entry{"섬", N, takes_seok_neok},
    counter_entry{"자", N, takes_seok_neok},
    counter_entry{"돌", N},
    counter_entry{"알", N},
    counter_entry{"해", N},
    counter_entry{"끼", N},
    counter_entry{"배", N},
    counter_entry{"년", S},
    counter_entry{"개년", S},
    counter_entry{"월", S, solid},
    counter_entry{"개월", S},
    counter_entry{"일", S},
    counter_entry{"초", S},
    counter_entry{"세", S},
    counter_entry{"세기", S},
    counter_entry{"년대", S},
    counter_entry{"주년", S},
    counter_entry{"층", S},
    counter_entry{"호", S},
    counter_entry{"동", S},
    counter_entry{"학년", S},
    counter_entry{"과", S, after_je_only},
    counter_entry{"편", S, after_je_only},
    counter_entry{"항", S, after_je_only},
    counter_entry{"조", S, after_je_only},  // an article (제3조)
    counter_entry{"회", S},
    counter_entry{"차", S},
    counter_entry{"급", S},
    counter_entry{"사단", S},
    counter_entry{"대대", S},
    counter_entry{"원", S},
    counter_entry{"달러", S},
    counter_entry{"미터", S},
    counter_entry{"킬로그램", S},
    counter_entry{"그램", S},
    counter_entry{"퍼센트", S},
    counter_entry{"프로", S},
    counter_entry{"도", S},
    counter_entry{"인", S},
    counter_entry{"인분", S},
    counter_entry{"등", S},
    counter_entry{"위", S},
    counter_entry{"점", S},  // score points
    counter_entry{"점", N},  // pictures, works
    counter_entry{"쪽", S},
    counter_entry{"페이지", S},
    counter_entry{"주", S},
    counter_entry{"주일", S},
    counter_entry{"군데", N},
    counter_entry{"곳", N},
    counter_entry{"줄", N},
    counter_entry{"건", N, either_system},
    counter_entry{"교시", S},
    counter_entry{"박", S},
    counter_entry{"개국", S, either_system},
    counter_entry{"차례", N},
    counter_entry{"킬로미터", S},
    counter_entry{"센티미터", S},
    counter_entry{"밀리미터", S},
    counter_entry{"밀리그램", S},
    counter_entry{"톤", S},
    counter_entry{"리터", S},
    counter_entry{"밀리리터", S},
    counter_entry{"평", S},
    counter_entry{"유로", S},
    counter_entry{"엔", S},
    counter_entry{"위안", S},
    counter_entry{"파운드", S},
    counter_entry{"센트", S},
};

// 6 and 10 drop their final consonant before 월 (한글 맞춤법 제52항): 유월
// and 시월, never 육월 or 십월.
inline constexpr std::string_view six_before_month = "유";
inline constexpr std::string_view ten_before_month = "시";

// The public id of the entry at `index`.
constexpr counter_id id_of_counter(std::size_t index) noexcept {
  return static_cast<counter_id>(index + 1);
}

// The entry of `id`, which must be from 1 to counters.size().
constexpr const counter_entry& counter_of(counter_id id) noexcept { return counters[id - 1]; }

// The id of the first entry of `word`, or no_counter: find_counter, which
// the readers ask at compile time of the words they name.
constexpr counter_id counter_named(std::string_view word) noexcept {
  for (std::size_t i = 0; i < counters.size(); ++i) {
    if (counters[i].word == word) {
      return id_of_counter(i);
    }
  }
  return no_counter;
}

// The longest word longer than a syllable, in bytes, so that a reader of
// counters knows how far it may look.
inline constexpr std::size_t longest_counter_bytes = [] {
  std::size_t longest = 0;
  for (const counter_entry& c : counters) {
    longest = c.word.size() > longest ? c.word.size() : longest;
  }
  return longest;
}();

// Senses of one word are next to each other, so that a reader finds every
// sense of a word from its first.
constexpr bool senses_are_adjacent() noexcept {
  for (std::size_t i = 0; i < counters.size(); ++i) {
    for (std::size_t j = i + 2; j < counters.size(); ++j) {
      if (counters[i].word == counters[j].word && counters[j - 1].word != counters[i].word) {
        return false;
      }
    }
  }
  return true;
}

static_assert(senses_are_adjacent(), "the senses of a counter word stand together");

// The counter words by their first syllable, for the longest word at a
// place in one lookup and a few comparisons: each syllable of the Hangul
// block has a bucket (0 for the syllables no counter begins with), and
// each bucket the words that begin with it, once each by the index of its
// first sense, the longest first.
class counter_index {
 public:
  static constexpr char32_t hangul_first = 0xAC00;
  static constexpr std::size_t hangul_count = 11172;

  constexpr counter_index() {
    std::array<char32_t, counters.size() + 1> syllables{};  // by bucket, from 1
    std::size_t used = 0;
    for (const counter_entry& c : counters) {
      const char32_t first = first_syllable(c.word);
      if (bucket_of_[first - hangul_first] == 0) {
        syllables[++used] = first;
        bucket_of_[first - hangul_first] = static_cast<std::uint8_t>(used);
      }
    }
    std::size_t placed = 0;
    for (std::size_t bucket = 1; bucket <= used; ++bucket) {
      begin_[bucket] = static_cast<std::uint8_t>(placed);
      const std::size_t bucket_begin = placed;
      for (std::size_t i = 0; i < counters.size(); ++i) {
        const bool is_first_sense = i == 0 || counters[i - 1].word != counters[i].word;
        if (!is_first_sense || first_syllable(counters[i].word) != syllables[bucket]) {
          continue;
        }
        // Insertion by length, longer words before shorter, the table's
        // order kept among words of one length.
        std::size_t at = placed++;
        while (at > bucket_begin && counters[words_[at - 1]].word.size() < counters[i].word.size()) {
          words_[at] = words_[at - 1];
          --at;
        }
        words_[at] = static_cast<std::uint8_t>(i);
      }
    }
    begin_[used + 1] = static_cast<std::uint8_t>(placed);
    for (std::size_t bucket = used + 2; bucket < begin_.size(); ++bucket) {
      begin_[bucket] = static_cast<std::uint8_t>(placed);
    }
  }

  // The index of the first sense of the longest counter word that the
  // bytes [p, end) begin with, and its length; counters.size() and 0 for
  // none.
  struct found {
    std::size_t index = counters.size();
    std::size_t length = 0;
  };

  [[nodiscard]] found longest_at(const char* p, const char* end) const noexcept {
    if (end - p < 3) {
      return {};
    }
    const std::uint32_t v = three_bytes_at(p);
    if (!is_hangul_syllable_utf8(v)) {
      return {};  // every counter begins with a Hangul syllable
    }
    const std::size_t bucket = bucket_of_[code_point_of_three_bytes(v) - hangul_first];
    const auto left = static_cast<std::size_t>(end - p);
    for (std::size_t k = begin_[bucket]; k < begin_[bucket + 1]; ++k) {
      const std::string_view word = counters[words_[k]].word;
      // The first syllable is the bucket's: the rest is compared.
      if (word.size() <= left && std::memcmp(p + 3, word.data() + 3, word.size() - 3) == 0) {
        return {words_[k], word.size()};
      }
    }
    return {};
  }

 private:
  static constexpr char32_t first_syllable(std::string_view word) {
    if (word.size() < 3 || !is_hangul_syllable_utf8(three_bytes_at(word.data()))) {
      compile_time_failure("a counter word that does not begin with a Hangul syllable");
    }
    return code_point_of_three_bytes(three_bytes_at(word.data()));
  }

  std::array<std::uint8_t, hangul_count> bucket_of_{};
  // Bucket b's words are words_[begin_[b]] to before words_[begin_[b + 1]];
  // bucket 0 and the buckets past the last used are empty.
  std::array<std::uint8_t, counters.size() + 2> begin_{};
  std::array<std::uint8_t, counters.size()> words_{};
};

static_assert(counters.size() < 256, "counter_index keeps indexes and buckets in bytes");

inline constexpr counter_index counters_by_first_syllable;

using counter_flags_table = std::array<bool, counters.size()>;

constexpr counter_flags_table make_same_word_as_before() noexcept {
  counter_flags_table same{};
  for (std::size_t i = 1; i < counters.size(); ++i) {
    same[i] = counters[i].word == counters[i - 1].word;
  }
  return same;
}

// Whether the entry at an index is another sense of the word before it.
inline constexpr counter_flags_table same_word_as_before = make_same_word_as_before();

// The index of the first sense of the word of the entry at `index`.
constexpr std::size_t first_sense(std::size_t index) noexcept {
  while (index > 0 && same_word_as_before[index]) {
    --index;
  }
  return index;
}

// Whether the entries at a and b are senses of one word.
constexpr bool same_word(std::size_t a, std::size_t b) noexcept {
  return first_sense(a) == first_sense(b);
}

}  // namespace korean_numeral::detail
