// Numerals for values: the value's groups of four decimal digits, from the
// highest, each spelled two digits at a time from tables and closed by its
// large unit. The tables hold every pair's bytes in 16, so that each is
// written with one fixed-size copy and no branch depends on a group's
// digits; the copies may write past the numeral's end, into room the
// caller gave or into a scratch buffer. The native and ordinal styles
// write the hundreds and up so, and their last two digits from tables of
// native words; below 100 the whole numeral is one word of those tables.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "arith/wide_arith.h"
#include "format/numerals.h"
#include "korean_numeral.h"
#include "lexicon/compile_time_failure.h"
#include "lexicon/counters.h"
#include "lexicon/native_words.h"
#include "lexicon/numeral_chars.h"
#include "utf8/utf8_encoder.h"

namespace korean_numeral {
namespace {

// Every syllable written is a Hangul syllable: three bytes of UTF-8.
constexpr std::size_t syllable_bytes = 3;
using syllable = std::array<char, syllable_bytes>;

constexpr syllable utf8_of(char32_t c) {
  std::array<char, detail::max_utf8_bytes> bytes{};
  if (detail::encode_utf8(c, bytes.data()) != syllable_bytes) {
    detail::compile_time_failure("a numeral syllable outside the Hangul Syllables block");
  }
  return {bytes[0], bytes[1], bytes[2]};
}

struct syllables {
  std::array<syllable, 10> digits{};  // digits[0] is the word for zero
  std::array<syllable, 4> small_units{};  // [0] unused: the ones take none
  std::array<syllable, 6> large_units{};  // [0] unused: the lowest group takes none
};

constexpr syllables make_syllables() {
  syllables s{};
  s.digits[0] = utf8_of(detail::zero_word);
  for (std::size_t k = 1; k < s.digits.size(); ++k) {
    s.digits[k] = utf8_of(detail::digit_chars[k]);
  }
  for (std::size_t p = 1; p < s.small_units.size(); ++p) {
    s.small_units[p] = utf8_of(detail::small_unit_chars[p]);
  }
  for (std::size_t q = 1; q < s.large_units.size(); ++q) {
    s.large_units[q] = utf8_of(detail::large_unit_chars[q]);
  }
  return s;
}

constexpr syllables syllables_of = make_syllables();

constexpr std::size_t group_count = 6;  // ones up to 해, 10^24 in all
constexpr std::uint64_t ten_to_8 = 1'0000'0000;
constexpr std::uint64_t ten_to_16 = ten_to_8 * ten_to_8;
constexpr std::uint64_t ten_to_4 = 10000;

// A value below 10^24 in two parts from which each group of four digits is
// divided out directly, so that the divisions, by constants, run side by
// side, and the index of its highest group that is not empty.
struct value_parts {
  std::uint64_t lower;  // the groups below 경 (and more, which is ignored)
  std::uint64_t upper;  // the value / 10^16: the 경 and 해 groups
  std::size_t top;  // cppcheck-suppress unusedStructMember ; read in put_group
};

// The top group is found by comparisons rather than by looking at each
// group, which would cost a branch a group.
[[gnu::always_inline]] inline value_parts parts_of(whole_number value) noexcept {
  if (value.high() == 0) {
    const std::uint64_t x = value.low();
    // 2^64 is below 10^20: there is no 해 group.
    return {x, x / ten_to_16,
            static_cast<std::size_t>(x >= ten_to_4) + static_cast<std::size_t>(x >= ten_to_8) +
                static_cast<std::size_t>(x >= ten_to_8 * ten_to_4) +
                static_cast<std::size_t>(x >= ten_to_16)};
  }
  // Divided by 10^8 twice, in 32-bit limbs: the value is below 2^80, so
  // its high half has one limb, and every partial dividend fits in 64 bits.
  std::array<std::uint32_t, 3> limbs = {static_cast<std::uint32_t>(value.high()),
                                        static_cast<std::uint32_t>(value.low() >> 32),
                                        static_cast<std::uint32_t>(value.low())};
  std::array<std::uint64_t, 2> remainders{};
  for (std::uint64_t& remainder : remainders) {
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t current = (remainder << 32) | limb;
      limb = static_cast<std::uint32_t>(current / ten_to_8);
      remainder = current % ten_to_8;
    }
  }
  const std::uint32_t upper = limbs[2];  // at least 1844, as the value is 2^64 or more
  return {remainders[1] * ten_to_8 + remainders[0], upper,
          4 + static_cast<std::size_t>(upper >= ten_to_4)};
}

// The group at index q (0 for the ones, 5 for 해).
template <std::size_t q>
[[gnu::always_inline]] inline std::uint32_t group_at(const value_parts& v) noexcept {
  constexpr std::uint64_t divisor = detail::power(ten_to_4, q < 4 ? q : q - 4);
  return static_cast<std::uint32_t>((q < 4 ? v.lower : v.upper) / divisor % ten_to_4);
}

// The syllables for two adjacent digits of a group, with their small units
// and, after the ones, the group's large unit: 삼천사백 for 34 before the
// hundreds, 오십육만 for 56 before the ones of the 만 group. At most five
// syllables, so each fits in 16 bytes with its length.
struct spelling {
  std::array<char, 5 * syllable_bytes> bytes{};
  std::uint8_t length = 0;
};

static_assert(sizeof(spelling) == 16);

// By the pair's value, 00 to 99.
using pair_table = std::array<spelling, 100>;

constexpr void append(spelling& to, const syllable& s) {
  for (const char byte : s) {
    to.bytes[to.length++] = byte;
  }
}

// The pairs whose higher digit is worth 10^p, with 일 before a unit only
// where `one_before_units`, and the large unit q after the ones (none for
// q = 0 or for the pairs of the thousands and hundreds, p = 3).
constexpr pair_table make_pairs(std::size_t p, bool one_before_units, std::size_t q) {
  pair_table pairs{};
  for (std::size_t value = 0; value < pairs.size(); ++value) {
    spelling& pair = pairs[value];
    const std::array<std::size_t, 2> digits = {value / 10, value % 10};
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const std::size_t digit = digits[i];
      const std::size_t power = p - i;
      if (digit != 0 && (digit != 1 || power == 0 || one_before_units)) {
        append(pair, syllables_of.digits[digit]);
      }
      if (digit != 0 && power != 0) {
        append(pair, syllables_of.small_units[power]);
      }
    }
    if (p == 1 && q != 0) {
      append(pair, syllables_of.large_units[q]);
    }
  }
  return pairs;
}

