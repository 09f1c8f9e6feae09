// The reader of --to numbers against the strict parser on numbers in ASCII
// digits: the rule for thousands separators (one to three digits, then
// groups of exactly three, below 10^24) is written in both, and the two
// must read every such text alike: valid or not, the value, the error and
// its position. Every placement of separators between the digits is tried
// up to 16 digits, and placements drawn with a fixed seed up to 25.
//
// The two differ by design in what they take around the digits, so each is
// compared on what it is meant to read:
//  - leading zeros: read_number takes them (007, 0,123), the parser takes
//    0 alone. A text led by 0 is read as the parser reads it led by another
//    digit, without that digit's worth;
//  - a leading +: read_number alone takes it, and reads +TEXT as TEXT;
//  - blanks: both take spaces and tabs around the digits; U+3000, which the
//    parser takes too, and Hangul are not numbers to read_number, and are
//    left out.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "item_conversion.h"
#include "korean_numeral.h"

namespace {

using korean_numeral::numeral_errc;

struct reading {
  numeral_errc error = numeral_errc::ok;
  std::size_t position = 0;
  std::string value;  // the decimal digits, when valid

  bool operator==(const reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const reading& r) {
  if (r.error == numeral_errc::ok) {
    return out << r.value;
  }
  return out << "character " << r.position << ": " << korean_numeral::describe(r.error);
}

reading parsed(std::string_view text) {
  const korean_numeral::parse_result result = korean_numeral::parse_numeral_utf8(text);
  if (!result) {
    return {result.error, result.position, {}};
  }
  return {numeral_errc::ok, 0, korean_numeral::to_string(result.value)};
}

reading read(std::string_view text) {
  korean_numeral::whole_number value;
  const korean_numeral::app::conversion c = korean_numeral::app::read_number(text, value);
  if (c.error != numeral_errc::ok) {
    return {c.error, c.position, {}};
  }
  return {numeral_errc::ok, 0, korean_numeral::to_string(value)};
}

// A reading moved on by one character put before the text.
reading shifted(reading r) {
  if (r.error != numeral_errc::ok) {
    ++r.position;
  }
  return r;
}

// `digits` with a separator after digit i (from 0) where bit i of
// `separators` is set.
std::string placed(std::string_view digits, std::uint32_t separators) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    text += digits[i];
    if (i + 1 < digits.size() && (separators >> i & 1) != 0) {
      text += ',';
    }
  }
  return text;
}

// Every way the two are meant to read `text`, a numeral of Arabic digits
// and separators whose first digit is not 0.
testing::AssertionResult read_alike(const std::string& text, std::size_t digit_count) {
  const reading expected = parsed(text);
  const struct {
    std::string read_text;
    reading expected;
  } cases[] = {
      {text, expected},
      {" \t" + text + "\t ", shifted(shifted(expected))},
      {"+" + text, shifted(expected)},
  };
  for (const auto& c : cases) {
    const reading actual = read(c.read_text);
    if (actual != c.expected) {
      return testing::AssertionFailure() << "'" << c.read_text << "': read_number gives " << actual
                                         << ", the parser " << c.expected;
    }
  }
  // Led by 0 instead, it is what the parser reads less the first digit's
  // worth. At 25 digits the parser finds it too large where read_number,
  // which does not count the zero, need not: see
  // LeadingZerosAreNotCountedTowards10To24.
  if (digit_count < 25) {
    std::string led_by_zero = text;
    led_by_zero[0] = '0';
    reading without_first = expected;
    if (expected.error == numeral_errc::ok) {
      const std::size_t significant = without_first.value.find_first_not_of('0', 1);
      without_first.value =
          significant == std::string::npos ? "0" : without_first.value.substr(significant);
    }
    const reading actual = read(led_by_zero);
    if (actual != without_first) {
      return testing::AssertionFailure()
             << "'" << led_by_zero << "': read_number gives " << actual << ", expected "
             << without_first << " from the parser's reading of '" << text << "'";
    }
  }
  return testing::AssertionSuccess();
}

