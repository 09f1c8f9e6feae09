// The reader of numbers in every form Koreans write: a core numeral (Sino
// or Arabic through the strict parser, native through native_reader.h, or
// Sino with a native tail), and around it a sign, the prefix 제, a decimal
// part, a fraction, a counter and the ordinal suffix 째.
//
// A text the strict parser reads whole is a number of that value with no
// more; the reader is for the texts it does not, so that every form it
// adds costs nothing to the numerals that were read before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "arith/wide_arith.h"
#include "korean_numeral.h"
#include "lexicon/counters.h"
#include "lexicon/native_words.h"
#include "lexicon/number_words.h"
#include "lexicon/numeral_chars.h"
#include "parse/native_reader.h"
#include "parse/parse_strictly.h"
#include "parse/tokens.h"
#include "utf8/hangul_syllable_utf8.h"
#include "utf8/text_readers.h"
#include "utf8/utf8_decoder.h"

namespace korean_numeral::detail {

// 조, 10^12, is also the counter of articles after 제 (제3조).
inline constexpr char32_t article_unit = U'조';
inline constexpr std::size_t article_unit_bytes = 3;

// The counter of months, which 유월 and 시월 take.
inline constexpr counter_id month_counter = counter_named("월");
static_assert(month_counter != no_counter);

// What a number's core numeral is written in, which decides the counters
// that may follow it.
enum class core_system : std::uint8_t {
  digits,  // Arabic digits alone: any counter (3개, 3층)
  sino,    // Sino words, perhaps with digits (삼, 12억): Sino counters
  native,  // native words (세, 스물다섯): native counters
  mixed,   // Sino hundreds and up, then a native tail (백스물세): native counters
};

struct core_read {
  const char* start = nullptr;
  const char* end = nullptr;  // null where no numeral starts
  whole_number value;
  core_system system = core_system::sino;
  native_read native;  // the native words, all of it or the tail
  bool arabic_last = false;
  bool ends_in_hana = false;  // 하나, which only spaces may follow
  bool hundreds_last = false;  // ends with 백 or a higher unit: a native tail may follow
  counter_id month = no_counter;  // 유월, 시월: the counter is part of the word
};

// Whether p begins a character the strict parser reads as part of a
// numeral: a digit, a unit, 영, 하, an Arabic or fullwidth digit.
inline bool starts_numeral_character(const char* p, const char* end) noexcept {
  if (p == end) {
    return false;
  }
  utf8_codes codes{p, end};  // a numeral syllable's code by the syllable hash
  const token t = token_meanings[codes.next()];
  return t.kind != token_kind::other && t.kind != token_kind::space &&
         t.kind != token_kind::separator;
}

// The characters from `first` to `at`, as the parser counts positions.
inline std::size_t characters_between(const char* first, const char* at) noexcept {
  std::size_t count = 0;
  for (const char* p = first; p < at; ++count) {
    p += decode_utf8(p, at).length;
  }
  return count;
}

// The last character before `end` (which must not be `begin`), decoded.
inline char32_t character_before(const char* begin, const char* end) noexcept {
  const char* p = end - 1;
  while (p > begin && (static_cast<unsigned char>(*p) & 0xC0) == 0x80 && end - p < 4) {
    --p;
  }
  return decode_utf8(p, end).value;
}

class number_reader {
 public:
  enum class mode : std::uint8_t {
    numeral,  // whole numbers only: Sino, native, Sino with a native tail
    number,   // every form
  };

  struct reading {
    numeral_value value;
    const char* end = nullptr;  // past the number; null where none was read
    numeral_errc error = numeral_errc::ok;
    const char* error_at = nullptr;
    bool native_core = false;  // the number is native, for the errors after it
    bool ends_in_hana = false;
    const char* sino_start = nullptr;  // where a Sino core began, for its own errors
  };

  // With `myriad_spacing`, a Sino numeral goes on across a blank only
  // after a large unit, as orthography spaces it (만 이천): running text's
  // 이십 일 is 20 days, not 21.
  number_reader(const char* first, const char* last, mode m, bool myriad_spacing = false) noexcept
      : first_(first), last_(last), mode_(m), myriad_spacing_(myriad_spacing) {}

