// The symbols written after (or, for some currencies, before) digits in
// running text, with the words that speak them: 5km is 오 킬로미터, 50% 오십
// 퍼센트, ₩2,000 이천 원.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korean_numeral::detail {

enum class unit_kind : std::uint8_t {
  measure,      // 5km, 3kg, 84㎡
  percent,      // 50%
  temperature,  // 25℃: below zero, 영하
  currency,     // ₩2,000, $15, 2,000원
};

struct unit_entry {
  std::string_view symbol;  // as written with digits
  std::string_view spoken;  // the word after a spoken number
  unit_kind kind;
  bool before = false;  // written before the digits (₩, $)
};

// Longer symbols of one start first, so that a reader taking the first
// that matches takes the longest (km before k, mAh before mA).
inline constexpr std::array units = {
    unit_entry{"km/h", "킬로미터 퍼 시간", unit_kind::measure},
    unit_entry{"km²", "제곱킬로미터", unit_kind::measure},
    unit_entry{"km", "킬로미터", unit_kind::measure},
    unit_entry{"cm", "센티미터", unit_kind::measure},
    unit_entry{"mm", "밀리미터", unit_kind::measure},
    unit_entry{"m²", "제곱미터", unit_kind::measure},
    unit_entry{"㎡", "제곱미터", unit_kind::measure},
    unit_entry{"m/s", "미터 퍼 초", unit_kind::measure},
    unit_entry{"mAh", "밀리암페어시", unit_kind::measure},
    unit_entry{"mg", "밀리그램", unit_kind::measure},
    unit_entry{"mL", "밀리리터", unit_kind::measure},
    unit_entry{"ml", "밀리리터", unit_kind::measure},
    unit_entry{"㎖", "밀리리터", unit_kind::measure},
    unit_entry{"m", "미터", unit_kind::measure},
    unit_entry{"kg", "킬로그램", unit_kind::measure},
    unit_entry{"kHz", "킬로헤르츠", unit_kind::measure},
    unit_entry{"kW", "킬로와트", unit_kind::measure},
    unit_entry{"g", "그램", unit_kind::measure},
    unit_entry{"t", "톤", unit_kind::measure},
    unit_entry{"L", "리터", unit_kind::measure},
    unit_entry{"ℓ", "리터", unit_kind::measure},
    unit_entry{"cc", "시시", unit_kind::measure},
    unit_entry{"KB", "킬로바이트", unit_kind::measure},
    unit_entry{"MB", "메가바이트", unit_kind::measure},
    unit_entry{"GB", "기가바이트", unit_kind::measure},
    unit_entry{"TB", "테라바이트", unit_kind::measure},
    unit_entry{"Hz", "헤르츠", unit_kind::measure},
    unit_entry{"MHz", "메가헤르츠", unit_kind::measure},
    unit_entry{"GHz", "기가헤르츠", unit_kind::measure},
    unit_entry{"V", "볼트", unit_kind::measure},
    unit_entry{"W", "와트", unit_kind::measure},
    unit_entry{"A", "암페어", unit_kind::measure},
    unit_entry{"%p", "퍼센트포인트", unit_kind::percent},
    unit_entry{"%", "퍼센트", unit_kind::percent},
    unit_entry{"℃", "도", unit_kind::temperature},
    unit_entry{"°C", "도", unit_kind::temperature},
    unit_entry{"°", "도", unit_kind::temperature},
    unit_entry{"₩", "원", unit_kind::currency, true},
    unit_entry{"$", "달러", unit_kind::currency, true},
    unit_entry{"€", "유로", unit_kind::currency, true},
    unit_entry{"¥", "엔", unit_kind::currency, true},
    unit_entry{"£", "파운드", unit_kind::currency, true},
};

}  // namespace korean_numeral::detail
