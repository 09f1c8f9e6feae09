// Fuzzes the evaluator with arbitrary wchar_t texts, negative values and
// values outside the Basic Multilingual Plane included, and with arbitrary
// UTF-8, which every UTF-8 walk must read alike. A text is allocated at
// exactly its length, so that reading past it is caught.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "evaluate/double_walk.h"
#include "fuzz_check.h"
#include "korean_numeral.h"
#include "utf8/text_readers.h"
#include "utf8/utf8_decoder.h"
#include "evaluate/walk_registry.h"

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::max_numeral_chars;

std::unique_ptr<wchar_t[]> text_of(const wchar_t* elements, std::size_t count) {
  auto text = std::make_unique<wchar_t[]>(count);
  std::copy(elements, elements + count, text.get());
  return text;
}

// Every UTF-8 walk, the wide walk over the same characters and the exact
// walk agree with the walk through the general decoder, which agrees with
// the definition's walk in doubles.
void check_utf8(std::string_view bytes) {
  namespace detail = korean_numeral::detail;
  const auto copy = std::make_unique<char[]>(std::max<std::size_t>(bytes.size(), 1));
  std::copy(bytes.begin(), bytes.end(), copy.get());
  const std::string_view text(copy.get(), bytes.size());
  const char* const end = text.data() + text.size();

  const double value = detail::evaluate_utf8_decoded(text);
  FUZZ_CHECK(value == detail::evaluate_in_doubles(detail::utf8_decoded_text{text.data(), end}));
  FUZZ_CHECK(korean_numeral::evaluate_numeral_utf8(text) == value);
  for (const detail::utf8_walk_path& path : detail::utf8_walk_paths) {
    FUZZ_CHECK(path.evaluate(text) == value);
  }

  std::wstring wide;
  for (const char* p = text.data(); p != end;) {
    const detail::decoded_char c = detail::decode_utf8(p, end);
    wide += static_cast<wchar_t>(c.value);
    p += c.length;
  }
  FUZZ_CHECK(evaluate_numeral(std::wstring_view(wide)) == value);
  FUZZ_CHECK(korean_numeral::evaluate_numeral_exact_utf8(text) ==
             korean_numeral::evaluate_numeral_exact(wide));
}

// UTF-8 from pieces that each byte picks: numeral syllables, the native
// one's halves, ASCII, NUL, and parts of characters that join with their
// neighbours or stay ill-formed. Enough of them to pass the 200th character.
std::string utf8_of_pieces(const std::uint8_t* data, std::size_t size) {
  static constexpr std::string_view pieces[] = {
      "공", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구", "N", "십", "백", "천", "만",
      "억", "조", "경", "해", "하", "나", "x", " ", std::string_view("\0", 1), "가", "\xED",
      "\x95\x98", "\xEA\xB3", "\x80", "\xF0\x9F\x98\x80", "\xC0\xAF", "\xE0\x80"};
  std::string bytes;
  for (std::size_t i = 0; i < std::min<std::size_t>(size, 4 * max_numeral_chars); ++i) {
    bytes += pieces[data[i] % std::size(pieces)];
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && data[0] % 4 == 2) {
    if (data[0] % 8 == 2) {
      const auto* const bytes = reinterpret_cast<const char*>(data + 1);
      check_utf8(std::string_view(bytes, std::min<std::size_t>(size - 1, 8 * max_numeral_chars)));
    } else {
      check_utf8(utf8_of_pieces(data + 1, size - 1));
    }
    return 0;
  }

  wchar_t elements[max_numeral_chars + 1] = {};
  std::size_t count = 0;
  if (size > 0 && data[0] % 2 == 1) {
    // Each further byte picks a character that matters to a numeral, so that
    // most inputs are numerals, as a raw wchar_t seldom is.
    static constexpr std::wstring_view alphabet = L"공일이삼사오육칠팔구N십백천만억조경해하나x";
    count = std::min(size - 1, max_numeral_chars);
    for (std::size_t i = 0; i < count; ++i) {
      elements[i] = alphabet[data[i + 1] % alphabet.size()];
    }
  } else {
    count = std::min(size / sizeof(wchar_t), max_numeral_chars);
    std::memcpy(elements, data, count * sizeof(wchar_t));
  }

  // A text needs a NUL unless it is max_numeral_chars long; add one only
  // where it has none.
  const wchar_t* const nul = std::find(elements, elements + count, L'\0');
  const std::size_t length =
      nul < elements + count || count == max_numeral_chars ? count : count + 1;
  const auto text = text_of(elements, length);

  const double value = evaluate_numeral(text.get());
  // The fast walk agrees with the walk that follows the definition to the
  // letter, in double arithmetic.
  FUZZ_CHECK(value == korean_numeral::detail::evaluate_in_doubles(
                          korean_numeral::detail::terminated_text{text.get()}));
  FUZZ_CHECK(std::isfinite(value));
  FUZZ_CHECK(value >= 0);
  FUZZ_CHECK(value == std::floor(value));

  // The exact walk agrees wherever doubles are exact.
  const korean_numeral::whole_number exact =
      korean_numeral::evaluate_numeral_exact(std::wstring_view(text.get(), length));
  if (value < 0x1p53) {
    FUZZ_CHECK(exact == korean_numeral::whole_number(static_cast<std::uint64_t>(value)));
    FUZZ_CHECK(exact.to_double() == value);
  }

  // What follows the NUL changes nothing.
  if (nul < elements + count) {
    const auto text_end = static_cast<std::size_t>(nul - elements);
    wchar_t extended[max_numeral_chars];
    std::fill(std::copy(elements, elements + text_end + 1, extended), std::end(extended), L'만');
    FUZZ_CHECK(evaluate_numeral(extended) == value);
  }
  return 0;
}
