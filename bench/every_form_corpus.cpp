/*
 * Builds the repeatable values and Korean number texts that the benchmarks time and compare.
 * Values come from generators restarted from fixed seeds on each call; words from the native
 * tables or the library's own formatter are then joined into texts. Each text is stored with the
 * value and counter it should parse to, so a benchmark can check the reading before timing it. The
 * format forms go the other way, sending a value to the numeral or the number formatter depending
 * on whether a counter is set.
 */
#include "every_form_corpus.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "lexicon/native_words.h"

namespace korean_numeral::bench {

namespace {

using detail::native_ones;
using detail::native_tens;

std::string joined(std::string_view tens, std::string_view ones) {
  std::string text(tens);
  text += ones;
  return text;
}

// Throws instead of returning no_counter, so a word absent from the table stops the corpus being
// built with items that expect no counter.
counter_id counter_named(std::string_view word) {
  const counter_id id = find_counter(word);
  if (id == no_counter) {
    throw std::logic_error("the counter table has no " + std::string(word));
  }
  return id;
}

}  // namespace

// Expects a value below 100, since the tens digit indexes the table directly: 23 joins entry 2 of
// the tens and entry 3 of the ones.
std::string native_cardinal(unsigned value) {
  return joined(native_tens[value / 10].cardinal, native_ones[value % 10].cardinal);
}

// Only the last word changes form: 20 takes the tens word's attributive (스무), while 21 keeps the
// cardinal tens and changes the ones (스물한).
std::string native_attributive(unsigned value) {
  if (value % 10 == 0) {
    return std::string(native_tens[value / 10].attributive);
  }
  return joined(native_tens[value / 10].cardinal, native_ones[value % 10].attributive);
}

// The ones have two ordinal forms, one standing alone and one after tens: 1 gives 첫째, 12 gives
// 열두째, and the round 20 uses the attributive, 스무째.
std::string native_ordinal(unsigned value) {
  std::string text;
  if (value < 10) {
    text = native_ones[value].ordinal_alone;
  } else if (value % 10 == 0) {
    text = native_tens[value / 10].attributive;
  } else {
    text = joined(native_tens[value / 10].cardinal, native_ones[value % 10].ordinal_after_tens);
  }
  text += detail::ordinal_suffix;
  return text;
}

// 123 splits into 100, spelled in Sino, and 23, spelled in native words: 백스물셋. Below 100 the head
// would be format_numeral(0), so numeral_corpora filters those values out.
std::string mixed_numeral(std::uint64_t value) {
  return format_numeral(value - value % 100) + native_cardinal(static_cast<unsigned>(value % 100));
}

std::size_t char_count(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "세 개", seven bytes, counts
    // as 3.
    count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  }
  return count;
}

std::vector<number_corpus> numeral_corpora(std::size_t count) {
  number_corpus native{"native", {}};
  number_corpus sino_of_native{"sino_of_native", {}};
  for (const std::uint64_t value : small_values(count)) {
    native.texts.push_back({native_cardinal(static_cast<unsigned>(value)), value, no_counter});
    sino_of_native.texts.push_back({format_numeral(value), value, no_counter});
  }
  // Values of every width from 100 on whose last two digits have a native
  // tail: 백스물셋, 만아흔아홉, 구천칠조...아흔둘.
  number_corpus mixed{"mixed", {}};
  number_corpus sino_of_mixed{"sino_of_mixed", {}};
  // Nine in ten values qualify: twice as many drawn are enough.
  for (const std::uint64_t value : wide_values(2 * count)) {
    // Both corpora grow together, so index k is the same value in each; if too few values qualify,
    // both are equally short.
    if (value >= 100 && value % 100 != 0 && mixed.texts.size() < count) {
      mixed.texts.push_back({mixed_numeral(value), value, no_counter});
      sino_of_mixed.texts.push_back({format_numeral(value), value, no_counter});
    }
  }
  // Callers walk this list in steps of two, so each corpus must be followed directly by its Sino
  // counterpart.
  return {native, sino_of_native, mixed, sino_of_mixed};
}

std::vector<number_corpus> counter_corpora(std::size_t count) {
  const std::array<counter_id, 4> native_counters = {
      counter_named("개"), counter_named("살"), counter_named("명"), counter_named("마리")};
  const std::array<counter_id, 2> sino_counters = {counter_named("원"), counter_named("층")};
  const std::array<counter_id, 2> je_counters = {counter_named("장"), counter_named("과")};
  const counter_id beonjjae = counter_named("번째");

  number_corpus native{"native_counter", {}};     // 세 개, 스무 살
  number_corpus sino{"sino_counter", {}};         // 삼 층, 구십구 원
  number_corpus digits{"digits_counter", {}};     // 3개, 20살
  number_corpus ordinal{"beonjjae", {}};          // 첫 번째, 스물한 번째
  number_corpus jjae{"jjae", {}};                 // 첫째, 열두째, 스무째
  number_corpus je{"je", {}};                     // 제삼 장, 제십이 과
  shared_random pick(7);
  for (const std::uint64_t value : small_values(count)) {
    const auto v = static_cast<unsigned>(value);
    // Three draws are made per value in this order; adding or moving one changes the counters
    // picked afterwards.
    const counter_id n = native_counters[pick.next() % native_counters.size()];
    const counter_id s = sino_counters[pick.next() % sino_counters.size()];
    const counter_id j = je_counters[pick.next() % je_counters.size()];
    native.texts.push_back({native_attributive(v) + " " + std::string(counter_word(n)), value, n});
    sino.texts.push_back({format_numeral(value) + " " + std::string(counter_word(s)), value, s});
    digits.texts.push_back({std::to_string(v) + std::string(counter_word(n)), value, n});
    // The value 1 is 첫 before 번째, not the attributive 한; 21 still uses the attributive, 스물한 번째.
    ordinal.texts.push_back(
        {(v == 1 ? std::string("첫") : native_attributive(v)) + " 번째", value, beonjjae});
    jjae.texts.push_back({native_ordinal(v), value, no_counter});
    je.texts.push_back({"제" + format_numeral(value) + " " + std::string(counter_word(j)), value, j});
  }
  return {native, sino, digits, ordinal, jjae, je};
}

std::to_chars_result format_form::write(char* first, char* last,
                                        whole_number value) const noexcept {
  if (counter == no_counter) {
    return format_numeral(first, last, value, style);
  }
  numeral_value number;
  number.whole = value;
  number.counter = counter;
  return format_number(first, last, number, style);
}

std::string format_form::text(whole_number value) const {
  if (counter == no_counter) {
    return format_numeral(value, style);
  }
  numeral_value number;
  number.whole = value;
  number.counter = counter;
  return format_number(number, style);
}

std::vector<std::uint64_t> small_values(std::size_t count) {
  shared_random random(small_values_seed);
  std::vector<std::uint64_t> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(1 + random.next() % 99);
  }
  return values;
}

std::vector<std::uint64_t> wide_values(std::size_t count) {
  shared_random random(wide_values_seed);
  std::vector<std::uint64_t> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Drawing the width first spreads values over magnitudes: width 7 shifts right by 46, giving
    // 64 to 127. At most 53 bits also means a conversion to double is exact.
    const std::uint32_t width = 1 + random.next() % 53;
    // 53 binary digits, the top one set, cut to `width`: never 0.
    const std::uint64_t high = (random.next() & 0xFFFFFU) | 0x100000U;
    const std::uint64_t digits = (high << 32) | random.next();
    values.push_back(digits >> (53 - width));
  }
  return values;
}

}  // namespace korean_numeral::bench