  // The longest number at `p`.
  reading read(const char* const p) const noexcept {
    reading out;
    numeral_value& v = out.value;
    const char* q = p;
    bool signed_number = false;
    if (mode_ == mode::number) {
      if (starts_with(q, last_, minus_word) || starts_with(q, last_, plus_word)) {
        v.negative = starts_with(q, last_, minus_word);
        q = skip_blanks(q + (v.negative ? minus_word.size() : plus_word.size()), last_);
        signed_number = true;
      } else if (q != last_ && (*q == '-' || *q == '+') &&
                 arabic_digit_at(q + 1, last_).length != 0) {
        v.negative = *q == '-';
        ++q;
        signed_number = true;
      }
      if (starts_with(q, last_, je_word)) {
        const char* after = q + je_word.size();
        if (arabic_digit_at(after, last_).length != 0 || starts_numeral_character(after, last_)) {
          v.ordinal = ordinal_form::je;
          q = after;
        }
      }
    }
    core_read core = read_core(q, v.ordinal == ordinal_form::je);
    core.start = q;
    if (core.end == nullptr) {
      return fail(out, signed_number ? numeral_errc::misplaced_sign : numeral_errc::unexpected_character,
                  q);
    }
    // Ordinals count from the first: 제 takes no 0 and no sign (제0장, -제3장).
    if (v.ordinal == ordinal_form::je && (core.value == 0 || v.negative)) {
      return fail(out, numeral_errc::unexpected_character, q - je_word.size());
    }
    out.native_core = core.system == core_system::native || core.system == core_system::mixed;
    out.ends_in_hana = core.ends_in_hana;
    out.sino_start = core.system == core_system::native ? nullptr : q;
    v.whole = core.value;
    out.end = core.end;
    // 제3조 is the third article: 조 the counter, not 10^12.
    if (v.ordinal == ordinal_form::je && character_before(q, core.end) == article_unit) {
      const char* unit = core.end - article_unit_bytes;
      const parse_result before = parse_strictly(utf8_codes{q, unit});
      if (before) {
        v.whole = before.value;
        v.counter = find_counter("조");
        v.counter_offset = static_cast<std::uint32_t>(unit - first_);
        v.counter_length = static_cast<std::uint32_t>(article_unit_bytes);
        return out;
      }
    }
    if (core.month != no_counter) {
      v.counter = core.month;
      v.counter_offset = static_cast<std::uint32_t>(q - first_);
      v.counter_length = static_cast<std::uint32_t>(core.end - q);
      return out;
    }
    if (mode_ == mode::numeral) {
      if (core.native.sumu || core.native.ones_written == ones_form::cheot) {
        return fail(out, numeral_errc::needs_counter, core.end);
      }
      // A decimal is a whole number where its unit makes it one (2.5억);
      // otherwise the numeral ends before its point.
      if (!out.native_core && read_decimal(core, out) &&
          (out.error != numeral_errc::ok || v.kind != number_kind::whole)) {
        out = reading{};
        out.value.whole = core.value;
        out.end = core.end;
        out.sino_start = q;
      }
      return out;
    }
    // An ordinal with 제 is whole: 제2과 1/3 is lesson 2 and a third.
    if (!out.native_core && v.ordinal != ordinal_form::je) {
      if (!read_decimal(core, out)) {
        read_fraction(core, out);
      }
      if (out.error != numeral_errc::ok) {
        return out;
      }
    }
    if (v.kind == number_kind::whole && v.ordinal != ordinal_form::je &&
        starts_with(out.end, last_, ordinal_suffix)) {
      return read_jjae(core, out);
    }
    read_counter(core, out);
    if (out.error != numeral_errc::ok) {
      return out;
    }
    if (v.counter == no_counter && (core.native.sumu || core.native.ones_written == ones_form::cheot)) {
      return fail(out, numeral_errc::needs_counter, out.end);
    }
    return out;
  }

 private:
  static reading fail(reading& out, numeral_errc error, const char* at) noexcept {
    out.error = error;
    out.error_at = at;
    return out;
  }

