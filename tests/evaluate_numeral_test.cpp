#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "korean_numeral.h"
#include "utf8_text.h"

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::evaluate_numeral_utf8;
using korean_numeral::max_numeral_chars;

struct numeral_case {
  std::wstring_view text;  // from a literal, so NUL-terminated
  double value;
};

void PrintTo(const numeral_case& c, std::ostream* os) {
  *os << '"' << to_utf8(c.text) << "\" gives " << std::to_string(c.value);
}

constexpr numeral_case cases[] = {
    {L"", 0},
    {L"만이천삼백십", 12310},
    // Each digit alone.
    {L"공", 0},
    {L"일", 1},
    {L"이", 2},
    {L"삼", 3},
    {L"사", 4},
    {L"오", 5},
    {L"육", 6},
    {L"칠", 7},
    {L"팔", 8},
    {L"구", 9},
    // A bare unit counts as one of itself.
    {L"십", 10},
    {L"백", 100},
    {L"천", 1000},
    {L"만", 1e4},
    {L"억", 1e8},
    {L"조", 1e12},
    {L"경", 1e16},
    {L"해", 1e20},
    // 공 before a unit counts as no digit.
    {L"공십", 10},
    {L"공만", 10000},
    {L"공공", 0},
    // The filler N is a small unit worth one.
    {L"N", 1},
    {L"삼N", 3},
    {L"N만", 10000},
    {L"n", 0},
    // 하나 is the digit one; a 하 not followed by 나 is skipped, as is a lone 나.
    {L"하나", 1},
    {L"하나만", 10000},
    {L"하나십", 10},
    {L"오하", 5},
    {L"하", 0},
    {L"나", 0},
    {L"나하", 0},
    {L"하하나", 1},
    {L"하x나", 0},
    // Unrecognised characters are skipped.
    {L"칠abc십", 70},
    {L"1십", 10},
    {L"칠 십", 70},
    {L"칠\uFFFD십", 70},
    {L"칠\U0001F600십", 70},
    {L"가나다", 0},
    {L"칠\uAC00십", 70},
    // A large unit multiplies the whole group before it.
    {L"십만", 100000},
    {L"천이백삼십사만오천육백칠십팔", 12345678},
    {L"삼백만", 3000000},
    {L"오천만", 50000000},
    // Units do not multiply each other; each closes or adds on its own.
    {L"천천", 2000},
    {L"만천", 11000},
    {L"만만", 20000},
    {L"억만", 100010000},
    {L"십백", 110},
    {L"백십", 110},
    // Well-formed numerals.
    {L"이천삼", 2003},
    {L"백오", 105},
    {L"오백", 500},
    {L"사만오천", 45000},
    {L"일억이천만", 120000000},
    {L"구천구백구십구조", 9999000000000000.0},
    {L"구천칠조일천구백구십억", 9007199000000000.0},
    {L"구천구백구십구해구천구백구십구경구천구백구십구조"
     L"구천구백구십구억구천구백구십구만구천구백구십구",
     999999999999999983222784.0},
    // Around 2^53 without 경 or 해: 2^53 - 1 and 2^53 are exact, 2^53 + 1
    // rounds to 2^53, and 10^16 - 1 to 10^16; 만 can take the total past
    // 2^53.
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십일", 9007199254740991.0},
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십이", 9007199254740992.0},
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십삼", 9007199254740992.0},
    {L"구천칠조천구백구십이억오천사백칠십사만만", 9007199254750000.0},
    // The closing sums round one after the other: (993 + ...740000) rounds
    // to ...740992, and adding the pending 1 rounds back to it, where the
    // exact sum ...740994 would be representable.
    {L"구천칠조천구백구십이억오천사백칠십사만구백구십삼N일", 9007199254740992.0},
    {L"구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구", 10000000000000000.0},
    // Above 2^53 the sums round as doubles do: 10^20 + 1 is 10^20.
    {L"해일", 1e20},
    {L"일해일", 1e20},
    // A digit after a pending digit: the earlier one counts as it is.
    {L"일이삼", 6},
    {L"이하나", 3},
    {L"하나하나", 2},
    {L"구구십", 99},
    {L"오공", 5},
    {L"삼오만", 80000},
    {L"칠팔", 15},
};

class evaluate_numeral_cases : public testing::TestWithParam<numeral_case> {};

TEST_P(evaluate_numeral_cases, gives_the_value_from_a_terminated_text) {
  const numeral_case& c = GetParam();
  EXPECT_EQ(evaluate_numeral(c.text.data()), c.value);
}

TEST_P(evaluate_numeral_cases, gives_the_value_from_a_wide_view) {
  const numeral_case& c = GetParam();
  EXPECT_EQ(evaluate_numeral(c.text), c.value);
}

TEST_P(evaluate_numeral_cases, gives_the_value_from_utf8) {
  const numeral_case& c = GetParam();
  EXPECT_EQ(evaluate_numeral_utf8(to_utf8(c.text)), c.value);
}

INSTANTIATE_TEST_SUITE_P(table, evaluate_numeral_cases, testing::ValuesIn(cases),
                         [](const auto& info) { return std::to_string(info.index); });

// A text of exactly max_numeral_chars characters, the last given, no NUL.
template <std::size_t N = max_numeral_chars>
std::array<wchar_t, N> filled_text(wchar_t filler) {
  std::array<wchar_t, N> text;
  text.fill(filler);
  return text;
}

