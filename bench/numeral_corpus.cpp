#include "numeral_corpus.h"

#include <array>
#include <random>
#include <string_view>

namespace korean_numeral::bench {
namespace {

constexpr std::wstring_view digits = L"공일이삼사오육칠팔구";
constexpr std::array<wchar_t, 4> small_units = {L'\0', L'십', L'백', L'천'};
constexpr std::array<wchar_t, 4> large_units = {L'\0', L'만', L'억', L'조'};

void append_group(std::wstring& text, std::uint64_t group) {
  for (int power = 3; power >= 0; --power) {
    std::uint64_t divisor = 1;
    for (int i = 0; i < power; ++i) {
      divisor *= 10;
    }
    const std::uint64_t digit = group / divisor % 10;
    if (digit == 0) {
      continue;
    }
    if (digit != 1 || power == 0) {
      text += digits[digit];
    }
    if (power > 0) {
      text += small_units[static_cast<std::size_t>(power)];
    }
  }
}

}  // namespace

std::wstring canonical_numeral(std::uint64_t value) {
  if (value == 0) {
    return std::wstring(1, digits[0]);
  }
  std::wstring text;
  std::uint64_t scale = 1'0000'0000'0000;
  for (int q = 3; q >= 0; --q, scale /= 10000) {
    const std::uint64_t group = value / scale % 10000;
    if (group == 0) {
      continue;
    }
    append_group(text, group);
    if (q > 0) {
      text += large_units[static_cast<std::size_t>(q)];
    }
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