  // The Sino or Arabic numeral at p, by the strict parser's prefix.
  [[nodiscard]] core_read read_sino(const char* p) const noexcept { return read_sino_until(p, last_); }

  // The same within [p, end).
  [[nodiscard]] core_read read_sino_until(const char* p, const char* end) const noexcept {
    core_read c;
    if (myriad_spacing_) {
      for (const char* b = p; b < end;) {
        // A Hangul syllable is no blank, and its UTF-8 form the three bytes
        // is_hangul_syllable_utf8 holds for: passed over without decoding.
        if (end - b >= 3 && is_hangul_syllable_utf8(three_bytes_at(b))) {
          b += 3;
          continue;
        }
        if (blank_length(b, end) != 0 && b != p &&
            symbols.find(character_before(p, b)).kind != symbol_kind::large_unit) {
          end = b;
          break;
        }
        b += decode_utf8(b, end).length;
      }
    }
    const prefix_result s = read_prefix(p, end);
    if (!s) {
      return c;
    }
    c.end = s.ptr;
    c.value = s.value;
    c.system = core_system::digits;
    // Sino from the first character of U+AC00 or above on: the rest are
    // not looked at. A Hangul syllable is one, by its three bytes alone.
    for (const char* b = p; b < s.ptr;) {
      if (s.ptr - b >= 3 && is_hangul_syllable_utf8(three_bytes_at(b))) {
        c.system = core_system::sino;
        break;
      }
      const decoded_char d = decode_utf8(b, s.ptr);
      if (d.value >= symbol_table::hangul_first) {
        c.system = core_system::sino;
        break;
      }
      b += d.length;
    }
    // The last character, a Hangul syllable by the three bytes before the
    // end (which character_before decodes as one, as the first of them is
    // a lead byte).
    const char32_t last = s.ptr >= p + 3 && is_hangul_syllable_utf8(three_bytes_at(s.ptr - 3))
                              ? code_point_of_three_bytes(three_bytes_at(s.ptr - 3))
                              : character_before(p, s.ptr);
    c.arabic_last = (last >= U'0' && last <= U'9') || (last >= 0xFF10 && last <= 0xFF19);
    const std::size_t unit = symbols.index_of(last);
    const symbol meaning = symbols.at(unit);
    c.hundreds_last = (meaning.kind == symbol_kind::small_unit && meaning.number >= 2) ||
                      meaning.kind == symbol_kind::large_unit;
    if (s.ptr - p >= 6 && starts_with(s.ptr - 6, s.ptr, "하나")) {
      c.ends_in_hana = true;
      c.system = core_system::mixed;
      c.native.ones = 1;
      c.native.value = 1;
      c.native.ones_written = ones_form::cardinal;
      c.native.ones_at = s.ptr - 6;
    }
    return c;
  }

