// The strict reading of a text: the fast path where it applies, the state
// machine for every other character.
#pragma once

#include <cstddef>

#include "korean_numeral.h"
#include "parse/group_step.h"
#include "parse/state_machine.h"
#include "parse/syllable_pairs.h"
#include "parse/tokens.h"

namespace korean_numeral::detail {

// Reads `codes`, a reader of token codes with at_end() and next() (see
// parse/tokens.h), and counts the characters they stand for.
template <typename Codes>
parse_result parse_strictly(Codes codes) noexcept {
  strict_parser parser;
  group_state state;
  std::size_t position = 0;
  for (;;) {
    take_group_syllables(codes, state, position);
    if (codes.at_end()) {
      break;
    }
    ++position;
    const token_code code = codes.next();
    if (!state.take_in_group(code)) {
      const strict_parser::outcome taken = parser.take(code, state);
      if (taken.error != numeral_errc::ok) [[unlikely]] {
        return parse_result{whole_number{}, taken.error, position};
      }
      state = taken.state;
    }
  }
  const numeral_errc error = parser.finish(state);
  if (error != numeral_errc::ok) {
    return parse_result{whole_number{}, error, position + 1};
  }
  return parse_result{parser.value(), numeral_errc::ok, 0};
}

}  // namespace korean_numeral::detail
