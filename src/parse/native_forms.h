// The native numerals that are texts of their own (스물다섯) and the Sino
// numerals with a native tail (백스물셋), read straight from where the
// strict reading stopped: the tail after the Sino hundreds the strict
// parser has read, from its state there, rather than the whole text once
// more. Only what the reader of every form (number_reader.h) reads as such
// a number, with nothing else in the text, is read here; every other text
// is left to it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "arith/wide_arith.h"
#include "korean_numeral.h"
#include "lexicon/numeral_chars.h"
#include "lexicon/syllable_hash.h"
#include "lexicon/symbol_table.h"
#include "parse/blank_runs.h"
#include "parse/group_step.h"
#include "parse/native_reader.h"
#include "parse/parse_strictly.h"
#include "parse/state_machine.h"
#include "parse/tokens.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"

namespace korean_numeral::detail {

struct native_form {
  bool read = false;
  whole_number value;
};

// The symbol index of the numeral syllable of the bytes `v` (three_bytes),
// or 0.
constexpr std::size_t numeral_syllable_of(std::uint32_t v) noexcept {
  const std::uint32_t entry = numeral_syllables.entry(v);
  return (entry & numeral_syllable_table::bytes_mask) == v ? entry >> 24 : 0;
}

// The same of the three bytes at p.
inline std::size_t numeral_syllable_at(const char* p) noexcept {
  return numeral_syllable_of(three_bytes_at(p));
}

// The same of the syllable before `stop`, a syllable's start: with the
// syllable at `stop`, four bytes and more are there to load at once.
inline std::size_t numeral_syllable_before(const char* stop) noexcept {
  return numeral_syllable_of(leading_three_bytes(stop - 3));
}

// Whether the numeral syllable of symbol index `index` is 백 or a higher
// unit, after which a native tail may stand.
constexpr bool is_hundreds_or_higher(std::size_t index) noexcept {
  const symbol meaning = symbols.at(index);
  return (index != 0 && meaning.kind == symbol_kind::small_unit && meaning.number >= 2) ||
         meaning.kind == symbol_kind::large_unit;
}

inline constexpr std::uint32_t sino_one_bytes = numeral_syllable_table::bytes_of(digit_chars[1]);

// Whether the strict parser takes the syllable of the bytes `v` in some
// state: a numeral syllable, or 하, 나 or 영.
constexpr bool strict_parser_takes(std::uint32_t v) noexcept {
  return numeral_syllable_of(v) != 0 || code_of_other_syllable(v) != other_code;
}

// Of the native words' first syllables the strict parser takes only 하
// (of 하나) and 일 (of 일곱, 일흔): no native word starts at a unit, and
// where the strict reading stopped as at a character of no numeral, at
// the first syllable of a native word, that syllable is neither.
constexpr bool is_ha_il_or_not_taken(const native_detail::indexed_syllable& s) noexcept {
  return s.count == 0 || s.first == native_one_first_bytes || s.first == sino_one_bytes ||
         !strict_parser_takes(s.first);
}

constexpr bool strict_parser_takes_only_ha_and_il_of_native_firsts() noexcept {
  const auto& slots = native_detail::native_words_by_first_syllable.syllables();
  return std::all_of(slots.begin(), slots.end(), is_ha_il_or_not_taken);
}

static_assert(strict_parser_takes_only_ha_and_il_of_native_firsts());

// A native numeral that stands whole, the blanks after it the rest of the
// text: not 스무 or 첫, which stand only before a counter or 째.
[[gnu::always_inline]] inline bool stands_whole(const native_read& n, const char* last) noexcept {
  return n.end != nullptr && !n.sumu && n.ones_written != ones_form::cheot &&
         skip_blanks(n.end, last) == last;
}

// The text [first, last), which the strict reading `strict` did not take
// whole, as a native numeral alone or a Sino numeral with a native tail and
// nothing else but blanks around it: its value, as number_reader reads it,
// in both of its modes.
//
// Alone: where the native word at the text's first character reaches the
// place where the strict reading stopped, the Sino reading there ends no
// further, and the reader takes the native one.
//
// A tail: where the strict reading stopped after 백 or a higher unit at a
// character of no numeral, the Sino part could end there, with the value
// its state gives, and the native word there (not 첫, nor a form that
// stands only before a counter) is its tail. Where that character follows
// 일 after such a unit (백일곱, 천일흔), the 일 begins the tail: the Sino
// part ends before it, one less (the 일 was its ones).
inline native_form read_native_form(const char* first, const char* last,
                                    const strict_reading& strict) noexcept {
  native_form out;
  const char* const stop = strict.stop;
  if (stop == nullptr || strict.result.error != numeral_errc::unexpected_character) {
    return out;
  }
  const char* const start = skip_blanks(first, last);
  if (stop < start) {
    return out;
  }
  // Alone, the strict reading took at most 일 of the word (일곱).
  if (stop - start <= 3) {
    const native_read alone = read_native(start, last);
    if (alone.end != nullptr && alone.end >= stop) {
      if (stands_whole(alone, last)) {
        out.read = true;
        out.value = whole_number{alone.value};
      }
      return out;
    }
  }
  const std::size_t before = stop - start < 3 ? 0 : numeral_syllable_before(stop);
  if (before == 0) {
    return out;
  }
  const char* tail_at = stop;
  std::uint32_t less = 0;
  if (!is_hundreds_or_higher(before)) {
    if (symbols.at(before).kind != symbol_kind::digit || symbols.at(before).number != 1 ||
        stop - start < 6 || !is_hundreds_or_higher(numeral_syllable_before(stop - 3))) {
      return out;
    }
    tail_at = stop - 3;
    less = 1;
  }
  const native_read tail = read_native(tail_at, last);
  if (tail.end == nullptr || tail.end <= stop || tail.ones_written == ones_form::attributive ||
      tail.ones_written == ones_form::seo_neo || tail.ones_written == ones_form::seok_neok ||
      !stands_whole(tail, last)) {
    return out;
  }
  // The strict reading stopped at a character of no numeral: of the native
  // words' first syllables only 하 and 일 are a numeral's.
  if (tail_at == stop &&
      (numeral_syllable_at(stop) != 0 || three_bytes_at(stop) == native_one_first_bytes)) {
    return out;
  }
  whole_number sino;
  if (!strict.parser->value_at_end(strict.state, sino)) {
    return out;
  }
  out.read = true;
  out.value = add(sino, whole_number{tail.value - less}).value;
  return out;
}

// Whether the group state `limits` is the one after 백, 천 or a large unit,
// and after blanks after one, but for the pending digit: small units only
// below 백 or 천, or none after a large unit. Outside a group of Hangul the
// limits are 0, so no other phase of the parser is.
constexpr bool after_hundreds_or_higher(std::uint32_t limits) noexcept {
  const std::uint32_t small_below = limits >> 8 & 0x7F;
  const std::uint32_t large_below = limits >> 16 & 0x7F;
  return small_below == 2 || small_below == 3 ||
         (small_below == no_small_unit && large_below != no_large_unit);
}

// The characters the strict parser takes that leave that state with no
// digit pending are the units 백 and up and blanks; the last byte tells
// them apart: a unit's is above 0x80, and a blank's at most (a space's and
// a tab's are ASCII, U+3000's is 0x80).
constexpr bool is_unit_ending_as_a_blank(std::uint32_t entry) noexcept {
  return is_hundreds_or_higher(entry >> 24) && (entry & 0xFF) <= 0x80;
}

constexpr bool units_end_above_blanks() noexcept {
  const auto& entries = numeral_syllables.entries();
  return std::none_of(entries.begin(), entries.end(), is_unit_ending_as_a_blank);
}

static_assert(units_end_above_blanks() && (ideographic_space_bytes & 0xFF) == 0x80);

// Whether the group state `limits` is the one at the start, or after
// blanks there, but for the pending digit.
constexpr bool at_start(std::uint32_t limits) noexcept {
  return limits >> 8 == group_limits(false, no_small_unit, no_large_unit) >> 8;
}

// skip_blanks, the call only where a blank is there: a Hangul syllable's
// first byte is none of a blank's.
[[gnu::always_inline]] inline const char* blanks_from(const char* p, const char* last) noexcept {
  return p != last && static_cast<unsigned char>(*p) < hangul_bytes_first >> 16 && starts_blank(*p)
             ? skip_blanks(p, last)
             : p;
}

static_assert(!starts_blank(static_cast<char>(hangul_bytes_first >> 16)) &&
              ideographic_space_bytes >> 16 < hangul_bytes_first >> 16);

// The native numeral at `at`, up to 99, that passes `stop` and has only
// blanks after it: its value, or 0 for none. Not 스무; of the ones, where
// `alone`, any but 첫, and in a tail none of the attributive forms. Where
// it starts at the stop, not at 하 or 일, the two native first syllables
// the strict parser takes.
template <bool alone>
[[gnu::always_inline]] inline std::uint32_t whole_native_numeral(const char* at,
                                                                 const char* stop,
                                                                 const char* last) noexcept {
  using table = native_detail::native_word_table;
  const table& words = native_detail::native_words_by_first_syllable;
  const auto ones_stand = [](ones_form form) noexcept {
    return alone ? form != ones_form::cheot
                 : form == ones_form::cardinal || form == ones_form::both;
  };
  const std::ptrdiff_t left = last - at;
  const std::uint32_t v = left > 3 ? leading_three_bytes(at) : three_bytes_at(at);
  const native_detail::indexed_syllable* const s = words.syllable(v);
  if (s == nullptr || (at == stop && (v == native_one_first_bytes || v == sino_one_bytes))) {
    return 0;
  }
  const native_detail::indexed_word* const w =
      table::word(*s, table::second_syllable_at(at, left), false);
  if (w == nullptr) {
    return 0;
  }
  const char* end = at + w->bytes;
  std::uint32_t value = w->value;
  if (w->kind == native_detail::word_kind::ones) {
    if (!ones_stand(w->form)) {
      return 0;
    }
  } else {
    if (w->kind == native_detail::word_kind::tens_attributive) {
      return 0;
    }
    // The ones after the tens, solid or after blanks.
    value *= 10;
    const char* const ones_at = blanks_from(end, last);
    if (ones_at != last) {
      const std::ptrdiff_t ones_left = last - ones_at;
      const native_detail::indexed_syllable* const o =
          ones_left < 3 ? nullptr
                        : words.syllable(ones_left > 3 ? leading_three_bytes(ones_at)
                                                       : three_bytes_at(ones_at));
      const native_detail::indexed_word* const ones =
          o == nullptr ? nullptr
                       : table::word(*o, table::second_syllable_at(ones_at, ones_left), true);
      if (ones == nullptr || !ones_stand(ones->form)) {
        return 0;
      }
      value += ones->value;
      end = ones_at + ones->bytes;
    }
  }
  return end > stop && blanks_from(end, last) == last ? value : 0;
}

// The commonest of those texts, read from what parse_strictly hands to its
// Stopped (`error`, its codes' position `after`, whether it stopped at a
// character, the parser and its state there) in place, with no
// strict_reading built: a native numeral alone (스물다섯), and a Sino
// numeral with a native tail solid after it (백스물셋, 삼천일흔넷). Its
// value, or false where the text is not such (`value` then being no
// reading's), and read_native_form is to be asked; where this reads a
// text, read_native_form reads it the same.
//
// Where the word starts comes from the state, not the text. At the start
// (only blanks taken), the word is at the stop; after 백, 천 or a large
// unit with no digit pending, the tail is, and the character before it is
// such a unit or a blank, which its last byte tells
// (units_end_above_blanks): a blank before a tail (백 스물셋) is
// read_native_form's to refuse. With 1 pending in either, which a Hangul
// syllable there makes 일, the word starts at that 일, and the Sino part
// is one less.
//
// The word's first syllable is found at the three bytes before `after`
// or at the three before them, and the word passes `after`: they are the
// character the strict reading stopped at (stopped_reading) and the 일
// before it. read_native_form tries the numeral alone only where the
// strict reading took at most one syllable past the blanks, which after a
// unit it did not.
[[gnu::always_inline]] inline bool read_native_from_stop(
    const char* first, const char* last, const parse_result& error, const char* after,
    bool at_character, const strict_parser& parser, const group_state& state,
    whole_number& value) noexcept {
  const std::uint32_t less = state.pending;
  if (!at_character || error.error != numeral_errc::unexpected_character || less > 1) {
    return false;
  }
  const char* const stop = after - 3;
  const std::ptrdiff_t word_bytes = 3 + 3 * static_cast<std::ptrdiff_t>(less);
  if (at_start(state.limits)) {
    if (after - first < word_bytes) {
      return false;
    }
    const std::uint32_t native = whole_native_numeral<true>(after - word_bytes, stop, last);
    value = whole_number{native};
    return native != 0;
  }
  if (!after_hundreds_or_higher(state.limits) || after - first < word_bytes + 3) {
    return false;
  }
  const char* const tail_at = after - word_bytes;
  if (static_cast<unsigned char>(tail_at[-1]) <= 0x80) {
    return false;
  }
  const std::uint32_t tail = whole_native_numeral<false>(tail_at, stop, last);
  if (tail == 0) {
    return false;
  }
  value = add(parser.value_in_group(state), whole_number{tail - less}).value;
  return true;
}

}  // namespace korean_numeral::detail