  // The core numeral at p: native, Sino (with a native tail after its
  // hundreds), or a month's name.
  [[nodiscard]] core_read read_core(const char* p, bool after_je) const noexcept {
    if (mode_ == mode::number && !after_je) {
      // The months whose names are not the numeral and 월: 유월, 시월.
      for (const auto& [name, month] :
           {std::pair{six_before_month, 6U}, std::pair{ten_before_month, 10U}}) {
        if (starts_with(p, last_, name) && starts_with(p + name.size(), last_, "월")) {
          core_read c;
          c.end = p + name.size() + 3;
          c.value = month;
          c.month = month_counter;
          return c;
        }
      }
    }
    const native_read n = after_je ? native_read{} : read_native(p, last_);
    // No Sino or Arabic numeral starts at a character the strict parser
    // has no use for (스물, 세): its reading would fail there.
    core_read sino = starts_numeral_character(p, last_) ? read_sino(p) : core_read{};
    // 백일곱 is 107, not 백일 and 곱: where the Sino numeral's last syllable
    // 일 begins a native word (일곱, 일흔), the numeral ends before it and
    // the word is its tail.
    if (sino.end != nullptr && sino.end - p > 3 && !after_je && starts_with(sino.end - 3, last_, "일")) {
      const native_read word = read_native(sino.end - 3, last_);
      if (word.end != nullptr && word.end > sino.end) {
        const core_read before = read_sino_until(p, sino.end - 3);
        if (before.end == sino.end - 3 && before.hundreds_last) {
          sino = before;
        }
      }
    }
    if (n.end != nullptr && (sino.end == nullptr || n.end >= sino.end)) {
      core_read c;
      c.end = n.end;
      c.value = n.value;
      c.system = core_system::native;
      c.native = n;
      c.ends_in_hana = n.ones_written == ones_form::cardinal && n.ones == 1;
      return c;
    }
    if (sino.end == nullptr || !sino.hundreds_last || sino.system == core_system::digits ||
        after_je) {
      return sino;
    }
    // A native tail: 백스물셋, 천 열둘. An attributive form of it stands
    // only before a native counter or 째 (백세 개, 백한째), which a numeral
    // has not; without one, 백 세 is 100 and the counter 세.
    const char* at = skip_blanks(sino.end, last_);
    const native_read tail = read_native(at, last_);
    if (tail.end == nullptr || tail.ones_written == ones_form::cheot) {
      return sino;
    }
    const bool attributive_only = tail.sumu || tail.ones_written == ones_form::attributive ||
                                  tail.ones_written == ones_form::seo_neo ||
                                  tail.ones_written == ones_form::seok_neok;
    if (attributive_only && (mode_ == mode::numeral || (!native_counter_at(tail.end) &&
                                                        !starts_with(tail.end, last_, ordinal_suffix)))) {
      return sino;
    }
    sino.end = tail.end;
    sino.value = add(sino.value, tail.value).value;
    sino.system = core_system::mixed;
    sino.native = tail;
    sino.arabic_last = false;
    sino.hundreds_last = false;
    sino.ends_in_hana = tail.ones_written == ones_form::cardinal && tail.ones == 1;
    return sino;
  }

  // The longest counter word after the blanks at p, and its first sense.
  struct counter_found {
    const char* at = nullptr;
    std::size_t index = counters.size();
    std::size_t length = 0;
  };

  [[nodiscard]] counter_found counter_at(const char* p) const noexcept {
    counter_found found;
    found.at = skip_blanks(p, last_);
    const counter_index::found word = counters_by_first_syllable.longest_at(found.at, last_);
    found.index = word.index;
    found.length = word.length;
    return found;
  }

  [[nodiscard]] bool native_counter_at(const char* p) const noexcept {
    const counter_found c = counter_at(p);
    for (std::size_t i = c.index; i < counters.size() && same_word(i, c.index); ++i) {
      if (counters[i].system == numeral_system::native ||
          (counters[i].flags & either_system) != 0) {
        return true;
      }
    }
    return false;
  }

  // Digits after a decimal point, one by one: Arabic after '.', either kind
  // after 점; then perhaps a large unit that scales them (2.5억).
  bool read_decimal(const core_read& core, reading& out) const noexcept {
    numeral_value& v = out.value;
    const char* q = nullptr;
    bool arabic = false;
    if (core.arabic_last && out.end != last_ && *out.end == '.' &&
        arabic_digit_at(out.end + 1, last_).length != 0) {
      q = out.end + 1;
      arabic = true;
    } else {
      const char* at = skip_blanks(out.end, last_);
      if (!starts_with(at, last_, point_word)) {
        return false;
      }
      const char* digits = skip_blanks(at + point_word.size(), last_);
      if (any_digit_at(digits, last_).length == 0) {
        return false;  // 점 as a counter: 구십 점
      }
      q = digits;
    }
    for (;;) {
      const digit_read d = arabic ? arabic_digit_at(q, last_) : any_digit_at(q, last_);
      if (d.length == 0) {
        break;
      }
      if (v.fraction_digits == max_fraction_digits) {
        fail(out, numeral_errc::too_many_digits, q);
        return true;
      }
      v.fraction[v.fraction_digits++] = static_cast<char>('0' + d.value);
      q += d.length;
    }
    v.kind = number_kind::decimal;
    out.end = q;
    scale_by_large_unit(out);
    return true;
  }