// The tables of one way of spelling groups: with 일 before every unit or not.
struct group_spelling {
  pair_table upper;                           // the thousands and hundreds
  std::array<pair_table, group_count> lower;  // the tens and ones, by large unit
};

constexpr group_spelling make_group_spelling(bool one_before_units) {
  group_spelling g{};
  g.upper = make_pairs(3, one_before_units, 0);
  for (std::size_t q = 0; q < group_count; ++q) {
    g.lower[q] = make_pairs(1, one_before_units, q);
  }
  return g;
}

// [0]: 일 dropped before 십 백 천; [1]: kept (financial).
constexpr std::array<group_spelling, 2> group_spellings = {make_group_spelling(false),
                                                           make_group_spelling(true)};

// The numeral is written into a buffer with this much room past its end,
// for the fixed-size copies.
constexpr std::size_t slack = detail::numeral_slack;
static_assert(slack == sizeof(spelling));

char* put(char* out, const spelling& s) noexcept {
  std::memcpy(out, &s, sizeof s);
  return out + s.length;
}

char* put(char* out, const syllable& s) noexcept {
  std::memcpy(out, s.data(), s.size());
  return out + s.size();
}

// The same for the mixed style: a pair's ASCII digits, without a leading
// zero where nothing comes before it in the group (5 in 5만, 05 in 1005만),
// and the large unit after the ones.
constexpr pair_table make_arabic_pairs(bool after_digits, bool ones, std::size_t q) {
  pair_table pairs{};
  for (std::size_t value = 0; value < pairs.size(); ++value) {
    spelling& pair = pairs[value];
    if (after_digits || value >= 10) {
      pair.bytes[pair.length++] = static_cast<char>('0' + value / 10);
    }
    if (after_digits || value >= 1 || ones) {
      pair.bytes[pair.length++] = static_cast<char>('0' + value % 10);
    }
    if (ones && q != 0) {
      append(pair, syllables_of.large_units[q]);
    }
  }
  return pairs;
}

