#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "korean_numeral.h"
#include "u128_reference.h"

namespace {

using korean_numeral::evaluate_numeral_exact_utf8;
using korean_numeral::evaluate_numeral_utf8;
using korean_numeral::format_numeral;
using korean_numeral::max_formatted_bytes;
using korean_numeral::numeral_limit;
using korean_numeral::numeral_style;
using korean_numeral::whole_number;

constexpr std::array<numeral_style, 4> styles = {numeral_style::hangul, numeral_style::spaced,
                                                 numeral_style::mixed, numeral_style::financial};

u128 parse_decimal(std::string_view digits) {
  return std::accumulate(digits.begin(), digits.end(), u128{0},
                         [](u128 v, char c) { return v * 10 + static_cast<unsigned>(c - '0'); });
}

// The numeral through the buffer form, with exactly max_formatted_bytes of
// room.
std::string formatted(whole_number value, numeral_style style) {
  std::array<char, max_formatted_bytes> buffer{};
  const auto [end, ec] = format_numeral(buffer.data(), buffer.data() + buffer.size(), value, style);
  EXPECT_EQ(ec, std::errc{});
  return {buffer.data(), end};
}

struct format_case {
  std::string_view value;  // decimal
  std::array<std::string_view, 4> numerals;  // hangul, spaced, mixed, financial
};

void PrintTo(const format_case& c, std::ostream* os) { *os << c.value; }

constexpr format_case cases[] = {
    {"0", {"영", "영", "0", "영"}},
    {"1", {"일", "일", "1", "일"}},
    {"7", {"칠", "칠", "7", "칠"}},
    {"10", {"십", "십", "10", "일십"}},
    {"11", {"십일", "십일", "11", "일십일"}},
    {"20", {"이십", "이십", "20", "이십"}},
    {"99", {"구십구", "구십구", "99", "구십구"}},
    {"100", {"백", "백", "100", "일백"}},
    {"101", {"백일", "백일", "101", "일백일"}},
    {"110", {"백십", "백십", "110", "일백일십"}},
    {"1000", {"천", "천", "1000", "일천"}},
    {"1001", {"천일", "천일", "1001", "일천일"}},
    {"1111", {"천백십일", "천백십일", "1111", "일천일백일십일"}},
    {"2003", {"이천삼", "이천삼", "2003", "이천삼"}},
    {"9999", {"구천구백구십구", "구천구백구십구", "9999", "구천구백구십구"}},
    // 만 leading the numeral stands alone, but not in the financial style.
    {"10000", {"만", "만", "1만", "일만"}},
    {"10001", {"만일", "만 일", "1만 1", "일만일"}},
    {"11000", {"만천", "만 천", "1만 1000", "일만일천"}},
    {"12310", {"만이천삼백십", "만 이천삼백십", "1만 2310", "일만이천삼백일십"}},
    {"15000", {"만오천", "만 오천", "1만 5000", "일만오천"}},
    {"20000", {"이만", "이만", "2만", "이만"}},
    {"100000", {"십만", "십만", "10만", "일십만"}},
    {"110000", {"십일만", "십일만", "11만", "일십일만"}},
    {"1000000", {"백만", "백만", "100만", "일백만"}},
    {"10000000", {"천만", "천만", "1000만", "일천만"}},
    {"45000", {"사만오천", "사만 오천", "4만 5000", "사만오천"}},
    {"99999999",
     {"구천구백구십구만구천구백구십구", "구천구백구십구만 구천구백구십구", "9999만 9999",
      "구천구백구십구만구천구백구십구"}},
    // 일 stays before 억 and the larger units, and before a 만 that follows
    // another group.
    {"100000000", {"일억", "일억", "1억", "일억"}},
    {"100000001", {"일억일", "일억 일", "1억 1", "일억일"}},
    {"100010000", {"일억일만", "일억 일만", "1억 1만", "일억일만"}},
    {"110000000", {"일억천만", "일억 천만", "1억 1000만", "일억일천만"}},
    {"120000000", {"일억이천만", "일억 이천만", "1억 2000만", "일억이천만"}},
    {"1000000000", {"십억", "십억", "10억", "일십억"}},
    {"1234567898",
     {"십이억삼천사백오십육만칠천팔백구십팔", "십이억 삼천사백오십육만 칠천팔백구십팔",
      "12억 3456만 7898", "일십이억삼천사백오십육만칠천팔백구십팔"}},
    {"999999999999",
     {"구천구백구십구억구천구백구십구만구천구백구십구",
      "구천구백구십구억 구천구백구십구만 구천구백구십구", "9999억 9999만 9999",
      "구천구백구십구억구천구백구십구만구천구백구십구"}},
    {"1000000000000", {"일조", "일조", "1조", "일조"}},
    {"1000000010000", {"일조일만", "일조 일만", "1조 1만", "일조일만"}},
    {"9007199254740993",
     {"구천칠조천구백구십이억오천사백칠십사만구백구십삼",
      "구천칠조 천구백구십이억 오천사백칠십사만 구백구십삼", "9007조 1992억 5474만 993",
      "구천칠조일천구백구십이억오천사백칠십사만구백구십삼"}},
    {"9999999999999999",
     {"구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구",
      "구천구백구십구조 구천구백구십구억 구천구백구십구만 구천구백구십구",
      "9999조 9999억 9999만 9999",
      "구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구"}},
    {"10000000000000000", {"일경", "일경", "1경", "일경"}},
    {"18446744073709551616",
     {"천팔백사십사경육천칠백사십사조칠백삼십칠억구백오십오만천육백십육",
      "천팔백사십사경 육천칠백사십사조 칠백삼십칠억 구백오십오만 천육백십육",
      "1844경 6744조 737억 955만 1616",
      "일천팔백사십사경육천칠백사십사조칠백삼십칠억구백오십오만일천육백일십육"}},
    {"99999999999999999999",
     {"구천구백구십구경구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구",
      "구천구백구십구경 구천구백구십구조 구천구백구십구억 구천구백구십구만 구천구백구십구",
      "9999경 9999조 9999억 9999만 9999",
      "구천구백구십구경구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구"}},
    {"100000000000000000000", {"일해", "일해", "1해", "일해"}},
    {"100000000000000000001", {"일해일", "일해 일", "1해 1", "일해일"}},
    {"100000000000000010000", {"일해일만", "일해 일만", "1해 1만", "일해일만"}},
    {"500000000000000000000000", {"오천해", "오천해", "5000해", "오천해"}},
    {"999999999999999999999999",
     {"구천구백구십구해구천구백구십구경구천구백구십구조구천구백구십구억구천구백구십구만구천구백"
      "구십구",
      "구천구백구십구해 구천구백구십구경 구천구백구십구조 구천구백구십구억 구천구백구십구만 "
      "구천구백구십구",
      "9999해 9999경 9999조 9999억 9999만 9999",
      "구천구백구십구해구천구백구십구경구천구백구십구조구천구백구십구억구천구백구십구만구천구백"
      "구십구"}},
};

class format_numeral_cases : public testing::TestWithParam<format_case> {};

TEST_P(format_numeral_cases, writes_each_style) {
  const format_case& c = GetParam();
  const whole_number value = from_u128(parse_decimal(c.value));
  for (std::size_t s = 0; s < styles.size(); ++s) {
    EXPECT_EQ(formatted(value, styles[s]), c.numerals[s]) << "style " << s;
    EXPECT_EQ(format_numeral(value, styles[s]), c.numerals[s]) << "style " << s;
  }
  EXPECT_EQ(format_numeral(value), c.numerals[0]);
}

TEST_P(format_numeral_cases, needs_room_for_every_byte) {
  const format_case& c = GetParam();
  const whole_number value = from_u128(parse_decimal(c.value));
  for (std::size_t s = 0; s < styles.size(); ++s) {
    const std::size_t length = c.numerals[s].size();
    std::string buffer(length, 'x');
    const auto fits = format_numeral(buffer.data(), buffer.data() + length, value, styles[s]);
    EXPECT_EQ(fits.ec, std::errc{});
    EXPECT_EQ(fits.ptr, buffer.data() + length);
    EXPECT_EQ(buffer, c.numerals[s]);
    const auto short_by_one = format_numeral(buffer.data(), buffer.data() + length - 1, value, styles[s]);
    EXPECT_EQ(short_by_one.ec, std::errc::value_too_large);
    EXPECT_EQ(short_by_one.ptr, buffer.data() + length - 1);
    // Ample room, which the formatter writes into directly.
    std::array<char, 2 * max_formatted_bytes> ample{};
    const auto in_place = format_numeral(ample.data(), ample.data() + ample.size(), value, styles[s]);
    EXPECT_EQ(std::string_view(ample.data(), in_place.ptr), c.numerals[s]);
  }
}

INSTANTIATE_TEST_SUITE_P(table, format_numeral_cases, testing::ValuesIn(cases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(format_numeral, rejects_values_from_ten_to_the_24) {
  const whole_number too_large[] = {numeral_limit, from_u128(parse_decimal("1000000000000000000000001")),
                                    whole_number::from_halves(~std::uint64_t{0}, ~std::uint64_t{0})};
  for (const whole_number value : too_large) {
    for (const numeral_style style : styles) {
      std::array<char, max_formatted_bytes> buffer{};
      buffer.fill('x');
      const auto result = format_numeral(buffer.data(), buffer.data() + buffer.size(), value, style);
      EXPECT_EQ(result.ec, std::errc::argument_out_of_domain);
      EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), std::string(buffer.size(), 'x'));
      EXPECT_THROW(static_cast<void>(format_numeral(value, style)), std::out_of_range);
    }
  }
}

TEST(format_numeral, rejects_a_style_it_does_not_have) {
  for (const int raw : {6, 7, 255}) {
    const auto style = static_cast<numeral_style>(raw);
    std::array<char, max_formatted_bytes> buffer{};
    buffer.fill('x');
    const auto result = format_numeral(buffer.data(), buffer.data() + buffer.size(), 12310, style);
    EXPECT_EQ(result.ec, std::errc::invalid_argument);
    EXPECT_EQ(result.ptr, buffer.data());
    EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), std::string(buffer.size(), 'x'));
    EXPECT_THROW(static_cast<void>(format_numeral(12310, style)), std::invalid_argument);
  }
}

