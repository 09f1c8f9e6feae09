// Numbers in every form through the public header: the shared tables of
// forms and errors, the prefix reader, and the properties that tie the
// reader to the strict parser.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "korean_numeral.h"
#include "number_cases.h"

namespace {

using korean_numeral::counter_word;
using korean_numeral::numeral_errc;
using korean_numeral::numeral_value;
using korean_numeral::parse_number_prefix;
using korean_numeral::parse_number_utf8;
using korean_numeral::parse_numeral_utf8;
using korean_numeral::whole_number;

// Checks the number readers against tables, whose rows number_cases turns into expected values,
// and against each other on random texts from fixed seeds: a prefix read again, and a numeral the
// strict parser reads, must give the same value. shown spells out a value for the failure
// messages, and without_place drops the counter's place before values are compared. A fraction
// without a whole part shows as 0 1/2.
std::string shown(const numeral_value& v) {
  std::ostringstream out;
  out << (v.negative ? "-" : "") << v.whole;
  if (v.kind == korean_numeral::number_kind::decimal) {
    out << "." << v.fraction_view();
  }
  if (v.kind == korean_numeral::number_kind::fraction) {
    out << " " << v.numerator << "/" << v.denominator;
  }
  out << " counter " << v.counter << " '" << counter_word(v.counter) << "' ordinal "
      << static_cast<int>(v.ordinal);
  return out.str();
}

// The value without where its counter stood, which the tables do not say.
numeral_value without_place(numeral_value v) {
  // written_value leaves the place at its default, so a place set by a reader would make equal
  // numbers differ. v is a copy; the caller's place can still be checked.
  v.counter_offset = 0;
  v.counter_length = 0;
  return v;
}

TEST(parse_number, reads_every_form_of_the_table) {
  const auto rows = number_cases::read_table("read_forms.tsv");
  ASSERT_GT(rows.size(), 100U);
  for (const auto& row : rows) {
    ASSERT_GE(row.size(), 2U);
    const std::string& text = row[0];
    const numeral_value expected =
        number_cases::written_value(row[1], row.size() > 2 ? row[2] : "");
    const korean_numeral::number_result r = parse_number_utf8(text);
    ASSERT_TRUE(r) << text << ": " << korean_numeral::describe(r.error) << " at " << r.position;
    EXPECT_EQ(without_place(r.value), expected)
        << text << ": " << shown(r.value) << ", not " << shown(expected);
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    // The counter's place is its word in the text (a month's name holds
    // its 월).
    if (r.value.counter != korean_numeral::no_counter) {
      // Offset and length count bytes: in 2024년 the counter is at 4 with length 3.
      const std::string_view span =
          std::string_view(text).substr(r.value.counter_offset, r.value.counter_length);
      EXPECT_TRUE(span.ends_with(counter_word(r.value.counter))) << text << ": '" << span << "'";
    } else {
      EXPECT_EQ(r.value.counter_length, 0U) << text;
    }
  }
}

TEST(parse_number, says_why_each_text_of_the_table_is_no_number) {
  const auto rows = number_cases::read_table("read_errors.tsv");
  ASSERT_GT(rows.size(), 20U);
  for (const auto& row : rows) {
    ASSERT_GE(row.size(), 3U);
    const std::string& text = row[0];
    const korean_numeral::number_result r = parse_number_utf8(text);
    EXPECT_FALSE(r) << text;
    // Comparing the phrases makes a failure print words, and relies on each error having a phrase
    // of its own.
    EXPECT_EQ(korean_numeral::describe(r.error),
              korean_numeral::describe(number_cases::error_named(row[1])))
        << text;
    EXPECT_EQ(r.position, std::stoul(row[2])) << text;
  }
}

// The whole numbers among the forms read as numerals too, and the rest
// do not.
TEST(parse_numeral, reads_the_bare_whole_numbers_among_the_forms) {
  for (const auto& row : number_cases::read_table("read_forms.tsv")) {
    const numeral_value v = number_cases::written_value(row[1], row.size() > 2 ? row[2] : "");
    // written_value knows only the minus, so a plus leaves no mark in v and has to be looked for
    // in the text itself.
    const bool bare = v.counter == korean_numeral::no_counter &&
                      v.ordinal == korean_numeral::ordinal_form::none && !v.negative &&
                      v.kind == korean_numeral::number_kind::whole && row[0][0] != '+' &&
                      !row[0].starts_with("플러스");
    const korean_numeral::parse_result r = parse_numeral_utf8(row[0]);
    // This holds both ways: a bare whole number must be read, and a form with a sign, counter,
    // ordinal, point or fraction must be refused.
    EXPECT_EQ(static_cast<bool>(r), bare) << row[0];
    if (bare && r) {
      EXPECT_EQ(r.value, v.whole) << row[0];
    }
  }
}

struct prefix_case {
  std::string_view text;
  std::string_view number;
};

TEST(parse_number_prefix, ends_before_words_that_are_no_part_of_the_number) {
  // The reader has to go back where a later character starts something else: in 삼십 사십 the 사 could
  // make 34, but the 십 after it shows a new numeral, so the number ends at 삼십, without the blank.
  const prefix_case cases[] = {
      {"세 개를 샀다", "세 개"},     {"2024년에", "2024년"},       {"3개씩", "3개"},
      {"스무 고객님", "스무"},       {"열두 권의 책", "열두 권"},  {"삼십 사십", "삼십"},
      {"첫 번째 방문", "첫 번째"},   {"15만 원이다", "15만 원"},   {"마이너스 오 도", "마이너스 오 도"},
      {"삼 점 일사는", "삼 점 일사"}, {"1/2이", "1/2"},            {"제3조에", "제3조"},
      {"스물다섯, 스물여섯", "스물다섯"},
  };
  for (const prefix_case& c : cases) {
    const korean_numeral::number_result r =
        parse_number_prefix(c.text.data(), c.text.data() + c.text.size());
    ASSERT_TRUE(r) << c.text << ": " << korean_numeral::describe(r.error);
    EXPECT_EQ(std::string_view(c.text.data(), static_cast<std::size_t>(r.ptr - c.text.data())),
              c.number);
  }
}

// Random texts of the pieces numbers are made of: whatever the reader
// makes of them, a number it reads whole it reads as its own prefix, the
// prefix never ends inside a counter word or after a blank, and a text the
// strict parser reads has that value, no counter, and no other reading.
std::string random_text(std::mt19937_64& random) {
  static const std::vector<std::string_view> pieces = {
      "일", "이", "삼", "십", "백", "천", "만", "억", "영", "하나", "둘", "세", "네", "스물",
      "스무", "열", "다섯", "첫", "째", "번째", "개", "살", "원", "분", "분의", "점", "과", "와",
      "제", "마이너스", "-", "1", "2", "0", ".", "/", ",", " ", " ", "월", "유월", "조", "를"};
  std::uniform_int_distribution<std::size_t> count(1, 6);
  // The upper bound is itself drawn, hence the minus one. The blank is listed twice and so comes
  // up twice as often as another piece.
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::string text;
  for (std::size_t n = count(random); n > 0; --n) {
    text += pieces[piece(random)];
  }
  return text;
}

TEST(parse_number, agrees_with_its_prefix_and_with_the_strict_parser) {
  std::mt19937_64 random(24);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::size_t numbers = 0;
  for (int n = 0; n < 200'000; ++n) {
    const std::string text = random_text(random);
    const korean_numeral::number_result whole = parse_number_utf8(text);
    const korean_numeral::number_result prefix =
        parse_number_prefix(text.data(), text.data() + text.size());
    ASSERT_TRUE(whole || whole.position >= 1) << text;
    if (prefix) {
      // Checked first because ptr[-1] below needs at least one byte before it.
      ASSERT_GT(prefix.ptr, text.data()) << text;
      ASSERT_NE(prefix.ptr[-1], ' ') << text;
      const std::string_view read(text.data(), static_cast<std::size_t>(prefix.ptr - text.data()));
      // Reading the prefix alone shows that its value did not depend on the text after it.
      const korean_numeral::number_result again = parse_number_utf8(read);
      // 스무 before a noun is 20, but alone it is no number.
      if (!again && again.error == numeral_errc::needs_counter) {
        // The checks below are skipped for this text too, not just those of the second reading.
        continue;
      }
      ASSERT_TRUE(again) << text << " -> " << read;
      ASSERT_EQ(without_place(again.value), without_place(prefix.value)) << text;
    }
    // A leading blank is excepted: reading the whole text then promises no prefix.
    if (whole && text.front() != ' ') {
      ++numbers;
      ASSERT_TRUE(prefix) << text;
    }
    const korean_numeral::parse_result numeral = parse_numeral_utf8(text);
    // One way only: parse_number_utf8 also takes signs, counters and fractions that the strict
    // parser refuses.
    if (numeral) {
      ASSERT_TRUE(whole) << text;
      ASSERT_EQ(whole.value.whole, numeral.value) << text;
    }
  }
  // Guards against random texts that are hardly ever numbers, which would leave the checks above
  // with little to compare.
  EXPECT_GT(numbers, 5'000U);
}

// counter_after_je says of each counter what the reader does with it: such
// a counter follows 제일 and no bare numeral.
TEST(parse_number, reads_the_counters_after_je_as_counter_after_je_says) {
  for (std::size_t i = 1; i <= korean_numeral::counter_count(); ++i) {
    const auto id = static_cast<korean_numeral::counter_id>(i);
    const std::string word(counter_word(id));
    SCOPED_TRACE(word);
    // The 2 is written in the counter's own system, 두 or 이, so a refusal cannot come from the
    // wrong kind of numeral. After 제 it is the Sino 이 for every counter.
    const bool native = korean_numeral::counter_system(id) == korean_numeral::numeral_system::native;
    std::string bare = native ? "두 " : "이 ";
    bare += word;
    std::string after_je = "제이 ";
    after_je += word;
    const auto read_bare = parse_number_utf8(bare);
    // Words are compared, not ids, since two senses of one word have ids of their own.
    const bool bare_counts = read_bare && counter_word(read_bare.value.counter) == word;
    if (korean_numeral::counter_after_je(id)) {
      EXPECT_FALSE(bare_counts) << bare;
      const auto read = parse_number_utf8(after_je);
      EXPECT_TRUE(read && counter_word(read.value.counter) == word) << after_je;
    } else if (word != "번째") {
      EXPECT_TRUE(bare_counts) << bare;
    }
  }
  EXPECT_FALSE(korean_numeral::counter_after_je(korean_numeral::no_counter));
  EXPECT_FALSE(korean_numeral::counter_after_je(
      static_cast<korean_numeral::counter_id>(korean_numeral::counter_count() + 1)));
}

TEST(parse_number, keeps_every_fraction_digit_as_read) {
  std::mt19937_64 random(30);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  for (int n = 0; n < 20'000; ++n) {
    std::string digits;
    // From 1 to max_fraction_digits digits, any of which may be 0, so zeros at either end must
    // survive.
    const std::size_t length = 1 + random() % korean_numeral::max_fraction_digits;
    for (std::size_t i = 0; i < length; ++i) {
      digits += static_cast<char>('0' + random() % 10);
    }
    std::string text = n % 2 == 0 ? "-" : "";
    text += std::to_string(random() % 100000);
    text += '.';
    text += digits;
    const korean_numeral::number_result r = parse_number_utf8(text);
    ASSERT_TRUE(r) << text;
    EXPECT_EQ(r.value.fraction_view(), digits) << text;
    // The sign must be kept even when the part before the point is 0, as in -0.5.
    EXPECT_EQ(r.value.negative, n % 2 == 0) << text;
  }
  // Becomes 0. and one digit more than allowed: were the limit 10, this would be 13 characters,
  // failing at the 13th, the eleventh digit.
  std::string too_many(korean_numeral::max_fraction_digits + 3, '5');
  too_many[0] = '0';
  too_many[1] = '.';
  EXPECT_EQ(parse_number_utf8(too_many).error, numeral_errc::too_many_digits);
  EXPECT_EQ(parse_number_utf8(too_many).position, korean_numeral::max_fraction_digits + 3);
}

TEST(parse_number, scales_a_decimal_by_the_large_unit_after_it) {
  // 해 is 10^20, so 9999.9999 of it is 99999999 x 10^16, a whole number with no fraction left.
  EXPECT_EQ(parse_number_utf8("9999.9999해").value.whole,
            number_cases::decimal("999999990000000000000000"));
  EXPECT_EQ(parse_number_utf8("1.5해").value.whole, number_cases::decimal("150000000000000000000"));
  // 12345.6 x 10^20 is about 1.23 x 10^24, above the largest value, 10^24 - 1.
  EXPECT_EQ(parse_number_utf8("12345.6해").error, numeral_errc::too_large);
  const korean_numeral::number_result rest = parse_number_utf8("1.000000001만");
  // 만 moves the point four places: of the nine digits 000000001 the first four join the whole
  // part, giving 10000, and 00001 stays.
  EXPECT_EQ(rest.value.whole, whole_number{10000});
  EXPECT_EQ(rest.value.fraction_view(), "00001");
}

}  // namespace
