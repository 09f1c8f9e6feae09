#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "korean_numeral.h"
#include "u128_reference.h"
#include "utf8_text.h"

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::evaluate_numeral_exact;
using korean_numeral::evaluate_numeral_exact_utf8;
using korean_numeral::evaluate_numeral_utf8;
using korean_numeral::max_numeral_chars;
using korean_numeral::whole_number;

struct exact_case {
  std::wstring_view text;
  std::string_view value;  // decimal
};

void PrintTo(const exact_case& c, std::ostream* os) {
  *os << '"' << to_utf8(c.text) << "\" gives " << c.value;
}

constexpr exact_case cases[] = {
    {L"", "0"},
    {L"만이천삼백십", "12310"},
    {L"공", "0"},
    {L"구", "9"},
    // A bare unit counts as one of itself.
    {L"십", "10"},
    {L"천", "1000"},
    {L"만", "10000"},
    {L"억", "100000000"},
    {L"조", "1000000000000"},
    {L"경", "10000000000000000"},
    {L"해", "100000000000000000000"},
    // 공 before a unit counts as no digit.
    {L"공십", "10"},
    {L"공만", "10000"},
    {L"공해", "100000000000000000000"},
    // N is a small unit worth one.
    {L"N", "1"},
    {L"삼N", "3"},
    // 하나 is the digit one; 하 or 나 alone is skipped.
    {L"하나", "1"},
    {L"하나만", "10000"},
    {L"오하", "5"},
    {L"하x나", "0"},
    {L"하나해", "100000000000000000000"},
    // Other characters are skipped.
    {L"칠abc십", "70"},
    {L"칠\uFFFD십", "70"},
    {L"칠\U0001F600십", "70"},
    // Units add on their own, a large unit multiplies the group before it.
    {L"천천", "2000"},
    {L"만천", "11000"},
    {L"만만", "20000"},
    {L"억만", "100010000"},
    {L"해만", "100000000000000010000"},
    {L"십만", "100000"},
    {L"천이백삼십사만오천육백칠십팔", "12345678"},
    {L"이천삼", "2003"},
    {L"일억이천만", "120000000"},
    {L"구천구백구십구조", "9999000000000000"},
    // A digit after a pending digit counts as it is.
    {L"일이삼", "6"},
    {L"이하나", "3"},
    {L"삼오만", "80000"},
    // Around 2^53, where the double walk begins to round: exact here.
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십일", "9007199254740991"},
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십이", "9007199254740992"},
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십삼", "9007199254740993"},
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십삼N일", "9007199254740994"},
    {L"구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구", "9999999999999999"},
    {L"구천구백구십구경", "99990000000000000000"},
    {L"해일", "100000000000000000001"},
    {L"일해일", "100000000000000000001"},
    {L"구천구백구십구해구천구백구십구경구천구백구십구조"
     L"구천구백구십구억구천구백구십구만구천구백구십구",
     "999999999999999999999999"},
    // 10^24 and past it, which only a group no usual numeral has reaches.
    {L"천천천천천천천천천천해", "1000000000000000000000000"},
    {L"구천구천해", "1800000000000000000000000"},
    {L"만해", "100000000000000010000"},
};

class evaluate_numeral_exact_cases : public testing::TestWithParam<exact_case> {};

TEST_P(evaluate_numeral_exact_cases, gives_the_exact_value_from_a_wide_view) {
  EXPECT_EQ(to_string(evaluate_numeral_exact(GetParam().text)), GetParam().value);
}

