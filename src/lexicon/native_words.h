// The native numerals (고유어 수사) 1 to 99: the words for the ones and the
// tens, their attributive forms before counters (수 관형사), and the forms
// that take the ordinal suffix 째. Each word once; the parser reads them
// and the formatter writes them from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexicon/syllable_set.h"

namespace korean_numeral::detail {

// The ones 1 to 9, by value (index 0 unused).
struct native_one_forms {
  std::string_view cardinal;     // 하나, 둘, 셋 ...: counting, or alone
  std::string_view attributive;  // 한, 두, 세 ...: before a counter
  // Before 째, alone (첫째, 둘째) and after the tens (열한째, 열두째, 열셋째):
  // 제6항 and its 다만 make 둘째 alone but 열두째 after the tens, and the
  // first is 첫째 alone but 열한째 after the tens.
  std::string_view ordinal_alone;
  std::string_view ordinal_after_tens;
};

inline constexpr std::array<native_one_forms, 10> native_ones = {{
    {},
    {"하나", "한", "첫", "한"},
    {"둘", "두", "둘", "두"},
    {"셋", "세", "셋", "셋"},
    {"넷", "네", "넷", "넷"},
    {"다섯", "다섯", "다섯", "다섯"},
    {"여섯", "여섯", "여섯", "여섯"},
    {"일곱", "일곱", "일곱", "일곱"},
    {"여덟", "여덟", "여덟", "여덟"},
    {"아홉", "아홉", "아홉", "아홉"},
}};

// The tens 10 to 90, by value / 10 (index 0 unused). 20 alone is 스무 before
// a counter and before 째 (스무 살, 스무째); with ones after it, 스물 (스물한 살).
struct native_ten_forms {
  std::string_view cardinal;
  std::string_view attributive;  // only exactly the tens, with no ones after them
};

inline constexpr std::array<native_ten_forms, 10> native_tens = {{
    {},
    {"열", "열"},
    {"스물", "스무"},
    {"서른", "서른"},
    {"마흔", "마흔"},
    {"쉰", "쉰"},
    {"예순", "예순"},
    {"일흔", "일흔"},
    {"여든", "여든"},
    {"아흔", "아흔"},
}};

// The other attributive forms of 3 and 4 (표준어 규정 제17항): 서 and 너
// before 돈 말 발 푼, 석 and 넉 before 냥 되 섬 자 (and by usage before some
// other counters: 석 달, 석 잔).
inline constexpr std::string_view three_seo = "서";
inline constexpr std::string_view four_neo = "너";
inline constexpr std::string_view three_seok = "석";
inline constexpr std::string_view four_neok = "넉";

// Old or quantity forms that readers meet and the formatter never writes:
// 두째 세째 네째 (abolished by 제6항), 열둘째 and 스물째 (the 12th or 20th
// counted so far), which read as the ordinals of their values.
inline constexpr std::array<std::string_view, 3> old_ordinal_ones = {"두", "세", "네"};

// The first syllables of every native word above: where the syllable at
// a place is none of them, no native numeral starts there.
inline constexpr syllable_set native_starts = [] {
  syllable_set set;
  for (const native_one_forms& f : native_ones) {
    for (const std::string_view w : {f.cardinal, f.attributive, f.ordinal_alone, f.ordinal_after_tens}) {
      set.add_syllables(w, true);
    }
  }
  for (const native_ten_forms& f : native_tens) {
    set.add_syllables(f.cardinal, true);
    set.add_syllables(f.attributive, true);
  }
  for (const std::string_view w : {three_seo, four_neo, three_seok, four_neok}) {
    set.add_syllables(w, true);
  }
  for (const std::string_view w : old_ordinal_ones) {
    set.add_syllables(w, true);
  }
  return set;
}();

// The ordinal suffix.
inline constexpr std::string_view ordinal_suffix = "째";

}  // namespace korean_numeral::detail
