// Fuzzes the whole console program in-process: arbitrary input bytes,
// arriving in pieces, must give exactly two lines: a well-formed UTF-8 word
// of at most 199 characters, and a whole number followed by a space.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console_driver.h"
#include "fuzz_check.h"
#include "korean_locale.h"
#include "korean_numeral.h"
#include "piecewise_source.h"
#include "utf8_validation.h"

namespace {

bool is_value_line(std::string_view line) {
  if (line.size() < 3 || line.substr(line.size() - 2) != " \n") {
    return false;
  }
  line.remove_suffix(2);
  return line.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korean_numeral::app;
  FuzzedDataProvider provider(data, size);
  const auto seed = provider.ConsumeIntegral<std::uint64_t>();
  const std::string bytes = provider.ConsumeRemainingBytesAsString();

  static std::FILE* const diagnostics = std::fopen("/dev/null", "w");
  char* written = nullptr;
  std::size_t written_size = 0;
  std::FILE* const output = open_memstream(&written, &written_size);
  FUZZ_CHECK(output != nullptr && diagnostics != nullptr);

  const int status =
      run_console(korean_locale_names, piecewise_source(bytes, seed), output, diagnostics);
  FUZZ_CHECK(std::fclose(output) == 0);
  const std::string text(written, written_size);
  std::free(written);

  FUZZ_CHECK(status == 0);
  const std::size_t line_end = text.find('\n');
  FUZZ_CHECK(line_end != std::string::npos);
  const std::string_view echo = std::string_view(text).substr(0, line_end);
  FUZZ_CHECK(is_well_formed_utf8(echo));
  FUZZ_CHECK(utf8_length(echo) < korean_numeral::max_numeral_chars);
  FUZZ_CHECK(is_value_line(std::string_view(text).substr(line_end + 1)));
  return 0;
}