struct arabic_spelling {
  pair_table upper;                               // the thousands and hundreds
  std::array<pair_table, group_count> alone;      // the tens and ones of a group below 100
  std::array<pair_table, group_count> following;  // the tens and ones after the hundreds
};

constexpr arabic_spelling make_arabic_spelling() {
  arabic_spelling a{};
  a.upper = make_arabic_pairs(false, false, 0);
  for (std::size_t q = 0; q < group_count; ++q) {
    a.alone[q] = make_arabic_pairs(false, true, q);
    a.following[q] = make_arabic_pairs(true, true, q);
  }
  return a;
}

constexpr arabic_spelling arabic_spellings = make_arabic_spelling();

constexpr void append(spelling& to, std::string_view word) {
  if (to.length + word.size() > to.bytes.size()) {
    detail::compile_time_failure("a native numeral longer than a pair's spelling");
  }
  for (const char byte : word) {
    to.bytes[to.length++] = byte;
  }
}

// The forms of the native numerals 1 to 99: counting (스물다섯), before a
// counter (스물다섯 살, 스무 살) and ordinal (스물다섯째, 스무째).
enum class native_form : std::uint8_t { cardinal, attributive, ordinal };

// The native words for the last two digits, 0 to 99, of a numeral below
// 100 or, `after_hundreds`, of one above 99, whose hundreds and up are Sino.
// After the hundreds the ones are ordinals as after the tens (백한째, 백두째)
// and 째 follows even 00 (백째); below 100, 0 is 영.
constexpr spelling native_words_of(std::size_t value, native_form form, bool after_hundreds) {
  spelling words{};
  if (value == 0 && !after_hundreds) {
    append(words, syllables_of.digits[0]);
    return words;
  }
  const std::size_t tens = value / 10;
  const std::size_t ones = value % 10;
  if (tens != 0) {
    const detail::native_ten_forms& ten = detail::native_tens[tens];
    append(words, ones == 0 && form != native_form::cardinal ? ten.attributive : ten.cardinal);
  }
  if (ones != 0) {
    const detail::native_one_forms& one = detail::native_ones[ones];
    switch (form) {
      case native_form::cardinal:
        append(words, one.cardinal);
        break;
      case native_form::attributive:
        append(words, one.attributive);
        break;
      case native_form::ordinal:
        append(words, tens != 0 || after_hundreds ? one.ordinal_after_tens : one.ordinal_alone);
        break;
    }
  }
  if (form == native_form::ordinal) {
    append(words, detail::ordinal_suffix);
  }
  return words;
}

// The native words of the three forms, by native_form: alone[form][v] the
// numeral for v below 100, after_hundreds[form][v] the words for the last
// two digits v of a numeral above 99.
struct native_tails {
  std::array<pair_table, 3> alone;
  std::array<pair_table, 3> after_hundreds;
};

constexpr native_tails make_native_tails() {
  native_tails tails{};
  for (const native_form form :
       {native_form::cardinal, native_form::attributive, native_form::ordinal}) {
    const auto f = static_cast<std::size_t>(form);
    for (std::size_t value = 0; value < pair_table{}.size(); ++value) {
      tails.alone[f][value] = native_words_of(value, form, false);
      tails.after_hundreds[f][value] = native_words_of(value, form, true);
    }
  }
  return tails;
}

constexpr native_tails native_words = make_native_tails();

