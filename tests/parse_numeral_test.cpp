#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "korean_numeral.h"
#include "u128_reference.h"
#include "utf8_text.h"

namespace korean_numeral {

// Decimal digits for the test's messages, by long division: independent of
// the library's to_chars.
void PrintTo(whole_number value, std::ostream* os) {
  std::string digits;
  std::uint64_t high = value.high();
  std::uint64_t low = value.low();
  do {
    // (high x 2^64 + low) / 10, in 32-bit pieces of low.
    const std::uint64_t high_remainder = high % 10;
    high /= 10;
    const std::uint64_t upper = (high_remainder << 32) | (low >> 32);
    const std::uint64_t lower = ((upper % 10) << 32) | (low & 0xFFFF'FFFF);
    low = ((upper / 10) << 32) | (lower / 10);
    digits.insert(digits.begin(), static_cast<char>('0' + lower % 10));
  } while (high != 0 || low != 0);
  *os << digits;
}

}  // namespace korean_numeral

namespace {

using korean_numeral::numeral_errc;
using korean_numeral::parse_numeral;
using korean_numeral::parse_numeral_utf8;
using korean_numeral::parse_result;
using korean_numeral::whole_number;

// The whole number that `digits` spell, in the test's own arithmetic.
whole_number decimal(std::string_view digits) {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  for (const char digit : digits) {
    // (high x 2^64 + low) x 10 + digit, in 32-bit pieces of low.
    const std::uint64_t lower = (low & 0xFFFF'FFFF) * 10 + static_cast<std::uint64_t>(digit - '0');
    const std::uint64_t upper = (low >> 32) * 10 + (lower >> 32);
    low = (upper << 32) | (lower & 0xFFFF'FFFF);
    high = high * 10 + (upper >> 32);
  }
  return whole_number::from_halves(high, low);
}

struct accepted_case {
  std::wstring_view text;
  std::string_view value;  // decimal digits
};

void PrintTo(const accepted_case& c, std::ostream* os) {
  *os << '"' << to_utf8(c.text) << "\" is " << c.value;
}

constexpr accepted_case accepted[] = {
    {L"만이천삼백십", "12310"},
    {L"십이억삼천사백오십육만칠천팔백구십팔", "1234567898"},
    // Each digit, and each unit bare.
    {L"일", "1"},
    {L"이", "2"},
    {L"삼", "3"},
    {L"사", "4"},
    {L"오", "5"},
    {L"육", "6"},
    {L"칠", "7"},
    {L"팔", "8"},
    {L"구", "9"},
    {L"십", "10"},
    {L"백", "100"},
    {L"천", "1000"},
    {L"만", "10000"},
    {L"억", "100000000"},
    {L"조", "1000000000000"},
    {L"경", "10000000000000000"},
    {L"해", "100000000000000000000"},
    // Small units, bare or after a digit, 일 included, falling.
    {L"일천", "1000"},
    {L"일십", "10"},
    {L"천백십일", "1111"},
    {L"일천일백일십일", "1111"},
    {L"구천구백구십구", "9999"},
    {L"이천삼", "2003"},
    {L"백오", "105"},
    {L"오백", "500"},
    {L"천십", "1010"},
    {L"삼백이십", "320"},
    // Large units, each closing its group, bare or after a group, falling.
    {L"십만", "100000"},
    {L"사만오천", "45000"},
    {L"일만", "10000"},
    {L"억오천만", "150000000"},
    {L"일억이천만", "120000000"},
    {L"일억일만", "100010000"},
    {L"억만", "100010000"},
    {L"해경조억만", "100010001000100010000"},
    {L"구천구백구십구조", "9999000000000000"},
    {L"천이백삼십사만오천육백칠십팔", "12345678"},
    {L"구천구백구십구해구천구백구십구경구천구백구십구조"
     L"구천구백구십구억구천구백구십구만구천구백구십구",
     "999999999999999999999999"},
    {L"일해일", "100000000000000000001"},
    {L"이경 삼", "20000000000000003"},
    {L"칠천해", "700000000000000000000000"},
    // Zero alone, and 하나 as the last ones digit.
    {L"영", "0"},
    {L"공", "0"},
    {L"0", "0"},
    {L" 영 ", "0"},
    {L"하나", "1"},
    // Native numerals, and fullwidth digits as the ASCII ones.
    {L"스물", "20"},
    {L"\uFF11", "1"},
    {L"\uFF11\uFF12\uFF13", "123"},
    {L"백하나", "101"},
    {L"만하나", "10001"},
    {L"천 하나", "1001"},
    {L"일억 하나", "100000001"},
    // Arabic digits for a group, or for the digit before a small unit.
    {L"12억 3456만 7898", "1234567898"},
    {L"1만2310", "12310"},
    {L"1만 2310", "12310"},
    {L"3조 2,000억", "3200000000000"},
    {L"1,234만", "12340000"},
    {L"1만 9,999", "19999"},
    {L"9999해9999경9999조9999억9999만9999", "999999999999999999999999"},
    {L"1억 2345", "100002345"},
    {L"만 1", "10001"},
    {L"2천3백", "2300"},
    {L"2천3", "2003"},
    {L"천2", "1002"},
    {L"7십팔만 6천", "786000"},
    {L"9천9백9십9만", "99990000"},
    {L"1천 2백", "1200"},
    {L"오천 만", "50000000"},
    // Arabic digits alone, up to 10^24 - 1.
    {L"7", "7"},
    {L"12310", "12310"},
    {L"1,000", "1000"},
    {L"12,345", "12345"},
    {L"1,234,567", "1234567"},
    {L"9007199254740993", "9007199254740993"},
    {L"18446744073709551616", "18446744073709551616"},
    {L"100000000000000000000000", "100000000000000000000000"},
    {L"999999999999999999999999", "999999999999999999999999"},
    {L"999,999,999,999,999,999,999,999", "999999999999999999999999"},
    {L"12345678901234567890123", "12345678901234567890123"},
    // Whitespace before, after and between any two parts.
    {L"만 이천삼백십", "12310"},
    {L"십이억 삼천사백오십육만 칠천팔백구십팔", "1234567898"},
    {L"일억 만", "100010000"},
    {L" \t\u3000만이천삼백십\u3000\t ", "12310"},
    {L"이 천 삼 백", "2300"},
    {L"12 만", "120000"},
    {L"2 천", "2000"},
    {L"삼십 사", "34"},
};

class parse_numeral_accepts : public testing::TestWithParam<accepted_case> {};

TEST_P(parse_numeral_accepts, wide_text) {
  const parse_result result = parse_numeral(GetParam().text);
  EXPECT_EQ(result.error, numeral_errc::ok);
  EXPECT_EQ(result.position, 0U);
  EXPECT_TRUE(result);
  EXPECT_EQ(result.value, decimal(GetParam().value));
}

TEST_P(parse_numeral_accepts, utf8_text) {
  const parse_result result = parse_numeral_utf8(to_utf8(GetParam().text));
  EXPECT_EQ(result.error, numeral_errc::ok);
  EXPECT_EQ(result.position, 0U);
  EXPECT_EQ(result.value, decimal(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(table, parse_numeral_accepts, testing::ValuesIn(accepted));

struct rejected_case {
  std::wstring_view text;
  numeral_errc error;
  std::size_t position;
};

void PrintTo(const rejected_case& c, std::ostream* os) {
  *os << '"' << to_utf8(c.text) << "\" fails at " << c.position << ": "
      << korean_numeral::describe(c.error);
}

constexpr rejected_case rejected[] = {
    // Nothing to read: the text ends at once.
    {L"", numeral_errc::empty, 1},
    {L"   ", numeral_errc::empty, 4},
    {L"\t\u3000", numeral_errc::empty, 3},
    // Characters no numeral has.
    {L"칠abc십", numeral_errc::unexpected_character, 2},
    {L"스물x", numeral_errc::unexpected_character, 3},
    {L"하나 둘", numeral_errc::unexpected_character, 4},
    {L"N", numeral_errc::unexpected_character, 1},
    {L"삼N", numeral_errc::unexpected_character, 2},
    {L"나", numeral_errc::unexpected_character, 1},
    {L"이나", numeral_errc::unexpected_character, 2},
    {L"하x", numeral_errc::unexpected_character, 2},
    {L"만\n", numeral_errc::unexpected_character, 2},
    {L"-1", numeral_errc::unexpected_character, 1},
    {L"+1", numeral_errc::unexpected_character, 1},
    {L"1.5", numeral_errc::unexpected_character, 2},
    {L"\uFF11x", numeral_errc::unexpected_character, 2},
    {L"\uFFFD", numeral_errc::unexpected_character, 1},
    {L"칠\U0001F600십", numeral_errc::unexpected_character, 2},
    {L"0x", numeral_errc::unexpected_character, 2},
    // A digit where the group has one already.
    {L"일이삼", numeral_errc::digit_after_digit, 2},
    {L"2 3", numeral_errc::digit_after_digit, 3},
    {L"2삼", numeral_errc::digit_after_digit, 2},
    {L"삼2", numeral_errc::digit_after_digit, 2},
    {L"12삼", numeral_errc::digit_after_digit, 3},
    {L"12 34", numeral_errc::digit_after_digit, 4},
    {L"2천34", numeral_errc::digit_after_digit, 4},
    {L"천23", numeral_errc::digit_after_digit, 3},
    {L"이하나", numeral_errc::digit_after_digit, 2},
    {L"1하나", numeral_errc::digit_after_digit, 2},
    // Small units: at most once each, falling, bare or after one digit.
    {L"천천", numeral_errc::misplaced_small_unit, 2},
    {L"십백", numeral_errc::misplaced_small_unit, 2},
    {L"백천", numeral_errc::misplaced_small_unit, 2},
    {L"삼십 사십", numeral_errc::misplaced_small_unit, 5},
    {L"이천삼천", numeral_errc::misplaced_small_unit, 4},
    {L"십삼십", numeral_errc::misplaced_small_unit, 3},
    {L"12천", numeral_errc::misplaced_small_unit, 3},
    {L"1,000천", numeral_errc::misplaced_small_unit, 6},
    {L"12 천", numeral_errc::misplaced_small_unit, 4},
    // Large units: at most once each, falling.
    {L"만억", numeral_errc::misplaced_large_unit, 2},
    {L"억억", numeral_errc::misplaced_large_unit, 2},
    {L"만만", numeral_errc::misplaced_large_unit, 2},
    {L"경해", numeral_errc::misplaced_large_unit, 2},
    {L"일만 이억", numeral_errc::misplaced_large_unit, 5},
    {L"1만 2만", numeral_errc::misplaced_large_unit, 5},
    // Zero stands only alone.
    {L"이천공백", numeral_errc::misplaced_zero, 3},
    {L"공십", numeral_errc::misplaced_zero, 2},
    {L"영만", numeral_errc::misplaced_zero, 2},
    {L"0만", numeral_errc::misplaced_zero, 2},
    {L"00", numeral_errc::misplaced_zero, 2},
    {L"0012", numeral_errc::misplaced_zero, 2},
    {L"01만", numeral_errc::misplaced_zero, 2},
    {L"0,000", numeral_errc::misplaced_zero, 2},
    {L"영 영", numeral_errc::misplaced_zero, 3},
    {L"십0", numeral_errc::misplaced_zero, 2},
    {L"삼0", numeral_errc::misplaced_zero, 2},
    {L"만공", numeral_errc::misplaced_zero, 2},
    {L"만 0", numeral_errc::misplaced_zero, 3},
    {L"1만 0012", numeral_errc::misplaced_zero, 4},
    {L"12공", numeral_errc::misplaced_zero, 3},
    {L"12 0", numeral_errc::misplaced_zero, 4},
    // 하나 ends the numeral.
    {L"하나만", numeral_errc::misplaced_native_one, 3},
    // Native ones never follow Sino tens: 11 is 열하나 or 십일.
    {L"십하나", numeral_errc::misplaced_native, 2},
    {L"십하", numeral_errc::misplaced_native, 2},
    {L"이십 하나", numeral_errc::misplaced_native, 4},
    {L"하나하나", numeral_errc::misplaced_native_one, 3},
    {L"하나십", numeral_errc::misplaced_native_one, 3},
    {L"백하나 일", numeral_errc::misplaced_native_one, 5},
    {L"하나1", numeral_errc::misplaced_native_one, 3},
    // A group before or after a large unit is 1 to 9999.
    {L"12310만", numeral_errc::group_too_large, 6},
    {L"10000만", numeral_errc::group_too_large, 6},
    {L"12,345억", numeral_errc::group_too_large, 7},
    {L"1만 12345", numeral_errc::group_too_large, 8},
    // A separator after two or three digits that follow a large unit: three
    // more digits would make the group 10000 or more.
    {L"1만 12,345", numeral_errc::group_too_large, 6},
    {L"만10,", numeral_errc::group_too_large, 4},
    {L"1억 999,9", numeral_errc::group_too_large, 7},
    {L"1만 1,234,567", numeral_errc::group_too_large, 9},
    // Thousands separators every three digits.
    {L"1,2345", numeral_errc::misplaced_separator, 6},
    {L"1234,567", numeral_errc::misplaced_separator, 5},
    {L"1,,234", numeral_errc::misplaced_separator, 3},
    {L"1,23,456", numeral_errc::misplaced_separator, 5},
    {L"1,234,5678", numeral_errc::misplaced_separator, 10},
    {L",1", numeral_errc::misplaced_separator, 1},
    {L"만,000", numeral_errc::misplaced_separator, 2},
    {L"삼,", numeral_errc::misplaced_separator, 2},
    {L"1 ,234", numeral_errc::misplaced_separator, 3},
    // A part left unfinished.
    {L"하", numeral_errc::incomplete, 2},
    {L"하만", numeral_errc::incomplete, 2},
    {L"하 나", numeral_errc::incomplete, 2},
    {L"1,", numeral_errc::incomplete, 3},
    {L"1,2", numeral_errc::incomplete, 4},
    {L"1,23만", numeral_errc::incomplete, 5},
    {L"1,2 ", numeral_errc::incomplete, 4},
    {L"1,2천", numeral_errc::incomplete, 4},
    // Values of 10^24 or more: at the digit that makes them so.
    {L"1000000000000000000000000", numeral_errc::too_large, 25},
    // A separator after 22 or more digits: three more would make 25.
    {L"1,000,000,000,000,000,000,000,000", numeral_errc::too_large, 30},
    {L"999,999,999,999,999,999,999,999,", numeral_errc::too_large, 32},
    {L"10,000,000,000,000,000,000,000,", numeral_errc::too_large, 31},
    {L"99999999999999999999999999999", numeral_errc::too_large, 25},
};

class parse_numeral_rejects : public testing::TestWithParam<rejected_case> {};

TEST_P(parse_numeral_rejects, wide_text) {
  const parse_result result = parse_numeral(GetParam().text);
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_EQ(result.position, GetParam().position);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.value, whole_number{});
}

TEST_P(parse_numeral_rejects, utf8_text) {
  const parse_result result = parse_numeral_utf8(to_utf8(GetParam().text));
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_EQ(result.position, GetParam().position);
  EXPECT_EQ(result.value, whole_number{});
}

INSTANTIATE_TEST_SUITE_P(table, parse_numeral_rejects, testing::ValuesIn(rejected));

TEST(parse_numeral, takes_a_nul_for_a_character_not_an_end) {
  using namespace std::string_view_literals;
  for (const std::wstring_view text : {L"십\0"sv, L"\0"sv, L"만\0이천"sv, L" \0"sv}) {
    const std::size_t nul = text.find(L'\0') + 1;
    const parse_result wide = parse_numeral(text);
    EXPECT_EQ(wide.error, numeral_errc::unexpected_character);
    EXPECT_EQ(wide.position, nul);
    const parse_result utf8 = parse_numeral_utf8(to_utf8(text));
    EXPECT_EQ(utf8.error, numeral_errc::unexpected_character);
    EXPECT_EQ(utf8.position, nul);
  }
}

TEST(parse_numeral, reads_only_its_view) {
  const std::wstring_view wide = L"만이천삼백십";
  EXPECT_EQ(parse_numeral(wide.substr(0, 3)).value, 12000U);
  const std::string_view utf8 = "만이천삼백십";
  EXPECT_EQ(parse_numeral_utf8(utf8.substr(0, 9)).value, 12000U);
}

TEST(parse_numeral, reads_texts_of_any_length) {
  // Unlike the evaluator, the parser has no limit of max_numeral_chars.
  const std::wstring text = std::wstring(300, L' ') + L"만" + std::wstring(300, L'\u3000');
  EXPECT_EQ(parse_numeral(text).value, 10000U);
  EXPECT_EQ(parse_numeral_utf8(to_utf8(text)).value, 10000U);
  const parse_result late = parse_numeral_utf8(to_utf8(text + L"만"));
  EXPECT_EQ(late.error, numeral_errc::misplaced_large_unit);
  EXPECT_EQ(late.position, 602U);
}

TEST(parse_numeral, rejects_wide_values_that_are_not_characters) {
  for (const auto c : {static_cast<wchar_t>(-1), static_cast<wchar_t>(0x110000),
                       static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xFFFF)}) {
    const std::wstring text = {L'만', c};
    const parse_result result = parse_numeral(text);
    EXPECT_EQ(result.error, numeral_errc::unexpected_character);
    EXPECT_EQ(result.position, 2U);
  }
}

struct ill_formed_case {
  std::string_view bytes;
  std::size_t position;  // in characters; each ill-formed part is one
};

// Ill-formed UTF-8 is an unexpected character where it stands.
constexpr ill_formed_case ill_formed[] = {
    {"\xFF", 1},
    {"만\xC0\xAF", 2},
    {"만\xE1\x80", 2},
    {"십\xED\xA0\x80", 2},
    {"\xF0\x9F\x98", 1},
    {"만이\x80천", 3},
    {"천\xF4\x90\x80\x80", 2},
};

TEST(parse_numeral_utf8, rejects_ill_formed_text_at_its_character) {
  for (const ill_formed_case& c : ill_formed) {
    const parse_result result = parse_numeral_utf8(c.bytes);
    EXPECT_EQ(result.error, numeral_errc::unexpected_character) << c.bytes;
    EXPECT_EQ(result.position, c.position) << c.bytes;
  }
}

TEST(parse_numeral_utf8, counts_positions_in_characters) {
  // Two-, three- and four-byte characters before the failure.
  EXPECT_EQ(parse_numeral_utf8("만 \xC2\xA0").position, 3U);
  EXPECT_EQ(parse_numeral_utf8("\xE3\x80\x80만만").position, 3U);
  EXPECT_EQ(parse_numeral_utf8("1,2\xF0\x9F\x98\x80").position, 4U);
}

TEST(describe, gives_a_distinct_lowercase_phrase_for_each_error) {
  std::vector<std::string_view> seen;
  for (int e = 0; e <= static_cast<int>(numeral_errc::too_large); ++e) {
    const std::string_view reason = korean_numeral::describe(static_cast<numeral_errc>(e));
    ASSERT_FALSE(reason.empty()) << e;
    EXPECT_FALSE(reason.front() >= 'A' && reason.front() <= 'Z') << reason;
    EXPECT_EQ(reason.find('.'), std::string_view::npos) << reason;
    for (const std::string_view other : seen) {
      EXPECT_NE(reason, other);
    }
    seen.push_back(reason);
  }
  EXPECT_EQ(korean_numeral::describe(numeral_errc::ok), "ok");
  EXPECT_EQ(korean_numeral::describe(static_cast<numeral_errc>(200)), "not a numeral");
  EXPECT_EQ(korean_numeral::describe(numeral_errc::digit_after_digit),
            "a digit cannot follow a digit");
}

// What a property test compares: the whole result.
bool same_result(const parse_result& a, const parse_result& b) {
  return a.error == b.error && a.position == b.position && a.value == b.value;
}

std::string described(std::wstring_view text, const parse_result& r) {
  return '"' + to_utf8(text) + "\" gives " + reference_decimal(to_u128(r.value)) + ", " +
         std::string(korean_numeral::describe(r.error)) + " at " + std::to_string(r.position);
}

// Every text of Hangul and whitespace: what the parser accepts has the value
// the exact walk gives it, the wide and UTF-8 readings agree, a failure is
// inside the text or just after it, and a failure at a character stays
// there whatever follows.
class hangul_texts {
 public:
  static constexpr std::wstring_view alphabet = L"공일이구십백천만억조경해하나영 \u3000";

  void check_all(std::size_t longest) {
    std::wstring text;
    extend(text, parse_numeral(text), longest);
  }

  int failures = 0;
  long accepted = 0;

 private:
  void fail(const std::string& what) {
    if (++failures <= 10) {
      ADD_FAILURE() << what;
    }
  }

  void check(std::wstring_view text, const parse_result& parent, const parse_result& r) {
    const parse_result utf8 = parse_numeral_utf8(to_utf8(text));
    if (!same_result(r, utf8)) {
      fail("UTF-8 disagrees: " + described(text, r) + " but " + described(text, utf8));
    }
    if (r) {
      ++accepted;
      if (r.value != korean_numeral::evaluate_numeral_exact(text) ||
          r.value >= korean_numeral::numeral_limit) {
        fail("not the exact walk's value: " + described(text, r));
      }
      return;
    }
    if (r.position < 1 || r.position > text.size() + 1) {
      fail("position outside the text: " + described(text, r));
    }
    const bool parent_failed_inside = !parent && parent.position < text.size();
    if (parent_failed_inside && !same_result(r, parent)) {
      fail("a failure moved: " + described(text.substr(0, text.size() - 1), parent) + " but " +
           described(text, r));
    }
  }

  void extend(std::wstring& text, const parse_result& parent, std::size_t longest) {
    if (text.size() == longest || failures > 10) {
      return;
    }
    for (const wchar_t c : alphabet) {
      text.push_back(c);
      const parse_result r = parse_numeral(text);
      check(text, parent, r);
      extend(text, r, longest);
      text.pop_back();
    }
  }
};

TEST(parse_numeral_property, agrees_with_the_exact_walk_on_every_short_hangul_text) {
  hangul_texts texts;
  texts.check_all(5);
  EXPECT_EQ(texts.failures, 0);
  // A good share are numerals, so the comparison is not vacuous.
  EXPECT_GT(texts.accepted, 10'000);
}

// A text that the parser says ends too soon must be the start of a numeral:
// otherwise some character of it already could not belong to one. The
// endings cover every way a text can end too soon: nothing yet, 하
// without 나, a separator without its three digits.
TEST(parse_numeral_property, every_text_that_ends_too_soon_can_still_become_a_numeral) {
  constexpr std::wstring_view alphabet = L"109,만천하나 ";
  constexpr std::array<std::wstring_view, 5> endings = {L"일", L"나", L"0", L"00", L"000"};
  int failures = 0;
  long unfinished = 0;
  std::vector<std::size_t> digits;  // the text, as indexes into the alphabet
  for (;;) {
    std::wstring text;
    for (const std::size_t d : digits) {
      text += alphabet[d];
    }
    const parse_result r = parse_numeral(text);
    if (!r && r.position == text.size() + 1) {
      ++unfinished;
      bool completes = false;
      for (const std::wstring_view ending : endings) {
        completes = completes || static_cast<bool>(parse_numeral(text + std::wstring(ending)));
      }
      if (!completes && ++failures <= 10) {
        ADD_FAILURE() << described(text, r) << ", and no ending makes it a numeral";
      }
    }
    // The next text, all of one length before any longer one.
    std::size_t i = 0;
    for (; i < digits.size() && digits[i] == alphabet.size() - 1; ++i) {
      digits[i] = 0;
    }
    if (i == digits.size()) {
      if (digits.size() == 6) {
        break;
      }
      digits.push_back(0);
    } else {
      ++digits[i];
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(unfinished, 1'000);
}

// A random numeral of Hangul and whitespace, built from groups so that most
// are accepted: random groups before random falling large units, random
// spaces, 하나 now and then, and now and then a random character anywhere.
std::wstring random_hangul_numeral(std::mt19937_64& random) {
  constexpr std::wstring_view digits = L"일이삼사오육칠팔구";
  constexpr std::wstring_view small_units = L"천백십";
  constexpr std::wstring_view large_units = L"해경조억만";
  constexpr std::wstring_view spaces = L" \t\u3000";
  std::wstring text;
  auto space = [&] {
    if (random() % 4 == 0) {
      text += spaces[random() % spaces.size()];
    }
  };
  auto group = [&] {
    for (const wchar_t unit : small_units) {
      if (random() % 2 == 0) {
        if (random() % 3 != 0) {
          text += digits[random() % digits.size()];
          space();
        }
        text += unit;
        space();
      }
    }
    if (random() % 2 == 0) {
      text += digits[random() % digits.size()];
      space();
    }
  };
  space();
  for (const wchar_t unit : large_units) {
    if (random() % 2 == 0) {
      group();
      text += unit;
      space();
    }
  }
  if (random() % 8 == 0) {
    text += L"하나";
  } else {
    group();
  }
  space();
  if (random() % 4 == 0) {
    const std::wstring_view alphabet = hangul_texts::alphabet;
    text.insert(random() % (text.size() + 1), 1, alphabet[random() % alphabet.size()]);
  }
  return text;
}

TEST(parse_numeral_property, agrees_with_the_exact_walk_on_random_hangul_numerals) {
  std::mt19937_64 random(20261220);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  int failures = 0;
  long numerals = 0;
  for (int i = 0; i < 200'000 && failures < 10; ++i) {
    const std::wstring text = random_hangul_numeral(random);
    const parse_result r = parse_numeral(text);
    const parse_result utf8 = parse_numeral_utf8(to_utf8(text));
    const bool agrees = same_result(r, utf8) &&
                        (r ? r.value == korean_numeral::evaluate_numeral_exact(text)
                           : r.position >= 1 && r.position <= text.size() + 1);
    if (!agrees) {
      ++failures;
      ADD_FAILURE() << described(text, r) << "; UTF-8: " << described(text, utf8);
    }
    numerals += r ? 1 : 0;
  }
  EXPECT_GT(numerals, 100'000);
}

// A value of 1 to 24 digits, each length as likely, zeros as likely as not.
u128 random_value(std::mt19937_64& random) {
  const auto length = static_cast<int>(random() % 24) + 1;
  u128 value = 0;
  for (int i = 0; i < length; ++i) {
    const std::uint64_t r = random();
    const auto digit = i == 0 || r % 2 == 1 ? 1 + (r >> 1) % 9 : 0;
    value = value * 10 + digit;
  }
  return value;
}

// `digits` with a comma before every third digit from the right.
std::string separated(const std::string& digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) {
      text += ',';
    }
    text += digits[i];
  }
  return text;
}

TEST(parse_numeral_property, reads_every_style_of_the_formatter_back) {
  constexpr std::array<korean_numeral::numeral_style, 4> styles = {
      korean_numeral::numeral_style::hangul, korean_numeral::numeral_style::spaced,
      korean_numeral::numeral_style::mixed, korean_numeral::numeral_style::financial};
  std::mt19937_64 random(24);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::array<char, korean_numeral::max_formatted_bytes> buffer{};
  int failures = 0;
  for (int i = 0; i < 1'000'000 && failures < 10; ++i) {
    const whole_number value = from_u128(random_value(random));
    for (const auto style : styles) {
      const auto [end, ec] =
          korean_numeral::format_numeral(buffer.data(), buffer.data() + buffer.size(), value, style);
      const std::string_view numeral(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
      const parse_result r = parse_numeral_utf8(numeral);
      if (ec != std::errc{} || !r || r.value != value) {
        ++failures;
        ADD_FAILURE() << reference_decimal(to_u128(value)) << " in style " << static_cast<int>(style)
                      << " is " << numeral << ", read back as " << reference_decimal(to_u128(r.value))
                      << ", " << korean_numeral::describe(r.error) << " at " << r.position;
      }
    }
  }
}

TEST(parse_numeral_property, reads_arabic_digits_with_and_without_separators) {
  std::mt19937_64 random(10);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  int failures = 0;
  for (int i = 0; i < 100'000 && failures < 10; ++i) {
    const u128 value = random_value(random);
    const std::string digits = reference_decimal(value);
    for (const std::string& text : {digits, separated(digits)}) {
      const parse_result r = parse_numeral_utf8(text);
      if (!r || to_u128(r.value) != value) {
        ++failures;
        ADD_FAILURE() << text << " read as " << reference_decimal(to_u128(r.value)) << ", "
                      << korean_numeral::describe(r.error) << " at " << r.position;
      }
    }
  }
}

}  // namespace