class digits_source {
 public:
  // `count` digits, the first not 0.
  std::string digits(std::size_t count) {
    std::string d(count, '0');
    d[0] = static_cast<char>('1' + random_() % 9);
    for (std::size_t i = 1; i < count; ++i) {
      d[i] = static_cast<char>('0' + random_() % 10);
    }
    return d;
  }

  std::uint32_t separators(std::size_t digit_count) {
    return static_cast<std::uint32_t>(random_() & ((std::uint64_t{1} << (digit_count - 1)) - 1));
  }

 private:
  std::mt19937_64 random_{2024};  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
};

// The separators of the usual grouping of `digit_count` digits: after each
// digit that has a multiple of three digits after it.
std::uint32_t thousands(std::size_t digit_count) {
  std::uint32_t separators = 0;
  for (std::size_t i = 0; i + 1 < digit_count; ++i) {
    if ((digit_count - 1 - i) % 3 == 0) {
      separators |= std::uint32_t{1} << i;
    }
  }
  return separators;
}

constexpr std::size_t exhausted_digits = 16;
constexpr std::size_t most_digits = 25;

TEST(DigitGroupsTest, EveryPlacementOfSeparatorsUpTo16Digits) {
  digits_source source;
  for (std::size_t n = 1; n <= exhausted_digits; ++n) {
    for (std::uint32_t separators = 0; separators < std::uint32_t{1} << (n - 1); ++separators) {
      ASSERT_TRUE(read_alike(placed(source.digits(n), separators), n));
    }
  }
}

TEST(DigitGroupsTest, PlacementsDrawnUpTo25Digits) {
  digits_source source;
  for (std::size_t n = exhausted_digits + 1; n <= most_digits; ++n) {
    for (int drawn = 0; drawn < 4096; ++drawn) {
      ASSERT_TRUE(read_alike(placed(source.digits(n), source.separators(n)), n));
    }
  }
}

// Random placements are almost never valid beyond a few digits: the two
// that are, none and the usual one, with many digits each.
TEST(DigitGroupsTest, ValidPlacementsWithManyDigitValues) {
  digits_source source;
  for (std::size_t n = 1; n <= most_digits; ++n) {
    std::string power_of_ten(n, '0');
    power_of_ten.front() = '1';
    const std::string extremes[] = {std::string(n, '9'), power_of_ten};
    for (const std::uint32_t separators : {std::uint32_t{0}, thousands(n)}) {
      for (const std::string& digits : extremes) {
        ASSERT_TRUE(read_alike(placed(digits, separators), n));
      }
      for (int drawn = 0; drawn < 256; ++drawn) {
        ASSERT_TRUE(read_alike(placed(source.digits(n), separators), n));
      }
    }
  }
}

// Both readings agreeing is not enough: they agree with what is valid.
TEST(DigitGroupsTest, UsualGroupingIsValidBelow25Digits) {
  for (std::size_t n = 1; n <= most_digits; ++n) {
    const std::string text = placed(std::string(n, '9'), thousands(n));
    const numeral_errc expected = n < 25 ? numeral_errc::ok : numeral_errc::too_large;
    EXPECT_EQ(read(text).error, expected) << text;
    EXPECT_EQ(parsed(text).error, expected) << text;
  }
}

// Zeros before 24 digits leave them below 10^24, however many.
TEST(DigitGroupsTest, LeadingZerosAreNotCountedTowards10To24) {
  const std::string nines(24, '9');
  const std::string grouped = placed(nines, thousands(nines.size()));
  for (const std::string_view zeros : {"0", "000"}) {
    EXPECT_EQ(read(std::string(zeros) + nines), parsed(nines)) << zeros;
    EXPECT_EQ(read(std::string(zeros) + "," + grouped), parsed(grouped)) << zeros;
  }
}

// Separators and blanks next to each other or at the ends, and the zero
// both take: the same reading from both.
TEST(DigitGroupsTest, TextsAroundTheDigits) {
  for (const std::string_view text :
       {"0", " 0\t", "", " ", ",123", "1,", "1,,234", "1 ,234", "1, 234", "1,23 ", "1,23\t4",
        "1 234", "12a", "1,23a", "1.234", "1,234 x"}) {
    EXPECT_EQ(read(text), parsed(text)) << "'" << text << "'";
  }
}

}  // namespace