// The form the native style `style` writes, as an index into
// native_tails' tables: cardinal for native, ordinal for ordinal.
constexpr std::size_t form_index(numeral_style style) noexcept {
  return 2 * (static_cast<std::size_t>(style) - static_cast<std::size_t>(numeral_style::native));
}

static_assert(form_index(numeral_style::native) == static_cast<std::size_t>(native_form::cardinal));
static_assert(form_index(numeral_style::ordinal) == static_cast<std::size_t>(native_form::ordinal));

// The words of `value` (below 100) before a counter of `kind`, as
// format_number writes them in the styles but mixed and financial: native
// attributives where the counter takes native numerals (with 첫, 서 너 or 석
// 넉 where it asks for them), else the hangul style's Sino numeral, with
// 유 and 시 for 6 and 10 before a solid counter (유월).
constexpr spelling words_before_counter(std::size_t value, detail::counter_kind kind) {
  spelling words{};
  const bool native = kind.system == numeral_system::native &&
                      ((kind.flags & detail::sino_from_13) == 0 || value < 13);
  if (!native) {
    if ((kind.flags & detail::solid) != 0 && (value == 6 || value == 10)) {
      append(words, value == 6 ? detail::six_before_month : detail::ten_before_month);
      return words;
    }
    if (value == 0) {
      append(words, syllables_of.digits[0]);
      return words;
    }
    return group_spellings[0].lower[0][value];
  }
  if (value == 1 && (kind.flags & detail::first_is_cheot) != 0) {
    append(words, detail::native_ones[1].ordinal_alone);
    return words;
  }
  if (value == 3 || value == 4) {
    if ((kind.flags & detail::takes_seo_neo) != 0) {
      append(words, value == 3 ? detail::three_seo : detail::four_neo);
      return words;
    }
    if ((kind.flags & detail::takes_seok_neok) != 0) {
      append(words, value == 3 ? detail::three_seok : detail::four_neok);
      return words;
    }
  }
  return native_words.alone[static_cast<std::size_t>(native_form::attributive)][value];
}

constexpr detail::small_numbers_table make_small_numbers_before_counters() {
  detail::small_numbers_table table{};
  for (std::size_t kind = 0; kind < detail::counter_kind_count; ++kind) {
    for (std::size_t value = 0; value < detail::small_numbers; ++value) {
      const spelling words = words_before_counter(value, detail::kinds_of_counters.kinds[kind]);
      detail::short_word& word = table[kind * detail::small_numbers + value];
      std::copy(words.bytes.begin(), words.bytes.end(), word.bytes.begin());
      word.length = words.length;
    }
  }
  return table;
}

// How much longer than the Sino tens and ones (구십구) the longest native
// last two digits are (아흔아홉째): the native and ordinal styles' numerals
// are the hangul style's with its last two digits so replaced.
constexpr std::size_t longest_tail_growth = [] {
  std::size_t longest = 0;
  for (const native_form form : {native_form::cardinal, native_form::ordinal}) {
    for (const spelling& words : native_words.after_hundreds[static_cast<std::size_t>(form)]) {
      longest = std::max<std::size_t>(longest, words.length);
    }
  }
  return longest - group_spellings[0].lower[0][99].length;
}();

// No numeral is longer than the spaced style's longest, or than the hangul
// style's longest (the spaced one without its five spaces) grown by the
// longest native tail.
static_assert(max_formatted_bytes ==
              std::max(detail::longest_sino_numeral, detail::longest_sino_numeral - 5 +
                                                         longest_tail_growth));