  // 2.5억 is 250000000: the digits after the point move into the whole part,
  // four for each power of 10000; what is left stays after the point.
  void scale_by_large_unit(reading& out) const noexcept {
    numeral_value& v = out.value;
    if (out.end == last_) {
      return;
    }
    const decoded_char c = decode_utf8(out.end, last_);
    const symbol meaning = symbols.find(c.value);
    if (meaning.kind != symbol_kind::large_unit || c.value < symbol_table::hangul_first) {
      return;
    }
    const std::size_t shift = std::size_t{4} * meaning.number;
    wide_sum whole{v.whole, false};
    for (std::size_t i = 0; i < shift && !whole.overflow; ++i) {
      const std::uint64_t digit =
          i < v.fraction_digits ? static_cast<std::uint64_t>(v.fraction[i] - '0') : 0;
      whole = multiply_add(whole.value, 10, digit);
    }
    if (whole.overflow || whole.value >= numeral_limit) {
      fail(out, numeral_errc::too_large, out.end);
      return;
    }
    v.whole = whole.value;
    const std::size_t kept = v.fraction_digits > shift ? v.fraction_digits - shift : 0;
    for (std::size_t i = 0; i < kept; ++i) {
      v.fraction[i] = v.fraction[i + shift];
    }
    for (std::size_t i = kept; i < v.fraction_digits; ++i) {
      v.fraction[i] = '\0';
    }
    v.fraction_digits = static_cast<std::uint8_t>(kept);
    v.kind = kept != 0 ? number_kind::decimal : number_kind::whole;
    out.end += c.length;
  }

  // A numerator or a denominator: a Sino or Arabic numeral.
  [[nodiscard]] core_read read_part(const char* p) const noexcept {
    core_read c = read_sino(p);
    return c.system == core_system::mixed ? core_read{} : c;
  }

  // 삼분의 일; 1/3; and mixed numbers, 이와 삼분의 일 and 2 1/3.
  bool read_fraction(const core_read& core, reading& out) const noexcept {
    numeral_value& v = out.value;
    const char* at = skip_blanks(out.end, last_);
    if (starts_with(at, last_, fraction_word)) {
      return read_fraction_of(core.value, at, out);
    }
    if (core.system == core_system::digits && core.arabic_last && out.end != last_ &&
        *out.end == '/') {
      return read_written_fraction(whole_number{}, core.value, out.end, out);
    }
    if (core.system == core_system::digits && core.arabic_last && at != out.end) {
      const core_read numerator = read_part(at);
      if (numerator.end != nullptr && numerator.system == core_system::digits &&
          numerator.end != last_ && *numerator.end == '/') {
        return read_written_fraction(core.value, numerator.value, numerator.end, out);
      }
    }
    for (const std::string_view joint : {and_after_vowel, and_after_consonant}) {
      if (starts_with(at, last_, joint)) {
        const char* rest = skip_blanks(at + joint.size(), last_);
        const core_read denominator = read_part(rest);
        if (denominator.end == nullptr) {
          return false;
        }
        const char* word = skip_blanks(denominator.end, last_);
        if (starts_with(word, last_, fraction_word)) {
          const whole_number whole = core.value;
          read_fraction_of(denominator.value, word, out);
          v.whole = whole;
          return true;
        }
        if (denominator.system == core_system::digits && denominator.end != last_ &&
            *denominator.end == '/') {
          return read_written_fraction(core.value, denominator.value, denominator.end, out);
        }
        return false;
      }
    }
    return false;
  }

  // The numerator after `word`, the 분의 after a denominator.
  bool read_fraction_of(whole_number denominator, const char* word, reading& out) const noexcept {
    numeral_value& v = out.value;
    const char* rest = skip_blanks(word + fraction_word.size(), last_);
    const core_read numerator = read_part(rest);
    if (numerator.end == nullptr) {
      fail(out, numeral_errc::misplaced_fraction, rest);
      return true;
    }
    if (denominator == whole_number{}) {
      fail(out, numeral_errc::zero_denominator, word);
      return true;
    }
    v.kind = number_kind::fraction;
    v.whole = whole_number{};
    v.numerator = numerator.value;
    v.denominator = denominator;
    out.end = numerator.end;
    return true;
  }