TEST(format_numeral, writes_nothing_into_no_room) {
  char c = 'x';
  for (const numeral_style style : styles) {
    const auto result = format_numeral(&c, &c, 0, style);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, &c);
  }
  const auto result = format_numeral(nullptr, nullptr, 5);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
}

// The value written in the mixed style, read back independently of the
// library: groups of ASCII digits without leading zeros, each but the last
// closed by a large unit, falling, one space between them. 2^128 - 1 for
// any other text.
u128 read_mixed(std::string_view text) {
  constexpr std::array<std::string_view, 6> units = {"", "만", "억", "조", "경", "해"};
  constexpr u128 malformed = ~u128{0};
  u128 value = 0;
  std::size_t previous_unit = units.size();
  while (!text.empty()) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
      ++digits;
    }
    if (digits < 1 || digits > 4 || text[0] == '0') {
      return malformed;
    }
    const u128 group = parse_decimal(text.substr(0, digits));
    text.remove_prefix(digits);
    std::size_t unit = 0;
    for (std::size_t q = 1; q < units.size(); ++q) {
      if (text.starts_with(units[q])) {
        unit = q;
        text.remove_prefix(units[q].size());
      }
    }
    if (unit >= previous_unit) {
      return malformed;
    }
    previous_unit = unit;
    u128 worth = 1;
    for (std::size_t q = 0; q < unit; ++q) {
      worth *= 10000;
    }
    value += group * worth;
    if (!text.empty()) {
      if (text[0] != ' ' || text.size() == 1) {
        return malformed;
      }
      text.remove_prefix(1);
    }
  }
  return value;
}

