// Fuzzes the whole no-argument run in-process: arbitrary input bytes,
// arriving in pieces, must give exactly two lines: a well-formed UTF-8 word
// of at most 199 characters, and a whole number followed by a space; and
// the input must be left just after the word.
#include <fuzzer/FuzzedDataProvider.h>
#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console_driver.h"
#include "fuzz_check.h"
#include "korean_locale.h"
#include "korean_numeral.h"
#include "piecewise_source.h"
#include "utf8/utf8_decoder.h"
#include "utf8_validation.h"

namespace {

bool is_value_line(std::string_view line) {
  if (line.size() < 3 || line.substr(line.size() - 2) != " \n") {
    return false;
  }
  line.remove_suffix(2);
  return line.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether `rest` could follow a complete word: nothing, or whitespace or a
// NUL next.
bool ends_a_word(std::string_view rest) {
  static const locale_t c_utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (rest.empty()) {
    return true;
  }
  const auto c = korean_numeral::detail::decode_utf8(rest.data(), rest.data() + rest.size());
  return c.value == 0 || iswspace_l(static_cast<wint_t>(c.value), c_utf8) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korean_numeral::app;
  FuzzedDataProvider provider(data, size);
  const auto seed = provider.ConsumeIntegral<std::uint64_t>();
  const std::string bytes = provider.ConsumeRemainingBytesAsString();

  piecewise_input input(bytes, seed);
  memory_output output(seed);
  memory_output diagnostics(0);
  const int status =
      run_console(korean_locale_names, input.source(), output.sink(), diagnostics.sink());
  const std::string& text = output.text();

  FUZZ_CHECK(status == 0);
  FUZZ_CHECK(diagnostics.text().empty());
  const std::size_t line_end = text.find('\n');
  FUZZ_CHECK(line_end != std::string::npos);
  const std::string_view echo = std::string_view(text).substr(0, line_end);
  FUZZ_CHECK(is_well_formed_utf8(echo));
  const std::size_t echoed = utf8_length(echo);
  FUZZ_CHECK(echoed < korean_numeral::max_numeral_chars);
  FUZZ_CHECK(is_value_line(std::string_view(text).substr(line_end + 1)));

  // The input is left where the word ends.
  FUZZ_CHECK(input.consumed() <= bytes.size());
  FUZZ_CHECK(echoed == korean_numeral::max_numeral_chars - 1 ||
             ends_a_word(std::string_view(bytes).substr(input.consumed())));
  if (is_well_formed_utf8(bytes)) {
    FUZZ_CHECK(std::string_view(bytes).substr(0, input.consumed()).ends_with(echo));
  }
  return 0;
}