  // The denominator after the slash at `slash`.
  bool read_written_fraction(whole_number whole, whole_number numerator, const char* slash,
                             reading& out) const noexcept {
    numeral_value& v = out.value;
    // The denominator's digits alone: in 1/2만 the 만 is a particle.
    const char* digits_end = slash + 1;
    while (digits_end != last_ && *digits_end >= '0' && *digits_end <= '9') {
      ++digits_end;
    }
    const core_read denominator = read_sino_until(slash + 1, digits_end);
    if (denominator.end == nullptr || denominator.system != core_system::digits) {
      fail(out, numeral_errc::misplaced_fraction, slash + 1);
      return true;
    }
    if (denominator.value == whole_number{}) {
      fail(out, numeral_errc::zero_denominator, slash + 1);
      return true;
    }
    v.kind = number_kind::fraction;
    v.whole = whole;
    v.numerator = numerator;
    v.denominator = denominator.value;
    out.end = denominator.end;
    return true;
  }

  // Whether the native ones and tens read may stand before 째: 첫째 and
  // 둘째 alone, 열한째 and 열두째 after the tens, 셋째 and 넷째 everywhere,
  // and the old or counted forms 두째, 세째, 네째, 열둘째 and 스물째.
  static numeral_errc before_jjae(const native_read& n, bool after_tens) noexcept {
    switch (n.ones_written) {
      case ones_form::none:
      case ones_form::both:
      case ones_form::cheot:
        return numeral_errc::ok;
      case ones_form::cardinal:
        if (n.ones == 1) {
          return after_tens ? numeral_errc::cardinal_before_counter : numeral_errc::first_ordinal;
        }
        return numeral_errc::ok;
      case ones_form::attributive:
        return n.ones == 1 && !after_tens ? numeral_errc::first_ordinal : numeral_errc::ok;
      case ones_form::seo_neo:
      case ones_form::seok_neok:
        break;
    }
    return numeral_errc::cardinal_before_counter;
  }

  static reading read_jjae(const core_read& core, reading& out) noexcept {
    numeral_value& v = out.value;
    const char* suffix = out.end;
    if (core.system == core_system::sino && !core.hundreds_last) {
      return out;  // 삼째 is no ordinal: the number ends before it
    }
    if (core.system == core_system::native || core.system == core_system::mixed) {
      const bool after_tens = core.native.tens != 0 || core.system == core_system::mixed;
      const numeral_errc error = before_jjae(core.native, after_tens);
      if (error != numeral_errc::ok) {
        v.ordinal = ordinal_form::jjae;
        return fail(out, error, suffix);
      }
    }
    // Ordinals count from the first: 0째 and -3째 are none.
    if (core.value == 0 || v.negative) {
      return fail(out, numeral_errc::unexpected_character, suffix);
    }
    v.ordinal = ordinal_form::jjae;
    out.end = suffix + ordinal_suffix.size();
    return out;
  }

