// The console program, made to try the locale names given as its arguments
// instead of the platform's: lets the tests choose which locale it finds.
#include <unistd.h>

#include <cstdio>
#include <span>

#include "console_driver.h"

int main(int argc, char** argv) {
  using namespace korean_numeral::app;
  const std::span<const char* const> names(argv + 1, static_cast<std::size_t>(argc - 1));
  return run_console(names, file_descriptor_source(STDIN_FILENO), stdout, stderr);
}
