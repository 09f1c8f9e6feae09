#include "numeral_corpus.h"

#include <random>
#include <string_view>

#include "korean_numeral.h"
#include "utf8_decoder.h"

namespace korean_numeral::bench {

std::wstring canonical_numeral(std::uint64_t value) {
  // The texts stay those of earlier versions, so that timings stay
  // comparable; they depart from the formatter's spelling in two places:
  // 공 for zero, and 일만 where 만 leads the numeral (일만오천, not 만오천).
  if (value == 0) {
    return L"공";
  }
  const std::string utf8 = format_numeral(value);
  std::wstring text;
  for (const char* p = utf8.data(); p != utf8.data() + utf8.size();) {
    const detail::decoded_char c = detail::decode_utf8(p, utf8.data() + utf8.size());
    text += static_cast<wchar_t>(c.value);
    p += c.length;
  }
  if (value / 1'0000 == 1) {
    text.insert(0, 1, L'일');
  }
  return text;
}

std::vector<std::uint64_t> random_values(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> bits(1, 53);
  std::vector<std::uint64_t> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int width = bits(random);
    values.push_back(random() >> (64 - width));
  }
  return values;
}

std::vector<corpus> benchmark_corpora() {
  std::vector<corpus> corpora;
  corpora.push_back({"short", {L"십", L"만", L"이천삼"}});

  corpus canonical{"canonical", {}};
  for (const std::uint64_t value : random_values(4096, 20261220)) {
    canonical.texts.push_back(canonical_numeral(value));
  }
  corpora.push_back(std::move(canonical));

  corpora.push_back({"largest",
                     {L"구천구백구십구해구천구백구십구경구천구백구십구조"
                      L"구천구백구십구억구천구백구십구만구천구백구십구"}});

  // Texts of 199 characters, one in eight a numeral character, the rest
  // skipped. Many texts, not one: a processor's branch predictor learns one
  // text walked over and over, which no file or column of text allows.
  std::mt19937_64 random(199);
  constexpr std::wstring_view numeral_chars = L"일이삼십백천만억";
  constexpr std::wstring_view other_chars = L"abc 가나다xyz";
  corpus mostly_skipped{"mostly_skipped", {}};
  for (int text = 0; text < 256; ++text) {
    std::wstring mixed;
    for (int i = 0; i < 199; ++i) {
      const std::wstring_view from = random() % 8 == 0 ? numeral_chars : other_chars;
      mixed += from[random() % from.size()];
    }
    mostly_skipped.texts.push_back(std::move(mixed));
  }
  corpora.push_back(std::move(mostly_skipped));
  return corpora;
}

}  // namespace korean_numeral::bench