TEST_P(evaluate_numeral_exact_cases, gives_the_exact_value_from_utf8) {
  EXPECT_EQ(to_string(evaluate_numeral_exact_utf8(to_utf8(GetParam().text))), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(table, evaluate_numeral_exact_cases, testing::ValuesIn(cases),
                         [](const auto& info) { return std::to_string(info.index); });

std::wstring repeated(std::wstring_view piece, std::size_t count) {
  std::wstring text;
  for (std::size_t i = 0; i < count; ++i) {
    text += piece;
  }
  return text;
}

struct long_case {
  std::wstring text;
  std::string_view value;
};

TEST(evaluate_numeral_exact, reads_full_length_texts_exactly) {
  const long_case long_cases[] = {
      {repeated(L"구", max_numeral_chars), "1800"},
      {repeated(L"해", max_numeral_chars), "20000000000000000000000"},
      {repeated(L"구해", max_numeral_chars / 2), "90000000000000000000000"},
      {repeated(L"구천구백구십구해", max_numeral_chars / 8), "24997500000000000000000000"},
      // The largest group a text can build, closed by 해 at the last position.
      {repeated(L"구천", 99) + L"구해", "89100900000000000000000000"},
      // Characters beyond the examined positions change nothing.
      {repeated(L"x", max_numeral_chars) + L"만", "0"},
      {repeated(L"x", max_numeral_chars - 1) + L"만", "10000"},
      {repeated(L"x", max_numeral_chars - 1) + L"하나", "0"},
      {repeated(L"해", max_numeral_chars) + L"해", "20000000000000000000000"},
  };
  for (const long_case& c : long_cases) {
    EXPECT_EQ(to_string(evaluate_numeral_exact(c.text)), c.value) << to_utf8(c.text);
    EXPECT_EQ(to_string(evaluate_numeral_exact_utf8(to_utf8(c.text))), c.value)
        << to_utf8(c.text);
  }
}

TEST(evaluate_numeral_exact, ends_at_a_nul_or_the_end_of_the_view) {
  EXPECT_EQ(evaluate_numeral_exact(std::wstring_view(L"삼십\0사십", 5)), 30);
  EXPECT_EQ(evaluate_numeral_exact_utf8(std::string_view("삼십\0사십", 13)), 30);
  EXPECT_EQ(evaluate_numeral_exact(std::wstring_view(L"삼십사", 2)), 30);
  EXPECT_EQ(evaluate_numeral_exact(std::wstring_view()), 0);
  EXPECT_EQ(evaluate_numeral_exact_utf8(std::string_view()), 0);
}

TEST(evaluate_numeral_exact, skips_ill_formed_utf8_as_one_character) {
  EXPECT_EQ(evaluate_numeral_exact_utf8("만\xEA\xB3"), 10000);  // cut off by the end
  EXPECT_EQ(evaluate_numeral_exact_utf8("삼\xEC\x8B"), 3);      // 십 cut off by the end
  EXPECT_EQ(evaluate_numeral_exact_utf8("\xEA\xB3만"), 10000);  // cut off by the next
  EXPECT_EQ(evaluate_numeral_exact_utf8("삼\xFF십"), 30);
  const std::string before(max_numeral_chars - 2, 'x');
  EXPECT_EQ(evaluate_numeral_exact_utf8(before + "\xE1\x80만"), 10000);
  EXPECT_EQ(evaluate_numeral_exact_utf8(before + "\xE0\x80만"), 0);
}

// The reference: the walk as it is defined, step by step, looking ahead
// for the 나 of 하나, in the compiler's 128-bit arithmetic.
u128 defined_walk(std::wstring_view text) {
  constexpr std::wstring_view digits = L"공일이삼사오육칠팔구";
  constexpr std::wstring_view small_units = L"N십백천";
  constexpr std::wstring_view large_units = L"N만억조경해";
  u128 group = 0;
  u128 total = 0;
  u128 pending = 0;
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : L'\0'; };
  for (std::size_t i = 0; i < max_numeral_chars && at(i) != L'\0'; ++i) {
    const wchar_t c = at(i);
    std::size_t k = digits.find(c);
    if (c == L'하' && i + 1 < max_numeral_chars && at(i + 1) == L'나') {
      k = 1;
    }
    if (k != std::wstring_view::npos) {
      group += pending;
      pending = k;
    } else if (const std::size_t p = small_units.find(c); p != std::wstring_view::npos) {
      u128 worth = 1;
      for (std::size_t j = 0; j < p; ++j) {
        worth *= 10;
      }
      group += pending != 0 ? worth * pending : worth;
      pending = 0;
    } else if (const std::size_t q = large_units.find(c); q != std::wstring_view::npos) {
      group += pending;
      pending = 0;
      u128 worth = 1;
      for (std::size_t j = 0; j < q; ++j) {
        worth *= 10000;
      }
      total += group != 0 ? worth * group : worth;
      group = 0;
    }
  }
  return group + total + pending;
}

TEST(evaluate_numeral_exact, agrees_with_the_definition_and_with_evaluate_numeral) {
  // The numeral alphabet and one skipped character; short texts mostly,
  // some past the examined positions.
  constexpr std::wstring_view alphabet = L"공일이삼사오육칠팔구N십백천만억조경해하나x";
  std::mt19937_64 random(2024);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  constexpr double two_to_53 = 9007199254740992.0;
  int below_2_to_53 = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::size_t length = random() % 8 == 0 ? random() % 220 : random() % 24;
    std::wstring text;
    for (std::size_t j = 0; j < length; ++j) {
      text += alphabet[random() % alphabet.size()];
    }
    const whole_number exact = evaluate_numeral_exact(text);
    ASSERT_EQ(exact, from_u128(defined_walk(text))) << to_utf8(text);
    ASSERT_EQ(evaluate_numeral_exact_utf8(to_utf8(text)), exact) << to_utf8(text);
    const double value = evaluate_numeral(text);
    if (value < two_to_53) {
      ++below_2_to_53;
      ASSERT_EQ(exact.to_double(), value) << to_utf8(text);
      ASSERT_EQ(exact, whole_number(static_cast<std::uint64_t>(value))) << to_utf8(text);
      ASSERT_EQ(evaluate_numeral_utf8(to_utf8(text)), value) << to_utf8(text);
    }
  }
  // Both sides of 2^53 were met often.
  EXPECT_GT(below_2_to_53, 50000);
  EXPECT_LT(below_2_to_53, 150000);
}

}  // namespace