// Writes the group at index q of `v`, if it is not empty, with a space
// before it in the spaced and mixed styles unless it is the first, and its
// large unit after it.
template <numeral_style style, std::size_t q>
[[gnu::always_inline]] inline char* put_group(char* out, const value_parts& v) noexcept {
  const std::uint32_t group = group_at<q>(v);
  if (group == 0) {
    return out;  // an empty group is left out
  }
  if (style == numeral_style::spaced || style == numeral_style::mixed) {
    if (q != v.top) {
      *out++ = ' ';
    }
  }
  if (style == numeral_style::mixed) {
    const arabic_spelling& arabic = arabic_spellings;
    out = put(out, arabic.upper[group / 100]);
    return put(out, (group >= 100 ? arabic.following : arabic.alone)[q][group % 100]);
  }
  const group_spelling& spelling = group_spellings[style == numeral_style::financial ? 1 : 0];
  out = put(out, spelling.upper[group / 100]);
  return put(out, spelling.lower[q][group % 100]);
}

// Writes the groups of `v` from the highest down, the numeral for a value
// that is not 0.
template <numeral_style style>
[[gnu::always_inline]] inline char* put_groups(char* out, value_parts v) noexcept {
  // 만 leading the numeral stands alone (만오천, not 일만오천); the other
  // large units, and a 만 after another group, keep their 일.
  if (style != numeral_style::mixed && style != numeral_style::financial && v.top == 1 &&
      group_at<1>(v) == 1) {
    out = put(out, syllables_of.large_units[1]);
    v.lower -= ten_to_4;  // the 만 group is written
  }
  // From the highest group down, each at a constant index, so that its
  // divisor is a constant; the groups above the top one are empty.
  out = put_group<style, 5>(out, v);
  out = put_group<style, 4>(out, v);
  out = put_group<style, 3>(out, v);
  out = put_group<style, 2>(out, v);
  out = put_group<style, 1>(out, v);
  return put_group<style, 0>(out, v);
}

// Writes the numeral for `value` (below 10^24) at `out`, which has room
// for max_formatted_bytes + slack, and returns its end.
template <numeral_style style>
[[gnu::always_inline]] inline char* put_numeral(char* out, whole_number value) noexcept {
  if (value == 0) {
    if (style == numeral_style::mixed) {
      *out++ = '0';
      return out;
    }
    return put(out, syllables_of.digits[0]);
  }
  return put_groups<style>(out, parts_of(value));
}

// The same with the last two digits in native words of `form`, and the
// hundreds and up as the hangul style writes them; below 100 the one word
// of the table. Not inlined, so that the code of the four Sino styles,
// which put_in_style holds, is what it is without these two (inlined, it
// took a few instructions more a value).
template <native_form form>
[[gnu::noinline]] char* put_with_native_tail(char* out, whole_number value) noexcept {
  constexpr auto f = static_cast<std::size_t>(form);
  if (value.high() == 0 && value.low() < 100) {
    return put(out, native_words.alone[f][value.low()]);
  }
  value_parts v = parts_of(value);
  const std::uint32_t last_two = group_at<0>(v) % 100;
  v.lower -= last_two;
  out = put_groups<numeral_style::hangul>(out, v);
  return put(out, native_words.after_hundreds[f][last_two]);
}

char* put_in_style(char* out, whole_number value, numeral_style style) noexcept {
  switch (style) {
    case numeral_style::spaced:
      return put_numeral<numeral_style::spaced>(out, value);
    case numeral_style::mixed:
      return put_numeral<numeral_style::mixed>(out, value);
    case numeral_style::financial:
      return put_numeral<numeral_style::financial>(out, value);
    case numeral_style::native:
      return put_with_native_tail<native_form::cardinal>(out, value);
    case numeral_style::ordinal:
      return put_with_native_tail<native_form::ordinal>(out, value);
    case numeral_style::hangul:
      break;
  }
  return put_numeral<numeral_style::hangul>(out, value);
}

}  // namespace

char* detail::put_numeral(char* out, whole_number value, numeral_style style) noexcept {
  return put_in_style(out, value, style);
}

char* detail::put_attributive(char* out, whole_number value) noexcept {
  // Below 100, as put_with_native_tail begins, without its call.
  if (value.high() == 0 && value.low() < 100) {
    return put(out, native_words.alone[static_cast<std::size_t>(native_form::attributive)]
                                      [value.low()]);
  }
  return put_with_native_tail<native_form::attributive>(out, value);
}

