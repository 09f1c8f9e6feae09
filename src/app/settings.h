// What the command line asks for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "korean_numeral.h"

namespace korean_numeral::app {

// How an item is read and what it becomes.
enum class direction : std::uint8_t {
  strict,      // a number in any form, read strictly: written with digits (세 개: 3개)
  lenient,     // any text, read by the evaluator's skipping walk: its value
  to_numeral,  // a number written with digits (25, 3개, 제3장, 2 1/3): spoken (세 개)
};

// What happens to an item that cannot be converted (as numfmt --invalid).
enum class invalid_mode : std::uint8_t {
  abort,   // a message, then stop with status 2
  fail,    // a message, the item passes unchanged, status 2 at the end
  warn,    // a message, the item passes unchanged, status 0
  ignore,  // no message, the item passes unchanged, status 0
};

// Fields first to last, counted from 1; `last` is SIZE_MAX for "to the end".
struct field_range {
  std::size_t first;
  std::size_t last;
};

struct settings {
  direction mode = direction::strict;
  // --text: each item is running text, whose numbers are rewritten (spoken
  // ones with digits; with to_numeral, written ones spelled out) and whose
  // other bytes pass. No item is then invalid but one too long to hold.
  bool text = false;
  numeral_style style = numeral_style::hangul;
  // -n: the number alone, without its counter, 째 or 제.
  bool number_only = false;
  // --counter: what a number of no counter of its own is written for (--to).
  counter_id counter = no_counter;
  invalid_mode invalid = invalid_mode::abort;
  bool lines = false;  // -l: standard input, and nothing else
  char terminator = '\n';
  std::size_t header_lines = 0;
  // Only these fields are converted; with none, each record is one item.
  // Sorted, not overlapping.
  const field_range* fields = nullptr;
  std::size_t field_count = 0;
  // The delimiter between fields, as UTF-8; with none, runs of blanks.
  char delimiter[4] = {};
  std::size_t delimiter_size = 0;
};

}  // namespace korean_numeral::app