// Values with every number of digits from 1 to 24 equally often, each digit
// zero half the time, so that empty groups, 일 and 만 alone are common.
// Eight bits of randomness a digit.
u128 random_value(std::mt19937_64& random) {
  const auto length = static_cast<int>(random() % 24) + 1;
  u128 value = 0;
  std::uint64_t bits = 0;
  for (int i = 0; i < length; ++i) {
    if (i % 8 == 0) {
      bits = random();
    }
    const std::uint64_t r = bits & 0xFF;
    bits >>= 8;
    const auto digit = i == 0 || r % 2 == 1 ? 1 + (r >> 1) % 9 : 0;
    value = value * 10 + digit;
  }
  return value;
}

// The groups of `value` alone, each at its place: 1234567898 gives 12억,
// 3456만 and 7898.
std::array<u128, 6> groups_at_their_places(u128 value) {
  std::array<u128, 6> groups{};
  u128 worth = 1;
  for (u128& group : groups) {
    group = value / worth % 10000 * worth;
    worth *= 10000;
  }
  return groups;
}

TEST(format_numeral, reads_back_over_a_million_values_per_style) {
  std::mt19937_64 random(1'000'000);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  constexpr u128 two_to_53 = u128{1} << 53;
  constexpr int values = 1'000'000;
  std::array<char, max_formatted_bytes> buffer{};
  int failures = 0;
  for (int i = 0; i < values && failures < 10; ++i) {
    const u128 v = random_value(random);
    const whole_number value = from_u128(v);
    for (const numeral_style style : styles) {
      const auto [end, ec] = format_numeral(buffer.data(), buffer.data() + buffer.size(), value, style);
      const std::string_view numeral(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
      bool round_trips = ec == std::errc{};
      if (style == numeral_style::mixed) {
        round_trips = round_trips && read_mixed(numeral) == v;
      } else {
        // The evaluator skips the spaces of the spaced style.
        round_trips = round_trips && evaluate_numeral_exact_utf8(numeral) == value;
        if (v < two_to_53) {
          round_trips = round_trips && evaluate_numeral_utf8(numeral) == static_cast<double>(v);
        }
      }
      if (!round_trips) {
        ++failures;
        ADD_FAILURE() << reference_decimal(v) << " in style " << static_cast<int>(style)
                      << " gives " << numeral;
      }
    }
  }
}

// The longest numeral, in any style, is max_formatted_bytes long. In the
// four Sino styles a numeral is its groups' numerals, each at its place,
// joined (by a space in the spaced and mixed styles), with one exception:
// a 만 group of 1, alone 만, is 일만 after another group. No group at a
// place is longer than 9999 there (and 일만 is shorter than 9999만), so no
// numeral is longer than 10^24 - 1's.
TEST(format_numeral, max_formatted_bytes_is_the_longest_numeral) {
  std::size_t longest = 0;
  for (const numeral_style style : styles) {
    const bool spaces = style == numeral_style::spaced || style == numeral_style::mixed;
    std::array<std::size_t, 6> longest_group{};
    u128 worth = 1;
    for (std::size_t q = 0; q < longest_group.size(); ++q, worth *= 10000) {
      const std::size_t nines = formatted(from_u128(9999 * worth), style).size();
      for (u128 group = 1; group < 10000; ++group) {
        ASSERT_LE(formatted(from_u128(group * worth), style).size(), nines);
      }
      longest_group[q] = nines;
    }
    ASSERT_LT(std::string_view("일만").size(), longest_group[1]);
    const std::size_t bound =
        std::accumulate(longest_group.begin(), longest_group.end(),
                        spaces ? longest_group.size() - 1 : std::size_t{0});

    std::mt19937_64 random(146);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
    for (int i = 0; i < 100000; ++i) {
      const u128 v = random_value(random);
      std::size_t joined = 0;
      std::size_t parts = 0;
      for (const u128 group : groups_at_their_places(v)) {
        if (group != 0) {
          joined += formatted(from_u128(group), style).size();
          ++parts;
        }
      }
      joined += spaces ? parts - 1 : 0;
      const bool man_after_a_group = style != numeral_style::financial &&
                                     style != numeral_style::mixed && v / 10000 % 10000 == 1 &&
                                     v >= 100000000;
      const std::size_t length = formatted(from_u128(v), style).size();
      ASSERT_EQ(length, joined + (man_after_a_group ? std::string_view("일").size() : 0))
          << reference_decimal(v);
    }
    EXPECT_EQ(formatted(from_u128(parse_decimal("999999999999999999999999")), style).size(), bound);
    longest = std::max(longest, bound);
  }

  // Above 99 the native and ordinal styles write the hangul style's
  // numeral for value - value % 100, then words for value % 100 alone
  // (format_native_styles_test checks it over every value to 10^5 and a
  // million more), and below 100 words no longer than those after 백. By
  // the groups' argument no multiple of 100 is longer in the hangul style
  // than 10^24 - 100, as no lowest group that is one is longer than 9900.
  const std::size_t hundred = formatted(100, numeral_style::hangul).size();
  for (u128 k = 1; k < 100; ++k) {
    ASSERT_LE(formatted(from_u128(k * 100), numeral_style::hangul).size(),
              formatted(9900, numeral_style::hangul).size());
  }
  const u128 top_hundreds = parse_decimal("999999999999999999999900");
  const std::size_t hundreds = formatted(from_u128(top_hundreds), numeral_style::hangul).size();
  for (const numeral_style style : {numeral_style::native, numeral_style::ordinal}) {
    std::size_t longest_tail = 0;
    u128 longest_last_two = 0;
    for (u128 last_two = 0; last_two < 100; ++last_two) {
      const std::size_t tail = formatted(from_u128(100 + last_two), style).size() - hundred;
      if (last_two != 0) {
        ASSERT_LE(formatted(from_u128(last_two), style).size(), tail);
      }
      if (tail > longest_tail) {
        longest_tail = tail;
        longest_last_two = last_two;
      }
    }
    EXPECT_EQ(formatted(from_u128(top_hundreds + longest_last_two), style).size(),
              hundreds + longest_tail);
    longest = std::max(longest, hundreds + longest_tail);
  }
  EXPECT_EQ(longest, max_formatted_bytes);
}

}  // namespace