const detail::small_numbers_table detail::small_numbers_before_counters =
    make_small_numbers_before_counters();

namespace {

// format_numeral's inline copy takes the word with its length as a
// spelling holds them.
static_assert(sizeof(spelling) == sizeof(detail::small_numeral) &&
              offsetof(spelling, length) == sizeof(detail::small_numeral) - 1);

constexpr detail::small_numeral_table make_small_numerals() {
  detail::small_numeral_table table{};
  for (const numeral_style style : {numeral_style::native, numeral_style::ordinal}) {
    const std::size_t distance =
        static_cast<std::size_t>(style) - static_cast<std::size_t>(numeral_style::native);
    // 0 has no ordinal: its word stays empty.
    for (std::size_t value = distance; value < pair_table{}.size(); ++value) {
      const spelling& word = native_words.alone[form_index(style)][value];
      detail::small_numeral& to = table.words[distance << 7 | value];
      for (std::size_t i = 0; i < word.bytes.size(); ++i) {
        to.bytes[i] = word.bytes[i];
      }
      to.bytes[word.bytes.size()] = static_cast<char>(word.length);
    }
  }
  return table;
}

}  // namespace

constexpr detail::small_numeral_table detail::small_numerals = make_small_numerals();

char* detail::put_digit_word(char* out, unsigned digit) noexcept {
  return put(out, syllables_of.digits[digit]);
}

namespace {

// Writes the numeral aside, then copies it where it fits: for a room too
// small to write in place. Not inlined, so that the way in place holds
// none of its buffer's stack.
[[gnu::noinline]] std::to_chars_result write_aside(char* first, char* last, whole_number value,
                                                   numeral_style style) noexcept {
  const auto room = static_cast<std::size_t>(last - first);
  // Not zero-filled: the copies take only what the writers wrote, and past
  // the numeral's end bytes whose contents are unspecified.
  std::array<char, max_formatted_bytes + slack> numeral;
  const auto length =
      static_cast<std::size_t>(put_in_style(numeral.data(), value, style) - numeral.data());
  if (length > room) {
    return {last, std::errc::value_too_large};
  }
  // A copy of a fixed size where it fits, which compiles to a few moves.
  if (room >= max_formatted_bytes) {
    std::memcpy(first, numeral.data(), max_formatted_bytes);
  } else {
    std::memcpy(first, numeral.data(), length);
  }
  return {first + length, std::errc{}};
}

}  // namespace

std::to_chars_result detail::format_numeral_in_full(char* first, char* last, whole_number value,
                                                    numeral_style style) noexcept {
  if (value >= numeral_limit) {
    return {first, std::errc::argument_out_of_domain};
  }
  // One comparison on the four Sino styles' way.
  if (style >= numeral_style::native) {
    if (style > numeral_style::ordinal) {
      return {first, std::errc::invalid_argument};
    }
    if (style == numeral_style::ordinal && value == 0) {
      return {first, std::errc::argument_out_of_domain};  // 0 has no ordinal
    }
  }
  const auto room = static_cast<std::size_t>(last - first);
  // Below 10^20 the numeral (five groups of at most seven syllables, the
  // last grown by a native tail, four large units, four spaces) and the
  // slack of its last write fit in max_formatted_bytes.
  constexpr std::size_t groups_below_hae = group_count - 1;
  constexpr std::size_t below_hae_bytes = groups_below_hae * 7 * syllable_bytes +
                                          longest_tail_growth +
                                          (groups_below_hae - 1) * (syllable_bytes + 1);
  static_assert(below_hae_bytes + slack <= max_formatted_bytes);
  if (room >= max_formatted_bytes + slack ||
      (room >= max_formatted_bytes && value < whole_number(ten_to_16 * 10000))) {
    return {put_in_style(first, value, style), std::errc{}};
  }
  return write_aside(first, last, value, style);
}

}  // namespace korean_numeral
