// The runs with options: the NUMERAL arguments, or the records of standard
// input, converted item by item.
#pragma once

#include <cstddef>
#include <span>

#include "byte_source.h"
#include "settings.h"

namespace korean_numeral::app {

// Converts each of `items` as one record, each result ended with the
// terminator. Returns the exit status: 0; 2 after an invalid item (as
// --invalid says); 1 when the output cannot be written or its buffer
// cannot be had.
int run_arguments(const settings& s, std::span<const char* const> items, const byte_sink& output,
                  const byte_sink& diagnostics) noexcept;

// The sizes of run_lines' buffers: large by default, for large reads and
// writes; small ones make the buffers fill and go round often.
struct buffer_sizes {
  // Room to read after the bytes a transform holds back; 0 is taken as 1.
  std::size_t read = std::size_t{256} << 10;
  // Less than the most bytes a converted item takes (max_converted_bytes,
  // or the rewriting of max_text_item_bytes with --text) is taken as that,
  // so that an item fits.
  std::size_t output = std::size_t{256} << 10;
};

// Converts the records of `input` in large reads and writes, in bounded
// memory. Output is written when its buffer is full and before each wait
// for more input, so that an interactive user sees each answer at once.
// When an invalid item stops the run, the bytes read from that item on are
// handed back to `input`. Returns the exit status as run_arguments does,
// and 1 when the input cannot be read or the buffers cannot be had.
int run_lines(const settings& s, const byte_source& input, const byte_sink& output,
              const byte_sink& diagnostics, buffer_sizes sizes = {}) noexcept;

}  // namespace korean_numeral::app
