// The no-argument run, made to try the locale names given as its arguments
// instead of the platform's: lets the tests choose which locale it finds.
#include <unistd.h>

#include <span>

#include "console_driver.h"

int main(int argc, char** argv) {
  using namespace korean_numeral::app;
  file_descriptor standard_input{STDIN_FILENO};
  file_descriptor standard_output{STDOUT_FILENO};
  file_descriptor standard_error{STDERR_FILENO};
  const std::span<const char* const> names(argv + 1, static_cast<std::size_t>(argc - 1));
  return run_console(names, file_descriptor_source(standard_input),
                     file_descriptor_sink(standard_output), file_descriptor_sink(standard_error));
}
