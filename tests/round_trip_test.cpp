// What the formatter writes, the reader reads back: every value in every
// style, with a native counter, a Sino counter and 번째; decimals digit for
// digit with both signs; the formatter's tables; and suggest()'s forms.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "case_table.h"
#include "korean_numeral.h"
#include "number_cases.h"

namespace {

using korean_numeral::format_number;
using korean_numeral::numeral_style;
using korean_numeral::numeral_value;
using korean_numeral::parse_number_utf8;
using korean_numeral::whole_number;

constexpr std::array<numeral_style, 6> all_styles = {
    numeral_style::hangul, numeral_style::spaced, numeral_style::mixed,
    numeral_style::financial, numeral_style::native, numeral_style::ordinal};

// The value read, without where its counter stood.
numeral_value read_back(const std::string& text) {
  const korean_numeral::number_result r = parse_number_utf8(text);
  numeral_value v = r.value;
  v.counter_offset = 0;
  v.counter_length = 0;
  if (!r) {
    v.whole = whole_number::from_halves(~0ULL, ~0ULL);  // never a value
  }
  return v;
}

std::string spoken(const numeral_value& v, numeral_style style) {
  std::string text(korean_numeral::max_number_bytes, '\0');
  const auto [end, ec] = format_number(text.data(), text.data() + text.size(), v, style);
  if (ec != std::errc{}) {
    return "(error)";
  }
  text.resize(static_cast<std::size_t>(end - text.data()));
  return text;
}

std::string digits(const numeral_value& v) {
  std::string text(korean_numeral::max_number_bytes, '\0');
  const auto [end, ec] =
      korean_numeral::format_number_digits(text.data(), text.data() + text.size(), v);
  text.resize(ec == std::errc{} ? static_cast<std::size_t>(end - text.data()) : 0);
  return text;
}

// A value with the counter of `word` (in the sense of `system`, where the
// word has two).
numeral_value counted(whole_number value, std::string_view word) {
  numeral_value v;
  v.whole = value;
  v.counter = korean_numeral::find_counter(word);
  return v;
}

// A value, in every style, alone and with 개 (native), 원 (Sino) and 번째:
// its text reads back as the same number. The ordinal style of a bare
// number is 째's, and 0 has none.
void expect_round_trips(whole_number value) {
  for (const numeral_style style : all_styles) {
    for (const std::string_view word : {std::string_view(), std::string_view("개"),
                                        std::string_view("원"), std::string_view("번째")}) {
      numeral_value v = counted(value, word);
      if (style == numeral_style::ordinal && word.empty()) {
        if (value == whole_number{}) {
          continue;
        }
        v.ordinal = korean_numeral::ordinal_form::jjae;
      }
      const std::string text = spoken(v, style);
      ASSERT_EQ(read_back(text), v) << text << " (style " << static_cast<int>(style) << ")";
    }
  }
  const numeral_value plain = counted(value, "개");
  ASSERT_EQ(read_back(digits(plain)), plain) << digits(plain);
}

TEST(round_trip, every_value_to_100000_in_every_style_and_with_counters) {
  for (std::uint64_t n = 0; n <= 100'000; ++n) {
    expect_round_trips(whole_number{n});
  }
}

TEST(round_trip, a_million_random_values_below_10_to_the_24) {
  std::mt19937_64 random(1024);
  for (int n = 0; n < 1'000'000; ++n) {
    // Below 10^24: a high half below 54210, or at 54210 a low half below
    // numeral_limit's.
    whole_number value = whole_number::from_halves(random() % 54211, random());
    if (value >= korean_numeral::numeral_limit) {
      value = whole_number::from_halves(value.high() % 54210, value.low());
    }
    const numeral_value v = counted(value, n % 2 == 0 ? "원" : "개");
    const numeral_style style = all_styles[static_cast<std::size_t>(n) % 5];
    const std::string text = spoken(v, style);
    ASSERT_EQ(read_back(text), v) << text;
  }
}

TEST(round_trip, decimals_keep_every_digit_and_their_sign) {
  std::mt19937_64 random(30);
  for (int n = 0; n < 100'000; ++n) {
    numeral_value v;
    v.kind = korean_numeral::number_kind::decimal;
    v.negative = n % 2 == 0;
    v.whole = random() % 1'000'000'000;
    v.fraction_digits = static_cast<std::uint8_t>(1 + random() % 30);
    for (std::size_t i = 0; i < v.fraction_digits; ++i) {
      v.fraction[i] = static_cast<char>('0' + random() % 10);
    }
    for (const numeral_style style : {numeral_style::hangul, numeral_style::spaced}) {
      const std::string text = spoken(v, style);
      ASSERT_EQ(read_back(text), v) << text;
    }
    ASSERT_EQ(read_back(digits(v)), v) << digits(v);
  }
}

TEST(round_trip, fractions_and_mixed_numbers) {
  std::mt19937_64 random(3);
  for (int n = 0; n < 100'000; ++n) {
    numeral_value v;
    v.kind = korean_numeral::number_kind::fraction;
    v.negative = n % 3 == 0;
    v.whole = n % 2 == 0 ? whole_number{} : whole_number{random() % 100000};
    v.numerator = random() % 1000;
    v.denominator = 1 + random() % 100000;
    const std::string text = spoken(v, numeral_style::hangul);
    ASSERT_EQ(read_back(text), v) << text;
    ASSERT_EQ(read_back(digits(v)), v) << digits(v);
  }
}

// Every row of the formatter's table reads back as its value.
TEST(round_trip, the_formatters_table_reads_back) {
  const case_table table = read_case_table("numbers.tsv");
  std::size_t read = 0;
  for (const case_row& row : table.rows) {
    const std::string& counter = table.at(row, "counter");
    const std::string& system = table.at(row, "counter_system");
    std::string written = table.at(row, "value");
    if (table.at(row, "ordinal") == "je") {
      written = "제" + written;
    }
    if (counter != "-") {
      written += counter;
    }
    // The ordinal style writes a bare whole number as its word in 째.
    const bool jjae = table.at(row, "ordinal") == "jjae" ||
                      (table.at(row, "style") == "ordinal" && counter == "-" &&
                       written.find_first_of("./-") == std::string::npos);
    if (jjae) {
      written += "째";
    }
    const numeral_value expected =
        number_cases::written_value(written, system == "-" ? "" : system);
    EXPECT_EQ(read_back(table.at(row, "text")), expected)
        << table.where(row) << ": " << table.at(row, "text");
    ++read;
  }
  EXPECT_GT(read, 100U);
}

TEST(suggest, gives_the_form_to_write_for_each_error_that_has_one) {
  for (const auto& row : number_cases::read_table("read_errors.tsv")) {
    const korean_numeral::number_result r = parse_number_utf8(row[0]);
    std::string text(korean_numeral::max_number_bytes, '\0');
    const auto [end, ec] = korean_numeral::suggest(text.data(), text.data() + text.size(), r);
    if (row[3].empty()) {
      EXPECT_EQ(ec, std::errc::invalid_argument) << row[0];
      continue;
    }
    ASSERT_EQ(ec, std::errc{}) << row[0];
    text.resize(static_cast<std::size_t>(end - text.data()));
    EXPECT_EQ(text, row[3]) << row[0];
    // And the form suggested is a number of that value.
    EXPECT_TRUE(parse_number_utf8(text)) << text;
  }
}

}  // namespace