  // A counter after the number, in the sense that agrees with the numeral;
  // 째 after it (두 개째).
  void read_counter(const core_read& core, reading& out) const noexcept {
    numeral_value& v = out.value;
    const counter_found c = counter_at(out.end);
    if (c.index == counters.size()) {
      return;
    }
    // A counter that is a numeral's character too (일) counts only where the
    // numeral does not go on with it: 십오 일 is 15 days, 백 일 is 101.
    if (!myriad_spacing_ && starts_numeral_character(c.at, last_) &&
        parse_strictly(utf8_codes{core.start, c.at + c.length})) {
      return;
    }
    const bool je = v.ordinal == ordinal_form::je;
    // The first sense the numeral's system takes, the other where it has
    // none.
    std::size_t chosen = counters.size();
    std::size_t other = counters.size();
    const bool native = core.system == core_system::native || core.system == core_system::mixed;
    for (std::size_t i = c.index; i < counters.size() && same_word(i, c.index); ++i) {
      const counter_entry& e = counters[i];
      if ((e.flags & after_je_only) != 0 && !je) {
        continue;
      }
      const bool fits = core.system == core_system::digits
                            ? (!je || e.system == numeral_system::sino)
                            : (e.system == (native ? numeral_system::native : numeral_system::sino) ||
                               (e.flags & either_system) != 0);
      if (fits && chosen == counters.size()) {
        chosen = i;
      } else if (other == counters.size()) {
        other = i;
      }
    }
    if (chosen == counters.size() && other == counters.size()) {
      return;  // 과 without 제: no counter
    }
    const auto take = [&](std::size_t index) {
      v.counter = id_of_counter(index);
      v.counter_offset = static_cast<std::uint32_t>(c.at - first_);
      v.counter_length = static_cast<std::uint32_t>(c.length);
    };
    if (core.system == core_system::digits && chosen == counters.size()) {
      chosen = other;  // 제3 before a native counter: the counter still counts
    }
    if (chosen == counters.size()) {
      // The numeral's system is not the counter's. A counter that is itself
      // a numeral's character (일) is left to the numeral's reading.
      if (starts_numeral_character(c.at, last_)) {
        return;
      }
      const counter_entry& e = counters[other];
      const whole_number value = v.whole;
      const bool large = value >= whole_number{20} || value == whole_number{} ||
                         ((e.flags & sino_from_13) != 0 && value >= whole_number{13});
      // 삼십 개, 백 명: large counts take Sino numerals too; and 일 점 오
      // 시간: decimals and fractions are Sino.
      if (!native && (large || v.kind != number_kind::whole)) {
        chosen = other;
      } else {
        take(other);
        fail(out, native ? numeral_errc::counter_takes_sino : numeral_errc::counter_takes_native,
             c.at);
        return;
      }
    }
    const counter_entry& e = counters[chosen];
    take(chosen);
    if (native && e.system == numeral_system::native) {
      const numeral_errc error =
          before_native_counter(core.native, e, core.system == core_system::native);
      if (error != numeral_errc::ok) {
        fail(out, error, c.at);
        return;
      }
    } else if (native && core.native.ones_written == ones_form::cheot) {
      fail(out, numeral_errc::unexpected_character, c.at);
      return;
    }
    out.end = c.at + c.length;
    // Only a whole number from 1 on has an ordinal (두 개째, not 0개째 or
    // 0.5개째), and 번째 is one already (세 번째째 is none).
    if (starts_with(out.end, last_, ordinal_suffix) && v.ordinal == ordinal_form::none &&
        v.kind == number_kind::whole && v.whole != 0 && !v.negative &&
        (e.flags & first_is_cheot) == 0) {
      v.ordinal = ordinal_form::jjae;
      out.end += ordinal_suffix.size();
    }
  }

  // Whether the native numeral `n` is in the form that goes before the
  // native counter `e`: 한 개, not 하나 개; 스무 살, not 스물 살; 서 돈; 첫 번째
  // (but 백한 번째: `alone` is false for a tail after Sino hundreds).
  static numeral_errc before_native_counter(const native_read& n, const counter_entry& e,
                                            bool alone) noexcept {
    if (n.seumul) {
      return numeral_errc::cardinal_before_counter;
    }
    const bool cheot_counter = (e.flags & first_is_cheot) != 0;
    switch (n.ones_written) {
      case ones_form::cardinal:
        return numeral_errc::cardinal_before_counter;
      case ones_form::cheot:
        return cheot_counter ? numeral_errc::ok : numeral_errc::unexpected_character;
      case ones_form::attributive:
        return cheot_counter && alone && n.value == 1 ? numeral_errc::first_ordinal
                                                      : numeral_errc::ok;
      case ones_form::seo_neo:
        return (e.flags & takes_seo_neo) != 0 ? numeral_errc::ok
                                               : numeral_errc::cardinal_before_counter;
      case ones_form::seok_neok:
        return (e.flags & takes_seo_neo) == 0 ? numeral_errc::ok
                                               : numeral_errc::cardinal_before_counter;
      case ones_form::none:
      case ones_form::both:
        break;
    }
    return numeral_errc::ok;
  }

  const char* first_;
  const char* last_;
  mode mode_;
  bool myriad_spacing_;
};

}  // namespace korean_numeral::detail
