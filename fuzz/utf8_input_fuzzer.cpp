// Fuzzes the no-argument run's reading of a word from UTF-8 input with
// arbitrary bytes that arrive in pieces of arbitrary sizes, some reads
// interrupted.
#include <fuzzer/FuzzedDataProvider.h>
#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "korean_numeral.h"
#include "piecewise_source.h"
#include "utf8/utf8_encoder.h"
#include "utf8_validation.h"
#include "word_reader.h"

namespace {

using namespace korean_numeral::app;

struct word {
  std::wstring text;
  std::size_t consumed;
};

word read(const std::string& bytes, std::uint64_t seed) {
  static const locale_t c_utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  FUZZ_CHECK(c_utf8 != locale_t{});
  piecewise_input input(bytes, seed);
  wchar_t buffer[korean_numeral::max_numeral_chars];
  const read_word_result result = read_word(input.source(), c_utf8, buffer);
  FUZZ_CHECK(result.error == 0);
  FUZZ_CHECK(result.stored < korean_numeral::max_numeral_chars);
  FUZZ_CHECK(buffer[result.stored] == L'\0');
  for (std::size_t i = 0; i < result.stored; ++i) {
    const auto value = static_cast<char32_t>(buffer[i]);
    FUZZ_CHECK(value != 0 && value <= 0x10FFFF);
    FUZZ_CHECK(value < 0xD800 || value > 0xDFFF);
    FUZZ_CHECK(iswspace_l(static_cast<wint_t>(value), c_utf8) == 0);
  }
  return {std::wstring(buffer, result.stored), input.consumed()};
}

std::string encode(const std::wstring& text) {
  std::string bytes;
  char encoded[korean_numeral::detail::max_utf8_bytes];
  for (const wchar_t c : text) {
    bytes.append(encoded, korean_numeral::detail::encode_utf8(static_cast<char32_t>(c), encoded));
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const auto seed = provider.ConsumeIntegral<std::uint64_t>();
  const std::string bytes = provider.ConsumeRemainingBytesAsString();

  const word pieces = read(bytes, seed);
  // How the bytes arrive makes no difference, to the word or to where the
  // input is left.
  const word whole = read(bytes, 0);
  FUZZ_CHECK(pieces.text == whole.text);
  FUZZ_CHECK(pieces.consumed == whole.consumed);

  // Each character takes at least one byte.
  FUZZ_CHECK(pieces.text.size() <= pieces.consumed);
  const std::string reencoded = encode(pieces.text);
  FUZZ_CHECK(is_well_formed_utf8(reencoded));
  if (is_well_formed_utf8(bytes)) {
    FUZZ_CHECK(std::string_view(bytes).substr(0, pieces.consumed).ends_with(reencoded));
  }
  return 0;
}
