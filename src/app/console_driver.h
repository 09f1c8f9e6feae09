// The no-argument run: reads one Korean numeral, echoes it and prints its
// value.
#pragma once

#include <span>

#include "byte_source.h"

namespace korean_numeral::app {

// Makes the first of `locale_names` that the system has, reads one
// whitespace-delimited word of UTF-8 from `input`, writes the word and a
// line end to `output`, then its value formatted by "%.0lf \n". Reading
// stops as soon as the word is complete; the bytes read beyond it are
// handed back to `input`. Returns the exit status: 0, or 1 after a one-line
// message on `diagnostics` when no locale can be made, the input cannot be
// read or the output cannot be written. Nothing reaches `output` unless the
// read has succeeded.
int run_console(std::span<const char* const> locale_names, const byte_source& input,
                const byte_sink& output, const byte_sink& diagnostics) noexcept;

}  // namespace korean_numeral::app
