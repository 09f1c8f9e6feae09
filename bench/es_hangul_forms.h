// The formatter's forms that write what es-hangul's number functions do,
// by the names bench/es-hangul/forms.js gives those functions on their
// values, "function/values": the values "small" (bench::small_values) or
// "wide" (bench::wide_values).
#pragma once

#include <array>
#include <string_view>

#include "every_form_corpus.h"
#include "korean_numeral.h"

namespace korean_numeral::bench {

struct es_hangul_form {
  const char* name;
  numeral_style style;
  std::string_view counter = {};  // the counter's word; none where empty

  [[nodiscard]] format_form form() const {
    return {style, counter.empty() ? no_counter : find_counter(counter)};
  }

  [[nodiscard]] std::string_view values() const {
    const std::string_view n = name;
    return n.substr(n.find('/') + 1);
  }
};

inline constexpr std::array<es_hangul_form, 8> es_hangul_forms = {{
    {"susa/small", numeral_style::native},
    {"susa_classifier_gae/small", numeral_style::native, "개"},
    {"seosusa/small", numeral_style::ordinal},
    {"seosusa/wide", numeral_style::ordinal},
    {"numberToHangul/wide", numeral_style::hangul},
    {"numberToHangul_spacing/wide", numeral_style::spaced},
    {"numberToHangulMixed_spacing/wide", numeral_style::mixed},
    {"amountToHangul/wide", numeral_style::financial},
}};

// How many values each is timed and compared on.
inline constexpr std::size_t es_hangul_values = 1'000'000;

}  // namespace korean_numeral::bench
