// Numbers as Korean speaks and writes them: the numerals of format_numeral's
// writers, each in the system and form its counter asks for, with the words
// around them (a sign, a decimal point, a fraction's 분의, the ordinal 제 and
// 째); and the same with digits. Each is written in place where the room
// holds the longest text of its kind and the fixed-size copies' slack past
// it, else aside and then copied, so that nothing is written where it does
// not fit.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "format/numerals.h"
#include "korean_numeral.h"
#include "lexicon/counters.h"
#include "lexicon/native_words.h"
#include "lexicon/number_words.h"
#include "utf8/hangul_syllable_utf8.h"

namespace korean_numeral {
namespace {

using detail::counter_entry;

using detail::and_after_consonant;
using detail::and_after_vowel;
using detail::fraction_word;
using detail::minus_word;
using detail::point_word;
constexpr std::string_view ordinal_prefix = detail::je_word;

constexpr std::size_t syllable_bytes = 3;

// The longest text: a negative mixed number, each of its three numbers the
// longest spaced numeral, with the longest counter:
// 마이너스 W과 D분의 N 킬로그램.
constexpr std::size_t longest_fraction = minus_word.size() + 1 + detail::longest_sino_numeral +
                                         syllable_bytes + 1 + detail::longest_sino_numeral +
                                         fraction_word.size() + 1 + detail::longest_sino_numeral +
                                         1 + detail::longest_counter_bytes;
static_assert(longest_fraction == max_number_bytes);
// The other kinds are shorter: a decimal, its digits a syllable each, and
// a whole number, negative or with 제 or 째 (an ordinal is never negative).
constexpr std::size_t longest_decimal =
    minus_word.size() + 1 + detail::longest_sino_numeral + 1 + point_word.size() + 1 +
    max_fraction_digits * syllable_bytes + 1 + detail::longest_counter_bytes;
constexpr std::size_t longest_whole =
    std::max(minus_word.size() + 1 + max_formatted_bytes + 1 + detail::longest_counter_bytes,
             ordinal_prefix.size() + max_formatted_bytes + 1 + detail::longest_counter_bytes +
                 detail::ordinal_suffix.size());
static_assert(longest_decimal < max_number_bytes && longest_whole < max_number_bytes);

// The room in which a number of each kind, by number_kind, is written in
// place: its longest text and the slack of the fixed-size copies past it.
constexpr std::array<std::size_t, 3> room_in_place = {
    longest_whole + detail::numeral_slack, longest_decimal + detail::numeral_slack,
    longest_fraction + detail::numeral_slack};
static_assert(static_cast<std::size_t>(number_kind::whole) == 0 &&
              static_cast<std::size_t>(number_kind::decimal) == 1 &&
              static_cast<std::size_t>(number_kind::fraction) == 2);
// A buffer of max_number_bytes takes whole numbers and decimals in place.
static_assert(room_in_place[0] <= max_number_bytes && room_in_place[1] <= max_number_bytes);

char* put(char* out, std::string_view word) noexcept {
  std::memcpy(out, word.data(), word.size());
  return out + word.size();
}

// Whether `value` is one parse_number_utf8 can give: every number below
// numeral_limit, a counter of the table, a decimal's digits ASCII and
// between 1 and max_fraction_digits of them, no denominator of 0, and
// ordinals only of whole numbers from 1 (번째 is an ordinal of its own and
// takes no 째). What a kind does not use is not looked at.
bool in_domain(const numeral_value& value) noexcept {
  if (value.whole >= numeral_limit || value.counter > detail::counters.size()) {
    return false;
  }
  switch (value.kind) {
    case number_kind::whole:
      break;
    case number_kind::decimal:
      if (value.fraction_digits == 0 || value.fraction_digits > max_fraction_digits) {
        return false;
      }
      if (!std::all_of(value.fraction_view().begin(), value.fraction_view().end(),
                       [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return false;
      }
      break;
    case number_kind::fraction:
      if (value.numerator >= numeral_limit || value.denominator >= numeral_limit ||
          value.denominator == 0) {
        return false;
      }
      break;
    default:
      return false;
  }
  // 과 and its like are counters only after 제 (제일 과); without it the
  // text would read back as something else (이 과).
  if (value.counter != no_counter && value.ordinal != ordinal_form::je &&
      (detail::counter_of(value.counter).flags & detail::after_je_only) != 0) {
    return false;
  }
  switch (value.ordinal) {
    case ordinal_form::none:
      return true;
    case ordinal_form::jjae:
      if (value.counter != no_counter &&
          (detail::counter_of(value.counter).flags & detail::first_is_cheot) != 0) {
        return false;
      }
      [[fallthrough]];
    case ordinal_form::je:
      return value.kind == number_kind::whole && !value.negative && value.whole != 0;
  }
  return false;
}

// A whole number without a counter or an ordinal form of its own, which
// the ordinal style writes as its ordinal word (첫째).
bool is_bare_whole(const numeral_value& value) noexcept {
  return value.kind == number_kind::whole && value.counter == no_counter &&
         value.ordinal == ordinal_form::none;
}

// The native styles write Sino numerals as the hangul style does.
numeral_style sino_style(numeral_style style) noexcept {
  return style == numeral_style::native || style == numeral_style::ordinal ? numeral_style::hangul
                                                                           : style;
}

// Whether the Korean reading of `value` ends in a vowel: 이 and 오 take 와,
// 삼, 십 and 만 take 과.
bool reading_ends_in_vowel(whole_number value) noexcept {
  std::array<char, max_formatted_bytes + detail::numeral_slack> numeral;
  const char* end = detail::put_numeral(numeral.data(), value, numeral_style::hangul);
  constexpr char32_t first_syllable = U'가';
  constexpr char32_t final_consonants = 28;  // none, then the 27 final jamo
  const char32_t last = detail::code_point_of_three_bytes(detail::three_bytes_at(end - 3));
  return (last - first_syllable) % final_consonants == 0;
}

// A Sino numeral, with 6 and 10 in their forms before 월 where `counter`
// is written solid.
char* put_sino(char* out, whole_number value, numeral_style style,
               const counter_entry* counter) noexcept {
  if (counter != nullptr && (counter->flags & detail::solid) != 0 &&
      style != numeral_style::mixed) {
    if (value == 6) {
      return put(out, detail::six_before_month);
    }
    if (value == 10) {
      return put(out, detail::ten_before_month);
    }
  }
  return detail::put_numeral(out, value, style);
}

// The numeral before `counter`, in the counter's system. Native counters
// take native attributives to 99 (세 개, 스무 살), with 서 너 or 석 넉 for 3
// and 4 where the counter asks for them, 첫 for the first of 번째, and from
// 100 on Sino numerals, or, in the native styles, Sino hundreds before a
// native tail (백스물세 개); 시 takes Sino ones from 13 on (십오 시). The
// mixed style writes its digits before any counter.
char* put_before_counter(char* out, whole_number value, numeral_style style,
                         const counter_entry& counter) noexcept {
  if (style == numeral_style::mixed) {
    return put_sino(out, value, style, &counter);
  }
  const bool native = counter.system == numeral_system::native &&
                      ((counter.flags & detail::sino_from_13) == 0 || value < 13);
  if (!native) {
    return put_sino(out, value, sino_style(style), &counter);
  }
  if (value == 1 && (counter.flags & detail::first_is_cheot) != 0) {
    return put(out, detail::native_ones[1].ordinal_alone);
  }
  if (value == 3 || value == 4) {
    if ((counter.flags & detail::takes_seo_neo) != 0) {
      return put(out, value == 3 ? detail::three_seo : detail::four_neo);
    }
    if ((counter.flags & detail::takes_seok_neok) != 0) {
      return put(out, value == 3 ? detail::three_seok : detail::four_neok);
    }
  }
  if (value < 100 || style == numeral_style::native || style == numeral_style::ordinal) {
    return detail::put_attributive(out, value);
  }
  return detail::put_numeral(out, value, style);
}

// A counter as it follows its numeral, spaced (제43항) unless written solid
// (삼월), in 16 bytes with its length, so that one fixed-size copy writes it.
struct counter_spelling {
  std::array<char, 15> bytes{};
  std::uint8_t length = 0;
};

static_assert(sizeof(counter_spelling) == detail::numeral_slack);
static_assert(1 + detail::longest_counter_bytes <= counter_spelling{}.bytes.size());

constexpr std::array<counter_spelling, detail::counters.size()> make_counter_spellings() {
  std::array<counter_spelling, detail::counters.size()> spellings{};
  for (std::size_t i = 0; i < spellings.size(); ++i) {
    counter_spelling& s = spellings[i];
    if ((detail::counters[i].flags & detail::solid) == 0) {
      s.bytes[s.length++] = ' ';
    }
    for (const char byte : detail::counters[i].word) {
      s.bytes[s.length++] = byte;
    }
  }
  return spellings;
}

// By the counter's index in detail::counters.
constexpr std::array<counter_spelling, detail::counters.size()> counter_spellings =
    make_counter_spellings();

// The counter after its numeral, written into the slack's room.
char* put_counter(char* out, counter_id id) noexcept {
  if (id == no_counter) {
    return out;
  }
  const counter_spelling& s = counter_spellings[id - 1];
  std::memcpy(out, &s, sizeof s);
  return out + s.length;
}

char* put_whole(char* out, const numeral_value& value, numeral_style style) noexcept {
  const counter_entry* counter =
      value.counter == no_counter ? nullptr : &detail::counter_of(value.counter);
  if (value.ordinal == ordinal_form::je) {
    out = put(out, ordinal_prefix);
    out = put_sino(out, value.whole, sino_style(style), counter);
    return put_counter(out, value.counter);
  }
  if (counter == nullptr) {
    return detail::put_numeral(
        out, value.whole, value.ordinal == ordinal_form::jjae ? numeral_style::ordinal : style);
  }
  out = put_before_counter(out, value.whole, style, *counter);
  out = put_counter(out, value.counter);
  return value.ordinal == ordinal_form::jjae ? put(out, detail::ordinal_suffix) : out;
}

char* put_number(char* out, const numeral_value& value, numeral_style style) noexcept {
  if (value.negative) {
    out = put(out, minus_word);
    *out++ = ' ';
  }
  const numeral_style sino = sino_style(style);
  switch (value.kind) {
    case number_kind::whole:
      return put_whole(out, value, style);
    case number_kind::decimal:
      // Decimals are Sino whatever the counter: the whole part, 점, and
      // each digit by itself (삼 점 일사, 일 점 삼영).
      out = detail::put_numeral(out, value.whole, sino);
      if (style == numeral_style::mixed) {
        *out++ = '.';
        out = put(out, value.fraction_view());
      } else {
        *out++ = ' ';
        out = put(out, point_word);
        *out++ = ' ';
        for (const char digit : value.fraction_view()) {
          // cppcheck-suppress useStlAlgorithm ; a fold would hide the writes
          out = detail::put_digit_word(out, static_cast<unsigned>(digit - '0'));
        }
      }
      return put_counter(out, value.counter);
    case number_kind::fraction:
      // The denominator first: 삼분의 일; a mixed number's whole part
      // before it, joined by 와 or 과 as its reading ends (이와, 삼과).
      if (value.whole != 0) {
        out = detail::put_numeral(out, value.whole, sino);
        out = put(out, reading_ends_in_vowel(value.whole) ? and_after_vowel : and_after_consonant);
        *out++ = ' ';
      }
      out = detail::put_numeral(out, value.denominator, sino);
      out = put(out, fraction_word);
      *out++ = ' ';
      out = detail::put_numeral(out, value.numerator, sino);
      return put_counter(out, value.counter);
  }
  return out;
}

char* put_digits(char* out, whole_number value) noexcept {
  constexpr std::size_t digits_below_limit = 24;
  return to_chars(out, out + digits_below_limit, value).ptr;
}

// The digits' form: no separators, a space only inside a mixed number
// (2 1/3), the counter attached (3개, 제3장).
char* put_number_digits(char* out, const numeral_value& value,
                        numeral_style /*style: digits have none*/) noexcept {
  if (value.negative) {
    *out++ = '-';
  }
  if (value.ordinal == ordinal_form::je) {
    out = put(out, ordinal_prefix);
  }
  switch (value.kind) {
    case number_kind::whole:
      out = put_digits(out, value.whole);
      break;
    case number_kind::decimal:
      out = put_digits(out, value.whole);
      *out++ = '.';
      out = put(out, value.fraction_view());
      break;
    case number_kind::fraction:
      if (value.whole != 0) {
        out = put_digits(out, value.whole);
        *out++ = ' ';
      }
      out = put_digits(out, value.numerator);
      *out++ = '/';
      out = put_digits(out, value.denominator);
      break;
  }
  if (value.counter != no_counter) {
    out = put(out, detail::counter_of(value.counter).word);
  }
  return value.ordinal == ordinal_form::jjae ? put(out, detail::ordinal_suffix) : out;
}

// A writer of a number's whole text: put_number or put_number_digits.
using number_writer = char* (*)(char*, const numeral_value&, numeral_style) noexcept;

// Writes the text aside, then copies it where it fits: for a room smaller
// than room_in_place. Not inlined, so that the way in place holds none of
// its buffer's stack.
template <number_writer write>
[[gnu::noinline]] std::to_chars_result write_aside(char* first, char* last,
                                                   const numeral_value& value,
                                                   numeral_style style) noexcept {
  // Not zero-filled: only what `write` wrote is copied.
  std::array<char, max_number_bytes + detail::numeral_slack> text;
  const auto length = static_cast<std::size_t>(write(text.data(), value, style) - text.data());
  if (length > static_cast<std::size_t>(last - first)) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), length);
  return {first + length, std::errc{}};
}

// Writes the text of `value` at [first, last): in place where the room
// holds the longest text of its kind and the slack, else aside.
template <number_writer write>
std::to_chars_result write_out(char* first, char* last, const numeral_value& value,
                               numeral_style style) noexcept {
  const std::size_t in_place = room_in_place[static_cast<std::size_t>(value.kind)];
  if (static_cast<std::size_t>(last - first) >= in_place) {
    return {write(first, value, style), std::errc{}};
  }
  return write_aside<write>(first, last, value, style);
}

}  // namespace

namespace {

// format_number's every case but the commonest. Not inlined, so that
// that case's way holds none of the registers this needs.
[[gnu::noinline]] std::to_chars_result format_any_number(char* first, char* last,
                                                         const numeral_value& value,
                                                         numeral_style style) noexcept {
  if (!in_domain(value)) {
    return {first, std::errc::argument_out_of_domain};
  }
  if (style > numeral_style::ordinal) {
    return {first, std::errc::invalid_argument};
  }
  // The ordinal style writes a bare whole number as its ordinal word, as
  // format_numeral does, and has none for 0 or below.
  if (style == numeral_style::ordinal && is_bare_whole(value) &&
      (value.negative || value.whole == 0)) {
    return {first, std::errc::argument_out_of_domain};
  }
  return write_out<put_number>(first, last, value, style);
}

// format_number's every case but the small numbers': not inlined, so
// that their way needs no frame.
[[gnu::noinline]] std::to_chars_result format_larger_number(char* first, char* last,
                                                            const numeral_value& value,
                                                            numeral_style style) noexcept {
  // The commonest number, a whole one with no sign and no ordinal form
  // (백스물세 개, 스무 살 in the mixed style, 이십오), in a room that takes it in place: the
  // checks that it needs of in_domain's (a counter of 제 alone needs 제),
  // and put_whole.
  if (value.kind == number_kind::whole && !value.negative &&
      value.ordinal == ordinal_form::none && value.counter <= detail::counters.size() &&
      (value.counter == no_counter ||
       (detail::counter_of(value.counter).flags & detail::after_je_only) == 0) &&
      value.whole < numeral_limit && style <= numeral_style::ordinal &&
      static_cast<std::size_t>(last - first) >= room_in_place[0]) [[likely]] {
    // The ordinal style writes a bare whole number as its ordinal word, as
    // format_numeral does, and has none for 0.
    if (style != numeral_style::ordinal || value.counter != no_counter ||
        value.whole != 0) [[likely]] {
      return {put_whole(first, value, style), std::errc{}};
    }
  }
  return format_any_number(first, last, value, style);
}

// The styles in which a number below 100 before a counter is the words of
// small_numbers_before_counters, as bits by numeral_style.
constexpr unsigned styles_of_small_numbers =
    1U << static_cast<unsigned>(numeral_style::hangul) |
    1U << static_cast<unsigned>(numeral_style::spaced) |
    1U << static_cast<unsigned>(numeral_style::native) |
    1U << static_cast<unsigned>(numeral_style::ordinal);

// The room the way of small numbers takes: the number's words and the
// counter's, each copied with 16 bytes.
constexpr std::size_t room_of_small_numbers = 2 * detail::numeral_slack;
static_assert(room_of_small_numbers <= room_in_place[0]);

}  // namespace

std::to_chars_result format_number(char* first, char* last, const numeral_value& value,
                                   numeral_style style) noexcept {
  // A whole number below 100, with no sign and no ordinal form, before a
  // counter that stands without 제 (세 개, 스무 살, 첫 번째, 삼십 원): two
  // words of tables, the number's by the counter's kind and the counter's
  // with its space. No counter and a counter of 제 alone have no row.
  if (value.counter < detail::kinds_of_counters.first_small_number.size() &&
      style <= numeral_style::ordinal) {
    const std::size_t first_small = detail::kinds_of_counters.first_small_number[value.counter];
    if (first_small != detail::no_small_numbers && value.whole.high() == 0 &&
        value.whole.low() < detail::small_numbers && value.kind == number_kind::whole &&
        !value.negative && value.ordinal == ordinal_form::none &&
        (styles_of_small_numbers >> static_cast<unsigned>(style) & 1U) != 0 &&
        static_cast<std::size_t>(last - first) >= room_of_small_numbers) {
      const detail::short_word& words =
          detail::small_numbers_before_counters[first_small + value.whole.low()];
      const counter_spelling& counter =
          counter_spellings[static_cast<std::size_t>(value.counter) - 1];
      // The lengths are read before the writes, which may alias `value`
      // and so would have them read again after.
      const std::size_t words_length = words.length;
      const std::size_t counter_length = counter.length;
      std::memcpy(first, &words, sizeof words);
      std::memcpy(first + words_length, &counter, sizeof counter);
      return {first + words_length + counter_length, std::errc{}};
    }
  }
  return format_larger_number(first, last, value, style);
}

std::to_chars_result format_number_digits(char* first, char* last,
                                          const numeral_value& value) noexcept {
  if (!in_domain(value)) {
    return {first, std::errc::argument_out_of_domain};
  }
  // The digits' text of each kind is shorter than its words'.
  return write_out<put_number_digits>(first, last, value, numeral_style::hangul);
}

}  // namespace korean_numeral
