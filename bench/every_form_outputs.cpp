// Prints the formatter's numerals for bench/es-hangul/compare.js, one a
// line, "form<TAB>value<TAB>numeral": for each form of es_hangul_forms.h,
// its million values, and for the forms of wide values, values from 2^53
// on too, which JavaScript's numbers do not hold exactly. A value the
// formatter cannot write has no numeral.
#include <array>
#include <cstdio>
#include <string_view>

#include "es_hangul_forms.h"
#include "every_form_corpus.h"
#include "korean_numeral.h"

namespace {

namespace bench = korean_numeral::bench;

void print(const bench::es_hangul_form& form, korean_numeral::whole_number value) {
  std::array<char, korean_numeral::max_number_bytes> numeral{};
  const std::to_chars_result r =
      form.form().write(numeral.data(), numeral.data() + numeral.size(), value);
  const std::string digits = korean_numeral::to_string(value);
  const int length = r.ec == std::errc{} ? static_cast<int>(r.ptr - numeral.data()) : 0;
  std::printf("%s\t%s\t%.*s\n", form.name, digits.c_str(), length, numeral.data());
}

}  // namespace

int main() {
  const std::vector<std::uint64_t> small = bench::small_values(bench::es_hangul_values);
  const std::vector<std::uint64_t> wide = bench::wide_values(bench::es_hangul_values);
  // 2^53 + 1, 2^60, 1.2 x 10^17, 10^21 (where JavaScript writes 1e+21) and
  // the largest numeral.
  const std::array<korean_numeral::whole_number, 5> past_doubles = {
      9007199254740993U, 1152921504606846976U, 123456789012345678U,
      korean_numeral::whole_number::from_halves(54, 3875820019684212736U),
      korean_numeral::whole_number::from_halves(54210, 2003764205206896639U)};
  for (const bench::es_hangul_form& form : bench::es_hangul_forms) {
    const bool is_wide = form.values() == "wide";
    for (const std::uint64_t value : is_wide ? wide : small) {
      print(form, value);
    }
    if (is_wide) {
      for (const korean_numeral::whole_number value : past_doubles) {
        print(form, value);
      }
    }
  }
  return 0;
}