TEST(evaluate_numeral, reads_the_last_of_the_examined_positions) {
  auto text = filled_text(L'x');
  text[max_numeral_chars - 1] = L'만';
  EXPECT_EQ(evaluate_numeral(text.data()), 10000);
}

TEST(evaluate_numeral, ignores_what_lies_beyond_the_examined_positions) {
  auto text = filled_text<max_numeral_chars + 2>(L'x');
  text[max_numeral_chars] = L'만';
  text[max_numeral_chars + 1] = L'\0';
  EXPECT_EQ(evaluate_numeral(text.data()), 0);
}

TEST(evaluate_numeral, does_not_look_past_the_examined_positions_for_na) {
  auto text = filled_text<max_numeral_chars + 2>(L'x');
  text[max_numeral_chars - 1] = L'하';
  text[max_numeral_chars] = L'나';
  text[max_numeral_chars + 1] = L'\0';
  EXPECT_EQ(evaluate_numeral(text.data()), 0);
}

TEST(evaluate_numeral, counts_every_digit_of_a_full_length_text) {
  const auto text = filled_text(L'구');
  EXPECT_EQ(evaluate_numeral(text.data()), 9.0 * max_numeral_chars);
}

TEST(evaluate_numeral, stops_at_the_first_nul) {
  const wchar_t text[] = L"삼십\0사십";
  EXPECT_EQ(evaluate_numeral(text), 30);
}

TEST(evaluate_numeral, skips_values_that_are_not_characters) {
  const wchar_t text[] = {L'삼',
                          static_cast<wchar_t>(-1),
                          static_cast<wchar_t>(0x7FFFFFFF),
                          static_cast<wchar_t>(0xC2ED + 0x10000),
                          L'십',
                          L'\0'};
  EXPECT_EQ(evaluate_numeral(text), 30);
}

TEST(evaluate_numeral_views, end_at_the_end_of_the_view) {
  EXPECT_EQ(evaluate_numeral(std::wstring_view(L"삼십사", 2)), 30);
  EXPECT_EQ(evaluate_numeral_utf8(std::string_view("삼십사", 6)), 30);
  EXPECT_EQ(evaluate_numeral(std::wstring_view()), 0);
  EXPECT_EQ(evaluate_numeral_utf8(std::string_view()), 0);
}

TEST(evaluate_numeral_views, end_at_a_nul) {
  EXPECT_EQ(evaluate_numeral(std::wstring_view(L"삼십\0사십", 5)), 30);
  EXPECT_EQ(evaluate_numeral_utf8(std::string_view("삼십\0사십", 13)), 30);
}

TEST(evaluate_numeral_views, examine_at_most_the_first_positions) {
  const std::wstring text = std::wstring(max_numeral_chars, L'x') + L"만";
  EXPECT_EQ(evaluate_numeral(text), 0);
  EXPECT_EQ(evaluate_numeral(std::wstring_view(text).substr(1)), 10000);
}

std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += piece;
  }
  return text;
}

TEST(evaluate_numeral_utf8, counts_positions_in_characters) {
  EXPECT_EQ(evaluate_numeral_utf8(repeated("십", max_numeral_chars - 1) + "만"), 19900000);
  EXPECT_EQ(evaluate_numeral_utf8(repeated("십", max_numeral_chars) + "만"), 2000);
}

struct utf8_case {
  std::string_view bytes;
  double value;  // cppcheck-suppress unusedStructMember ; read through GetParam()
};

void PrintTo(const utf8_case& c, std::ostream* os) {
  for (const char byte : c.bytes) {
    *os << std::hex << (static_cast<unsigned>(byte) & 0xFFU) << ' ';
  }
}

// Each maximal ill-formed subpart is one U+FFFD, which is skipped.
constexpr utf8_case ill_formed_cases[] = {
    {"삼\xFF십", 30},            // a byte that never occurs in UTF-8
    {"삼\x80십", 30},            // a lone continuation byte
    {"만\xEA\xB3", 10000},       // a character cut off by the end
    {"\xEA\xB3만", 10000},       // a character cut off by the next one
    {"\xEA만", 10000},           // the same, one byte shorter
    {"\xC0\xAF십", 10},          // an overlong form
    {"\xE0\x80\xAF십", 10},      // an overlong form
    {"\xED\xA0\x80십", 10},      // an encoded surrogate
    {"\xF4\x90\x80\x80십", 10},  // above U+10FFFF
    {"\xF5\x80십", 10},          // a lead byte for values above U+10FFFF
};

class evaluate_numeral_utf8_ill_formed : public testing::TestWithParam<utf8_case> {};

TEST_P(evaluate_numeral_utf8_ill_formed, skips_the_ill_formed_parts) {
  EXPECT_EQ(evaluate_numeral_utf8(GetParam().bytes), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(table, evaluate_numeral_utf8_ill_formed,
                         testing::ValuesIn(ill_formed_cases));

TEST(evaluate_numeral_utf8, counts_each_ill_formed_part_as_one_position) {
  const std::string before = std::string(max_numeral_chars - 2, 'x');
  // E1 80 is one part, so 만 is at the last examined position.
  EXPECT_EQ(evaluate_numeral_utf8(before + "\xE1\x80만"), 10000);
  // E0 cannot be followed by 80: two parts, and 만 comes too late.
  EXPECT_EQ(evaluate_numeral_utf8(before + "\xE0\x80만"), 0);
}

}  // namespace
