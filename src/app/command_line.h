// The program's options (getopt_long), its usage and its version.
#pragma once

#include "byte_source.h"
#include "settings.h"

namespace korean_numeral::app {

struct parsed_command_line {
  // -1 to go on and convert; else the exit status to end with at once
  // (after --help or --version, or a bad option).
  int status;
  // argv[first_numeral] onwards are the NUMERAL (or NUMBER) arguments.
  int first_numeral;
};

// Reads the options of `argv` into `s`. --help and --version write to
// `output`; a bad option or value writes a message and a hint to
// `diagnostics`. The field list, if any, stays in memory taken with
// malloc(3) for as long as the program runs.
parsed_command_line parse_command_line(int argc, char** argv, settings& s, const byte_sink& output,
                                       const byte_sink& diagnostics) noexcept;

}  // namespace korean_numeral::app
