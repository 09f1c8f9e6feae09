// whole_number's conversions, against decimal constants computed apart
// (Python) and against the compiler's own 128-bit arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "korean_numeral.h"
#include "u128_reference.h"

namespace {

using korean_numeral::from_chars;
using korean_numeral::max_decimal_digits;
using korean_numeral::numeral_limit;
using korean_numeral::to_chars;
using korean_numeral::whole_number;

// The tests reach to_chars mostly through this helper. Its buffer has exactly max_decimal_digits
// characters, so a constant that is too small shows up here as a failed conversion of the longest
// values.
std::string decimal(whole_number n) {
  std::array<char, max_decimal_digits> buffer{};
  const auto [end, ec] = to_chars(buffer.data(), buffer.data() + buffer.size(), n);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
  // function that returns a string.
  EXPECT_EQ(ec, std::errc{});
  // The digits have no terminator, and a 39-digit value fills the buffer, so the end pointer alone
  // gives the length.
  return {buffer.data(), end};
}

// The value is high * 2^64 + low. For example, {0x5, 0x6bc75e2d63100000} is 5 *
// 18446744073709551616 + 7766279631452241920, which is 10^20.
struct decimal_case {
  std::uint64_t high;
  std::uint64_t low;
  std::string_view digits;
};

// Every length from one digit to 39, around 2^64 and the powers of ten
// where the digits split into parts of 9 and 19.
constexpr decimal_case decimal_cases[] = {
    {0x0, 0x0, "0"},
    {0x0, 0x1, "1"},
    {0x0, 0x9, "9"},
    {0x0, 0xa, "10"},
    {0x0, 0x63, "99"},
    {0x0, 0x64, "100"},
    {0x0, 0x3b9ac9ff, "999999999"},
    {0x0, 0x3b9aca00, "1000000000"},
    {0x0, 0xffffffff, "4294967295"},
    {0x0, 0x100000000, "4294967296"},
    {0x0, 0x20000000000000, "9007199254740992"},
    {0x0, 0x20000000000001, "9007199254740993"},
    {0x0, 0xde0b6b3a7640000, "1000000000000000000"},
    {0x0, 0x8ac7230489e7ffff, "9999999999999999999"},
    {0x0, 0x8ac7230489e80000, "10000000000000000000"},
    {0x0, 0x8ac7230489e80001, "10000000000000000001"},
    {0x0, 0x8000000000000000, "9223372036854775808"},
    {0x0, 0xffffffffffffffff, "18446744073709551615"},
    {0x1, 0x0, "18446744073709551616"},
    {0x1, 0x1, "18446744073709551617"},
    {0x5, 0x6bc75e2d63100000, "100000000000000000000"},
    {0xd3c2, 0x1bcecceda0ffffff, "999999999999999999999999"},
    {0xd3c2, 0x1bcecceda1000000, "1000000000000000000000000"},
    {0x33b2e3c, 0x9fd0803ce7ffffff, "999999999999999999999999999"},
    {0x33b2e3c, 0x9fd0803ce8000000, "1000000000000000000000000000"},
    {0x204fce5e, 0x3e25026110000000, "10000000000000000000000000000"},
    {0xc097ce7bc90715, 0xb34b9f1000000001, "1000000000000000000000000000000000001"},
    {0x4b3b4ca85a86c47a, 0x98a223fffffffff, "99999999999999999999999999999999999999"},
    {0x4b3b4ca85a86c47a, 0x98a224000000000, "100000000000000000000000000000000000000"},
    {0x8000000000000000, 0x0, "170141183460469231731687303715884105728"},
    {0xffffffffffffffff, 0xffffffffffffffff, "340282366920938463463374607431768211455"},
};

// An empty fixture that ties the three tests below to the rows of decimal_cases.
class whole_number_decimal : public testing::TestWithParam<decimal_case> {};

TEST_P(whole_number_decimal, writes_the_digits) {
  const decimal_case& c = GetParam();
  EXPECT_EQ(decimal(whole_number::from_halves(c.high, c.low)), c.digits);
  // to_string has no using declaration above; the argument's type lets the compiler find it.
  EXPECT_EQ(to_string(whole_number::from_halves(c.high, c.low)), c.digits);
}

TEST_P(whole_number_decimal, reads_the_digits) {
  const decimal_case& c = GetParam();
  // Starts at a value that no row holds, so a from_chars that reports success without storing
  // anything fails, even on the "0" row.
  whole_number n = 12345;
  const auto [end, ec] = from_chars(c.digits.data(), c.digits.data() + c.digits.size(), n);
  EXPECT_EQ(ec, std::errc{});
  EXPECT_EQ(end, c.digits.data() + c.digits.size());
  EXPECT_EQ(n, whole_number::from_halves(c.high, c.low));
}

// Offers one character less than the digits need. For a one-digit row that is an empty range, and
// for the largest value it is 38 characters. On failure the returned pointer must be the end of
// the range offered, not the place where writing stopped.
TEST_P(whole_number_decimal, needs_room_for_every_digit) {
  const decimal_case& c = GetParam();
  std::array<char, max_decimal_digits> buffer{};
  const char* const last = buffer.data() + c.digits.size() - 1;
  const auto [end, ec] =
      to_chars(buffer.data(), buffer.data() + c.digits.size() - 1, whole_number::from_halves(c.high, c.low));
  EXPECT_EQ(ec, std::errc::value_too_large);
  EXPECT_EQ(end, last);
}

// The TEST_P bodies run through this instantiation, so a row added to the table gets all three
// checks.
INSTANTIATE_TEST_SUITE_P(table, whole_number_decimal, testing::ValuesIn(decimal_cases));

// Pins the constant from both sides: if too small, the conversion inside decimal fails; if too
// large, the size differs.
TEST(whole_number, max_decimal_digits_is_the_length_of_the_largest) {
  EXPECT_EQ(decimal(whole_number::from_halves(~std::uint64_t{0}, ~std::uint64_t{0})).size(),
            max_decimal_digits);
}

// Zero still needs one character, so an empty range must fail. The range begins and ends at c,
// which therefore lies just outside it and must keep its 'x'.
TEST(whole_number, to_chars_into_an_empty_buffer_is_too_large) {
  char c = 'x';
  const auto [end, ec] = to_chars(&c, &c, 0);
  EXPECT_EQ(ec, std::errc::value_too_large);
  EXPECT_EQ(end, &c);
  EXPECT_EQ(c, 'x');
}

TEST(whole_number, numeral_limit_is_ten_to_the_24) {
  EXPECT_EQ(decimal(numeral_limit), "1000000000000000000000000");
}

TEST(whole_number, compares_by_value) {
  // The smaller number has the larger low half, so a comparison that looked at the low halves
  // first would get the order backwards. The pair with equal high halves further down checks that
  // the low half then decides.
  const whole_number small = whole_number::from_halves(0, ~std::uint64_t{0});
  const whole_number large = whole_number::from_halves(1, 0);
  EXPECT_LT(small, large);
  EXPECT_GT(large, small);
  EXPECT_EQ(small, whole_number(~std::uint64_t{0}));
  EXPECT_NE(small, large);
  EXPECT_LT(whole_number::from_halves(1, 5), whole_number::from_halves(1, 6));
  EXPECT_EQ(whole_number().high(), 0U);
  EXPECT_EQ(whole_number().low(), 0U);
}

struct parse_case {
  std::string_view text;
  std::errc ec;
  std::size_t consumed;  // where ptr ends, from the start of the text
  std::uint64_t value;   // the value read, or the one left unchanged (7)
};

// Signs, spaces and separators are not part of a number: they fail at the start and end the
// reading later on. Leading zeros are read but do not count towards the size, so 48 characters
// ending in 42 still fit, though the largest value has just 39 digits.
constexpr parse_case parse_cases[] = {
    {"", std::errc::invalid_argument, 0, 7},
    {"x1", std::errc::invalid_argument, 0, 7},
    {"-1", std::errc::invalid_argument, 0, 7},
    {"+1", std::errc::invalid_argument, 0, 7},
    {" 1", std::errc::invalid_argument, 0, 7},
    {"0", std::errc{}, 1, 0},
    {"0012", std::errc{}, 4, 12},
    {"12x", std::errc{}, 2, 12},
    {"1 2", std::errc{}, 1, 1},
    {"1,000", std::errc{}, 1, 1},
    {"000000000000000000000000000000000000000000000042", std::errc{}, 48, 42},
    // 2^128 and beyond: out of range, ptr past every digit.
    {"340282366920938463463374607431768211456", std::errc::result_out_of_range, 39, 7},
    {"340282366920938463463374607431768211465x", std::errc::result_out_of_range, 39, 7},
    {"1000000000000000000000000000000000000000", std::errc::result_out_of_range, 40, 7},
    {"99999999999999999999999999999999999999999999999999", std::errc::result_out_of_range, 50, 7},
};

class whole_number_parse : public testing::TestWithParam<parse_case> {};

TEST_P(whole_number_parse, reads_as_from_chars_does) {
  const parse_case& c = GetParam();
  // Matches the 7 in the failing rows, which shows that an error leaves the target unchanged. No
  // successful row expects 7.
  whole_number n = 7;
  const auto [end, ec] = from_chars(c.text.data(), c.text.data() + c.text.size(), n);
  EXPECT_EQ(ec, c.ec);
  EXPECT_EQ(end - c.text.data(), static_cast<std::ptrdiff_t>(c.consumed));
  EXPECT_EQ(n, whole_number(c.value));
}

INSTANTIATE_TEST_SUITE_P(table, whole_number_parse, testing::ValuesIn(parse_cases));

// This is 2^128 - 1, one below the first out-of-range row of parse_cases. Its value does not fit
// that table's 64-bit field.
TEST(whole_number, reads_the_largest_and_stops_after_it) {
  const std::string_view text = "340282366920938463463374607431768211455";
  whole_number n;
  EXPECT_EQ(from_chars(text.data(), text.data() + text.size(), n).ec, std::errc{});
  EXPECT_EQ(n, whole_number::from_halves(~std::uint64_t{0}, ~std::uint64_t{0}));
}

// The expected values are hexadecimal floating literals, which state a double's bits exactly, so
// the test can compare with plain equality.
struct double_case {
  std::uint64_t high;
  std::uint64_t low;
  double value;
};

// Python's float() of each, which rounds to nearest, ties to even.
constexpr double_case double_cases[] = {
    {0x0, 0x0, 0.0},
    {0x0, 0x20000000000001, 0x1.0000000000000p+53},
    {0x0, 0x20000000000003, 0x1.0000000000002p+53},
    {0x0, 0xffffffffffffffff, 0x1.0000000000000p+64},
    {0x1, 0x0, 0x1.0000000000000p+64},
    {0x1, 0x800, 0x1.0000000000000p+64},  // a tie: to the even neighbour below
    {0x1, 0x801, 0x1.0000000000001p+64},
    {0x1, 0x1000, 0x1.0000000000001p+64},
    {0x1, 0x1800, 0x1.0000000000002p+64},  // a tie: to the even neighbour above
    {0xd3c2, 0x1bcecceda0ffffff, 0x1.a784379d99db4p+79},
    {0x8000000000000400, 0x0, 0x1.0000000000000p+127},
    {0x8000000000000400, 0x1, 0x1.0000000000001p+127},  // the low half breaks the tie
    {0x8000000000000c00, 0x0, 0x1.0000000000002p+127},
    {0xfffffffffffff800, 0x0, 0x1.fffffffffffffp+127},
    {0xfffffffffffffc00, 0x0, 0x1.0000000000000p+128},
    {0xffffffffffffffff, 0xffffffffffffffff, 0x1.0000000000000p+128},
};

class whole_number_to_double : public testing::TestWithParam<double_case> {};

// From 2^64 up to 2^65 doubles lie 0x1000 apart, so a low half of 0x800 is a tie and 0x801 is not.
// From 2^127 the gap is 2^75, or 0x800 in the high half, so 0x400 there is the tie and a single
// bit in the low half must still push the result up.
TEST_P(whole_number_to_double, rounds_to_nearest_ties_to_even) {
  const double_case& c = GetParam();
  EXPECT_EQ(whole_number::from_halves(c.high, c.low).to_double(), c.value);
}

INSTANTIATE_TEST_SUITE_P(table, whole_number_to_double, testing::ValuesIn(double_cases));

// Random values of every bit length, and values exactly halfway between
// two doubles, which only exact rounding gets right.
u128 random_value(std::mt19937_64& random) {
  // Takes 128 random bits and keeps the top width of them, with width from 0 to 128, so short
  // values turn up as often as long ones. Width 0 is handled apart because shifting a 128-bit
  // value by 128 is undefined.
  const u128 bits = (u128{random()} << 64) | random();
  const auto width = static_cast<int>(random() % 129);
  u128 value = width == 0 ? 0 : bits >> (128 - width);
  if (random() % 4 == 0 && width > 54) {
    const int below = width - 54;  // bits below the double's 53
    value = ((value >> below) << below) | (u128{1} << (below - 1));
  }
  return value;
}

TEST(whole_number, agrees_with_128_bit_arithmetic) {
  std::mt19937_64 random(128);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  for (int i = 0; i < 200000; ++i) {
    const u128 v = random_value(random);
    const whole_number n = from_u128(v);
    // The cast is the reference here: under the default rounding mode it also rounds to nearest,
    // ties to even.
    ASSERT_EQ(n.to_double(), static_cast<double>(v)) << reference_decimal(v);
    const std::string digits = decimal(n);
    ASSERT_EQ(digits, reference_decimal(v));
    // Reads back the digits just checked, so the round trip must return the same 128 bits.
    whole_number back;
    ASSERT_EQ(from_chars(digits.data(), digits.data() + digits.size(), back).ec, std::errc{});
    ASSERT_TRUE(to_u128(back) == v);
    // Two draws are rarely equal, but both widths are 0 about once in 129 * 129 = 16641 rounds, so
    // 200000 rounds also meet equal pairs.
    const u128 w = random_value(random);
    ASSERT_EQ(n < from_u128(w), v < w);
    ASSERT_EQ(n == from_u128(w), v == w);
  }
}

// The number of digits can only change at a power of two (a new bit) or at
// a power of ten (a new digit): checking both sides of each checks every
// value below 2^64.
TEST(whole_number, writes_every_length_at_every_power_of_two_and_ten) {
  std::vector<std::uint64_t> values;
  values.reserve(64 + 2 * 20 + 1);
  for (int b = 0; b < 64; ++b) {
    values.push_back(std::uint64_t{1} << b);
  }
  // The last pass uses 10^18; the next power, 10^19, still fits in 64 bits and ends the loop. With
  // a bound of 10^19 the multiplication would wrap round to a smaller number and the loop would go
  // on. 10^19 itself is still tested, as the neighbour above 10^19 - 1.
  for (std::uint64_t power = 1; power <= 1'000'000'000'000'000'000U; power *= 10) {
    values.push_back(power);
    values.push_back(power * 10 - 1 > power ? power * 10 - 1 : power);
  }
  values.push_back(~std::uint64_t{0});
  for (const std::uint64_t v : values) {
    // The neighbours may wrap: one above the largest 64-bit value is 0. That does no harm, since
    // both sides of the comparison get the same x.
    for (const std::uint64_t x : {v - 1, v, v + 1}) {
      ASSERT_EQ(decimal(x), reference_decimal(u128{x}));
    }
  }
}

TEST(whole_number, from_chars_overflows_exactly_from_2_to_the_128) {
  constexpr u128 largest = ~u128{0};
  std::mt19937_64 random(2128);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  for (int i = 0; i < 10000; ++i) {
    // 39 digits: a prefix at or just below the largest's first 38, and a digit.
    const u128 prefix = largest / 10 - random() % 3;
    const auto digit = static_cast<unsigned>(random() % 10);
    const std::string digits = reference_decimal(prefix) + std::to_string(digit);
    // The largest value ends in 5. With the full 38-digit prefix, digits 0 to 5 fit and 6 makes
    // exactly 2^128. With a prefix one or two lower, any digit fits.
    const bool fits = prefix < largest / 10 || digit <= largest % 10;
    whole_number n = 7;
    const auto [end, ec] = from_chars(digits.data(), digits.data() + digits.size(), n);
    ASSERT_EQ(ec, fits ? std::errc{} : std::errc::result_out_of_range) << digits;
    // The end is past the last digit even on overflow, so a caller can continue after the number.
    ASSERT_EQ(end, digits.data() + digits.size());
    // The product is computed just when it fits; otherwise the 7 set above must remain.
    ASSERT_EQ(n, fits ? from_u128(prefix * 10 + digit) : whole_number(7)) << digits;
  }
}

}  // namespace
