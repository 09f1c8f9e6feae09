// The strict reading of a text: the fast path where it applies, the state
// machine for every other character.
#pragma once

#include <cstddef>

#include "korean_numeral.h"
#include "parse/blank_runs.h"
#include "parse/group_step.h"
#include "parse/state_machine.h"
#include "parse/syllable_pairs.h"
#include "parse/tokens.h"
#include "utf8/hangul_syllable_utf8.h"

namespace korean_numeral::detail {

// Takes the character at the reader's position, which is not the end, and
// with a blank the rest of its run, and counts what it takes in `position`.
// Gives ok, or why the character cannot stand there, `position` then being
// that character's, from 1.
template <typename Codes>
[[gnu::always_inline]] inline numeral_errc take_character(Codes& codes, strict_parser& parser,
                                                          group_state& state,
                                                          std::size_t& position) noexcept {
  const token_code code = codes.next();
  ++position;
  if (!state.take_in_group(code)) {
    // No state takes a character of no numeral (스 in 백스물셋): the error
    // without the state machine's call.
    if (code == other_code) [[unlikely]] {
      return numeral_errc::unexpected_character;
    }
    const strict_parser::outcome taken = parser.take(code, state);
    if (taken.error != numeral_errc::ok) [[unlikely]] {
      return taken.error;
    }
    state = taken.state;
  }
  if (code == space_code && !codes.at_end()) {
    position += take_blank_run(codes);
  }
  return numeral_errc::ok;
}

// Takes what follows the numeral syllables at the reader's position, which
// is not the end: in a group of Hangul, where a blank changes nothing, a
// whole run of blanks at once; otherwise the character there, as
// take_character does.
template <typename Codes>
[[gnu::always_inline]] inline numeral_errc take_next(Codes& codes, strict_parser& parser,
                                                     group_state& state,
                                                     std::size_t& position) noexcept {
  if (state.takes_blanks()) {
    const std::size_t blanks = take_blank_run(codes);
    if (blanks != 0) {
      position += blanks;
      return numeral_errc::ok;
    }
  }
  return take_character(codes, parser, state, position);
}

// Takes the characters of `codes` up to the end, or up to the first one
// that cannot stand where it does: gives ok, or why, `codes` then just
// past that character and `position` being its, from 1.
template <typename Codes>
[[gnu::always_inline]] inline numeral_errc take_characters(Codes& codes, strict_parser& parser,
                                                           group_state& state,
                                                           std::size_t& position) noexcept {
  for (;;) {
    take_group_syllables(codes, state, position);
    if (codes.at_end()) {
      return numeral_errc::ok;
    }
    const numeral_errc error = take_next(codes, parser, state, position);
    if (error != numeral_errc::ok) [[unlikely]] {
      return error;
    }
  }
}

// Where the strict reading stopped, for the readers of other forms to go
// on from there (백 before 스물셋).
struct strict_reading {
  parse_result result;
  // The character it could not take, where that is a Hangul syllable; null
  // for any other, and where it took every one.
  const char* stop = nullptr;
  // The state before that character: where the character is none of a
  // numeral's, as it was after the one before it (take_character stops at
  // such a character before the state machine takes it). The parser is
  // parse_strictly's own, alive while its caller reads on, not a copy.
  const strict_parser* parser = nullptr;
  group_state state;
};

// The strict_reading of a text from `first` that parse_strictly stopped in
// with `error`, `codes` as it left them.
//
// Identity: where the three bytes before codes.position are a Hangul
// syllable, the character it could not take is exactly they. That
// character ends there; a character that began after their first byte
// would begin at a continuation byte, taken alone, so the character before
// it would end in the middle of a well-formed sequence, which the decoder
// takes whole; and their first byte, no continuation byte, begins a
// character.
inline strict_reading stopped_reading(const char* first, const parse_result& error,
                                      const utf8_codes& codes, bool at_character,
                                      const strict_parser& parser,
                                      const group_state& state) noexcept {
  const char* const after = codes.position;
  const bool syllable =
      at_character && after - first >= 3 && is_hangul_syllable_utf8(three_bytes_at(after - 3));
  return strict_reading{error, syllable ? after - 3 : nullptr, &parser, state};
}

// What parse_strictly gives where it stops: the error and its position.
struct error_where_stopped {
  template <typename Codes>
  parse_result operator()(const parse_result& error, const Codes& /*codes*/, bool /*at_character*/,
                          const strict_parser& /*parser*/,
                          const group_state& /*state*/) const noexcept {
    return error;
  }
};

// Reads `codes`, a reader of token codes with at_end() and next() (see
// parse/tokens.h), and counts the characters they stand for. Where it
// stops, it gives what `stopped` makes of the error, of `codes` (just past
// the character it could not take, where `at_character`; else at the end) and
// of the state before that character (after finish(), where it stopped at
// the end): the callers that read on from there build their
// strict_reading only then, and the loop keeps its state where it always
// did.
template <typename Codes, typename Stopped = error_where_stopped>
parse_result parse_strictly(Codes codes, Stopped stopped = {}) noexcept {
  strict_parser parser;
  group_state state;
  std::size_t position = 0;
  const numeral_errc error = take_characters(codes, parser, state, position);
  if (error != numeral_errc::ok) [[unlikely]] {
    return stopped(parse_result{whole_number{}, error, position}, codes, true, parser, state);
  }
  const numeral_errc end_error = parser.finish(state);
  if (end_error != numeral_errc::ok) {
    return stopped(parse_result{whole_number{}, end_error, position + 1}, codes, false, parser,
                   state);
  }
  return parse_result{parser.value(), numeral_errc::ok, 0};
}

// The longest numeral at the start of the UTF-8 text [first, last).
//
// The numeral is read as parse_strictly reads a whole text, up to the
// first character that cannot belong to it. It then ends at the last
// place before that character where a text could end, with one rule for
// spaces: a numeral goes on across a space only by whole words. Where the
// character that cannot belong is itself a numeral's (삼십 사십, whose 십
// cannot follow 삼십 사), the word it stands in starts the next numeral,
// and this one ends before the space; any other character (만 이천원, 만원)
// simply ends the numeral before it. Blanks before a numeral are not
// skipped: no numeral starts at a blank.
inline prefix_result read_prefix(const char* const first, const char* const last) noexcept {
  utf8_codes codes{first, last};
  strict_parser parser;
  group_state state;
  std::size_t position = 0;
  const char* longest = nullptr;     // the end of the longest prefix that could end the text
  const char* word_end = nullptr;    // the same, among the ends of words before a space
  bool spaced = false;               // a space has been read since the numeral's start
  bool numeral_character = true;     // the character that stopped the reading is a numeral's
  numeral_errc error = numeral_errc::ok;
  for (;;) {
    const char* const before_run = codes.position;
    take_group_syllables(codes, state, position);
    if (codes.position != before_run && parser.can_finish(state)) {
      longest = codes.position;
    }
    if (codes.at_end()) {
      error = parser.finish(state);
      ++position;
      break;
    }
    const char* const at = codes.position;
    const std::size_t blanks = take_blank_run(codes);  // a run is taken as its first blank
    const token_code code = blanks != 0 ? space_code : codes.next();
    ++position;
    const bool space = token_meanings[code].kind == token_kind::space;
    if (space) {
      if (at == first) {
        return prefix_result{first, whole_number{}, numeral_errc::empty, 1};
      }
      word_end = longest == at ? at : word_end;
      spaced = true;
    }
    if (!state.take_in_group(code)) {
      const strict_parser::outcome taken = parser.take(code, state);
      if (taken.error != numeral_errc::ok) {
        error = taken.error;
        numeral_character = error != numeral_errc::unexpected_character;
        break;
      }
      state = taken.state;
    }
    if (blanks > 1) {
      position += blanks - 1;
    }
    if (!space && parser.can_finish(state)) {
      longest = codes.position;
    }
  }
  if (error == numeral_errc::ok) {
    return prefix_result{longest, parser.value(), numeral_errc::ok, 0};
  }
  const char* const end = spaced && numeral_character ? word_end : longest;
  if (end == nullptr) {
    return prefix_result{first, whole_number{}, error, position};
  }
  // The prefix reads as a whole text: once more, for its value.
  return prefix_result{end, parse_strictly(utf8_codes{first, end}).value, numeral_errc::ok, 0};
}

}  // namespace korean_numeral::detail
