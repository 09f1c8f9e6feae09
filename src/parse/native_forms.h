// The native numerals that are texts of their own (스물다섯) and the Sino
// numerals with a native tail (백스물셋), read straight from where the
// strict reading stopped: the tail after the Sino hundreds the strict
// parser has read, from its state there, rather than the whole text once
// more. Only what the reader of every form (number_reader.h) reads as such
// a number, with nothing else in the text, is read here; every other text
// is left to it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "arith/wide_arith.h"
#include "korean_numeral.h"
#include "lexicon/numeral_chars.h"
#include "lexicon/syllable_hash.h"
#include "lexicon/symbol_table.h"
#include "parse/native_reader.h"
#include "parse/parse_strictly.h"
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
inline bool is_hundreds_or_higher(std::size_t index) noexcept {
  const symbol meaning = symbols.at(index);
  return (index != 0 && meaning.kind == symbol_kind::small_unit && meaning.number >= 2) ||
         meaning.kind == symbol_kind::large_unit;
}

inline constexpr std::uint32_t sino_one_bytes = numeral_syllable_table::bytes_of(digit_chars[1]);

// Of the native words' first syllables, only 일 (일곱, 일흔) is a numeral
// syllable: a unit is none, so no native word starts at one.
constexpr bool only_il_begins_native_words_among_numeral_syllables() noexcept {
  for (const native_detail::indexed_syllable& s :
       native_detail::native_words_by_first_syllable.syllables()) {
    if (s.count != 0 && s.first != sino_one_bytes && numeral_syllable_of(s.first) != 0) {
      return false;
    }
  }
  return true;
}

static_assert(only_il_begins_native_words_among_numeral_syllables());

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

// Whether ones written `form` may end a numeral that stands whole: not 한
// 두 세 네, 서 너 석 넉 nor 첫, which stand before a counter or 째.
constexpr bool stands_as_ones(ones_form form) noexcept {
  return form == ones_form::cardinal || form == ones_form::both;
}

// The native tail at `tail_at` that stands whole, its words from the
// native reader's hash and nothing else but blanks after it: its value, or
// 0 where there is none such. `stop` is where the strict reading stopped,
// which the tail must pass.
[[gnu::always_inline]] inline std::uint32_t whole_native_tail(const char* tail_at,
                                                              const char* stop,
                                                              const char* last) noexcept {
  const native_detail::native_word_table& words = native_detail::native_words_by_first_syllable;
  const native_detail::indexed_word* const w = words.find(tail_at, last, false);
  if (w == nullptr) {
    return 0;
  }
  const char* end = tail_at + w->bytes;
  std::uint32_t value = w->value;
  if (w->kind == native_detail::word_kind::ones) {
    if (!stands_as_ones(w->form)) {
      return 0;
    }
  } else {
    if (w->kind == native_detail::word_kind::tens_attributive) {
      return 0;
    }
    value *= 10;
    const char* const at = end == last ? last : skip_blanks(end, last);
    if (at != last) {
      const native_detail::indexed_word* const ones = words.find(at, last, true);
      if (ones == nullptr || !stands_as_ones(ones->form)) {
        return 0;
      }
      value += ones->value;
      end = at + ones->bytes;
    }
  }
  if (end <= stop || (end != last && skip_blanks(end, last) != last)) {
    return 0;
  }
  return value;
}

// The commonest of those texts, a Sino numeral with a native tail solid
// after it (백스물셋, 삼천일흔넷), read straight from what parse_strictly
// hands to its Stopped (`error`, its codes' position `after`, whether it
// stopped at a character, the parser and its state there), with no
// strict_reading built: its value, or false where the text is not such,
// and read_native_form is to be asked. Where this reads a text,
// read_native_form reads it the same.
//
// read_native_form tries the native numeral alone first only where the
// strict reading took at most one syllable past the blanks; here the stop
// follows a unit, or 일 after a unit, and no native word starts at a unit
// (only_il_begins_native_words_among_numeral_syllables), so that try finds
// none. The three bytes before
// `after` are the character the strict reading stopped at where they are
// a Hangul syllable (stopped_reading), which a tail passing them is.
[[gnu::always_inline]] inline bool read_sino_with_native_tail(
    const char* first, const char* last, const parse_result& error, const char* after,
    bool at_character, const strict_parser& parser, const group_state& state,
    whole_number& value) noexcept {
  if (!at_character || error.error != numeral_errc::unexpected_character || after - first < 6) {
    return false;
  }
  const char* const stop = after - 3;
  const char* tail_at = stop;
  std::uint32_t less = 0;
  const std::size_t before = numeral_syllable_before(stop);
  if (is_hundreds_or_higher(before)) {
    // The strict parser takes these two after a unit; as read_native_form.
    const std::uint32_t v = three_bytes_at(stop);
    if (v == native_one_first_bytes || v == sino_one_bytes) {
      return false;
    }
  } else {
    if (symbols.at(before).kind != symbol_kind::digit || symbols.at(before).number != 1 ||
        stop - first < 6 || !is_hundreds_or_higher(numeral_syllable_before(stop - 3))) {
      return false;
    }
    tail_at = stop - 3;
    less = 1;
  }
  const std::uint32_t tail = whole_native_tail(tail_at, stop, last);
  if (tail == 0) {
    return false;
  }
  whole_number sino;
  if (!parser.value_at_end(state, sino)) {
    return false;
  }
  value = add(sino, whole_number{tail - less}).value;
  return true;
}

}  // namespace korean_numeral::detail
