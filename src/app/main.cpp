// korean-numeral: reads a Korean numeral from standard input, echoes it and
// prints its value.
#include <unistd.h>

#include <cstdio>

#include "console_driver.h"
#include "korean_locale.h"

int main() {
  using namespace korean_numeral::app;
  return run_console(korean_locale_names, file_descriptor_source(STDIN_FILENO), stdout, stderr);
}
