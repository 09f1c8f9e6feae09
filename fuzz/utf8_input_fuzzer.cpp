// Fuzzes the UTF-8 decoding of the console's input with arbitrary bytes that
// arrive in pieces of arbitrary sizes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "piecewise_source.h"
#include "utf8_encoder.h"
#include "utf8_input_buffer.h"
#include "utf8_validation.h"

namespace {

using namespace korean_numeral::app;

std::wstring decode(const byte_source& source) {
  utf8_input_buffer buffer(source);
  std::wstring text;
  for (auto c = buffer.sbumpc(); c != std::wstreambuf::traits_type::eof(); c = buffer.sbumpc()) {
    text += std::wstreambuf::traits_type::to_char_type(c);
  }
  FUZZ_CHECK(buffer.error() == 0);
  return text;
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

  const std::wstring text = decode(piecewise_source(bytes, seed));
  for (const wchar_t c : text) {
    const auto value = static_cast<char32_t>(c);
    FUZZ_CHECK(value <= 0x10FFFF);
    FUZZ_CHECK(value < 0xD800 || value > 0xDFFF);
  }

  // How the bytes arrive makes no difference.
  FUZZ_CHECK(text == decode(piecewise_source(bytes, 0)));

  // Each character takes at least one byte.
  FUZZ_CHECK(text.size() <= bytes.size());
  const std::string reencoded = encode(text);
  FUZZ_CHECK(is_well_formed_utf8(reencoded));
  if (is_well_formed_utf8(bytes)) {
    FUZZ_CHECK(reencoded == bytes);
  }
  return 0;
}
