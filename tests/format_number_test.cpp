// format_number and format_number_digits: the table of
// tests/data/numbers.tsv, the values no number has, and max_number_bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "case_table.h"
#include "korean_numeral.h"
#include "u128_reference.h"

namespace {

using korean_numeral::counter_count;
using korean_numeral::counter_id;
using korean_numeral::counter_system;
using korean_numeral::counter_word;
using korean_numeral::format_number;
using korean_numeral::format_number_digits;
using korean_numeral::max_number_bytes;
using korean_numeral::no_counter;
using korean_numeral::number_kind;
using korean_numeral::numeral_limit;
using korean_numeral::numeral_style;
using korean_numeral::numeral_system;
using korean_numeral::numeral_value;
using korean_numeral::ordinal_form;
using korean_numeral::whole_number;

// Tests the writing of whole numbers, decimals and fractions, with their counters and ordinals, as
// Korean text or digits. Table rows pass through small parsers into a numeral_value, and fixed and
// random values are built by helpers; nearly all then go through format_into, which picks the
// spoken or the digits form. Results are compared with table text, with expected errors, or with
// the same value written into another room. Random tests use fixed seeds, so the order of draws
// decides which values they see. This array's length also bounds the style numbers drawn at
// random.
constexpr std::array<numeral_style, 6> styles = {
    numeral_style::hangul, numeral_style::spaced, numeral_style::mixed,
    numeral_style::financial, numeral_style::native, numeral_style::ordinal};

// Takes 1 to 24 ASCII digits and nothing else, so a sign, a space or an empty part gives nullopt.
// Leading zeros count towards the 24 but change no value: "007" gives 7.
std::optional<whole_number> whole_of(std::string_view digits) {
  if (digits.empty() || digits.size() > 24) {
    return std::nullopt;
  }
  // Twenty-four digits reach at most 10^24 - 1, which is below 2^80, so the multiplication cannot
  // overflow u128.
  u128 value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return from_u128(value);
}

// The tables' values: "25", "-5", "3.14", "1/3", "2 1/3".
std::optional<numeral_value> value_of(std::string_view text) {
  numeral_value value;
  // The sign comes off first and applies to the whole value, so the parts below are parsed without
  // one: "-2 1/3" sets negative and goes on as "2 1/3".
  if (text.starts_with('-')) {
    value.negative = true;
    text.remove_prefix(1);
  }
  const std::size_t slash = text.find('/');
  const std::size_t point = text.find('.');
  std::optional<whole_number> whole_part;
  if (slash != std::string_view::npos) {
    value.kind = number_kind::fraction;
    // In "2 1/3" the space is at 1 and the slash at 3, so the numerator is the one character from
    // 2 and the denominator starts at 4. In "1/3" there is no space: the numerator starts at 0 and
    // the whole part is 0.
    const std::size_t space = text.find(' ');
    const std::size_t numerator_start = space == std::string_view::npos ? 0 : space + 1;
    whole_part =
        space == std::string_view::npos ? whole_number(0) : whole_of(text.substr(0, space));
    const auto numerator = whole_of(text.substr(numerator_start, slash - numerator_start));
    const auto denominator = whole_of(text.substr(slash + 1));
    if (!numerator || !denominator) {
      return std::nullopt;
    }
    value.numerator = *numerator;
    value.denominator = *denominator;
  } else if (point != std::string_view::npos) {
    value.kind = number_kind::decimal;
    whole_part = whole_of(text.substr(0, point));
    const std::string_view digits = text.substr(point + 1);
    // The length is checked before the copy because the digits go into an array of fixed size.
    // Their characters are not checked here: whatever follows the point reaches the formatter as
    // it stands.
    if (digits.size() > korean_numeral::max_fraction_digits) {
      return std::nullopt;
    }
    std::copy(digits.begin(), digits.end(), value.fraction);
    value.fraction_digits = static_cast<std::uint8_t>(digits.size());
  } else {
    whole_part = whole_of(text);
  }
  // Catches a bad whole part from any of the three branches; the fraction branch has already
  // returned for its other two parts.
  if (!whole_part) {
    return std::nullopt;
  }
  value.whole = *whole_part;
  return value;
}

// The counter of `word` in the sense that takes `system`.
std::optional<counter_id> counter_of(std::string_view word, std::string_view system) {
  // A row without a counter must have "-" in both columns. A "-" in only one of them matches no
  // counter below and gives nullopt.
  if (word == "-" && system == "-") {
    return no_counter;
  }
  // Any name other than "native" becomes sino here, so the loop also tests the name itself;
  // otherwise a misspelt system would pass as sino. Matching the system as well as the word tells
  // apart counters that share a word.
  const numeral_system wanted = system == "native" ? numeral_system::native : numeral_system::sino;
  // Counter ids start at 1 and counter_count() is itself an id, hence the inclusive bound.
  for (std::size_t id = 1; id <= counter_count(); ++id) {
    const auto counter = static_cast<counter_id>(id);
    if (counter_word(counter) == word && counter_system(counter) == wanted &&
        (system == "native" || system == "sino")) {
      return counter;
    }
  }
  return std::nullopt;
}

// An unknown name gives nullopt and not ordinal_form::none, so that a misspelt row stops the table
// test instead of being tested as a plain number.
std::optional<ordinal_form> ordinal_of(std::string_view name) {
  if (name == "none") {
    return ordinal_form::none;
  }
  if (name == "jjae") {
    return ordinal_form::jjae;
  }
  if (name == "je") {
    return ordinal_form::je;
  }
  return std::nullopt;
}

// format_number in `style`, or format_number_digits where there is none.
std::to_chars_result format_into(std::string& buffer, std::size_t room,
                                 const numeral_value& value,
                                 std::optional<numeral_style> style) {
  // `room` is not checked against the buffer, so callers must pass at most buffer.size(). A
  // smaller room is how the tests ask for a shortage without resizing the string.
  return style ? format_number(buffer.data(), buffer.data() + room, value, *style)
               : format_number_digits(buffer.data(), buffer.data() + room, value);
}

TEST(format_number, writes_the_table) {
  const case_table table = read_case_table("numbers.tsv");
  ASSERT_FALSE(table.rows.empty());
  for (const case_row& row : table.rows) {
    SCOPED_TRACE(table.where(row));
    std::optional<numeral_value> value = value_of(table.at(row, "value"));
    const auto counter = counter_of(table.at(row, "counter"), table.at(row, "counter_system"));
    const auto ordinal = ordinal_of(table.at(row, "ordinal"));
    const std::string& style_name = table.at(row, "style");
    const std::optional<numeral_style> style = style_named(style_name);
    // All the optionals are checked before any is dereferenced. A missing style is accepted only
    // for the name "digits"; a row that fails here ends the test, leaving the later rows unread.
    ASSERT_TRUE(value && counter && ordinal && (style || style_name == "digits"));
    value->counter = *counter;
    value->ordinal = *ordinal;
    const std::string& text = table.at(row, "text");
    // The std::string form is compared only for the spoken styles; digits rows are tested through
    // the buffer form alone.
    if (style) {
      EXPECT_EQ(format_number(*value, *style), text);
    }
    // Exactly the room it needs, and one byte less.
    std::string buffer(text.size(), 'x');
    const auto fits = format_into(buffer, buffer.size(), *value, style);
    EXPECT_EQ(fits.ec, std::errc{});
    EXPECT_EQ(fits.ptr, buffer.data() + buffer.size());
    EXPECT_EQ(buffer, text);
    // A shortage returns the end of the room, one byte before the buffer's end here, unlike a
    // rejected value, which returns the start. The row's text must not be empty, or the
    // subtraction would wrap round.
    const auto short_by_one = format_into(buffer, buffer.size() - 1, *value, style);
    EXPECT_EQ(short_by_one.ec, std::errc::value_too_large);
    EXPECT_EQ(short_by_one.ptr, buffer.data() + buffer.size() - 1);
  }
}

TEST(format_number, writes_a_whole_number_as_format_numeral_does) {
  for (const numeral_style style : styles) {
    // The values stand on both sides of 100, where the native styles change, and go past 10^8. 0
    // is left out because the ordinal style has no word for it and both functions would throw.
    for (const std::uint64_t n : {1, 12, 99, 100, 101, 12310, 100000001}) {
      numeral_value value;
      value.whole = n;
      EXPECT_EQ(format_number(value, style), korean_numeral::format_numeral(n, style));
    }
  }
}

numeral_value whole(std::uint64_t n) {
  numeral_value value;
  value.whole = n;
  return value;
}

// Takes whole_number parts and checks neither, so callers can build what the formatter must
// refuse, such as a denominator of 0 or a part equal to numeral_limit. The whole part keeps its
// default.
numeral_value fraction(whole_number numerator, whole_number denominator) {
  numeral_value value;
  value.kind = number_kind::fraction;
  value.numerator = numerator;
  value.denominator = denominator;
  return value;
}

// The whole part is fixed at 3 so that only the digits can be at fault. Their characters are
// copied unchecked, but they must fit value.fraction.
numeral_value decimal(std::string_view digits) {
  numeral_value value;
  value.kind = number_kind::decimal;
  value.whole = 3;
  std::copy(digits.begin(), digits.end(), value.fraction);
  value.fraction_digits = static_cast<std::uint8_t>(digits.size());
  return value;
}

// Values that no text has, each in every style and in digits.
std::vector<numeral_value> values_of_no_number() {
  std::vector<numeral_value> values;
  numeral_value too_large = whole(0);
  too_large.whole = numeral_limit;
  // push_back stores a copy, so the changes below turn the same variable into a second case, 10^24
  // with a fraction of 5, and leave this one whole.
  values.push_back(too_large);
  too_large.kind = number_kind::decimal;
  too_large.fraction_digits = 1;
  too_large.fraction[0] = '5';
  values.push_back(too_large);
  values.push_back(fraction(numeral_limit, 3));
  values.push_back(fraction(1, numeral_limit));
  values.push_back(fraction(1, 0));
  values.push_back(fraction(0, 0));
  // The first id past the last counter, which catches a bound that is off by one, and an id far
  // from the edge.
  for (const std::size_t id : {counter_count() + 1, std::size_t{0xFFFF}}) {
    numeral_value bad_counter = whole(3);
    bad_counter.counter = static_cast<counter_id>(id);
    values.push_back(bad_counter);
  }
  values.push_back(decimal(""));
  values.push_back(decimal("1a"));
  // The explicit length keeps the zero byte as a second character. Without it the view would stop
  // at that byte and hold "1", which is a valid fraction.
  values.push_back(decimal(std::string_view("1\0", 2)));
  // '/' is the character just below '0', the nearest miss on that side of the digits.
  values.push_back(decimal("/"));
  numeral_value too_many_digits = decimal("");
  // Only the count is wrong here; no digits are copied, as the array has no place for one more.
  // The formatter has to refuse the count before it reads that far.
  too_many_digits.fraction_digits = korean_numeral::max_fraction_digits + 1;
  values.push_back(too_many_digits);
  // Ordinals count whole things from the first.
  for (const ordinal_form ordinal : {ordinal_form::jjae, ordinal_form::je}) {
    // Each of the four values in this loop would be a number without its ordinal, so the refusal
    // can come only from the pairing.
    numeral_value zero = whole(0);
    zero.ordinal = ordinal;
    values.push_back(zero);
    numeral_value negative = whole(3);
    negative.negative = true;
    negative.ordinal = ordinal;
    values.push_back(negative);
    numeral_value ordinal_decimal = decimal("5");
    ordinal_decimal.ordinal = ordinal;
    values.push_back(ordinal_decimal);
    numeral_value ordinal_fraction = fraction(1, 3);
    ordinal_fraction.ordinal = ordinal;
    values.push_back(ordinal_fraction);
  }
  // 번째 is an ordinal already: no 째 after it.
  numeral_value jjae_after_beonjjae = whole(2);
  // Only jjae is tried: with je before it the same counter is allowed, as is_number below also has
  // it.
  jjae_after_beonjjae.ordinal = ordinal_form::jjae;
  jjae_after_beonjjae.counter = korean_numeral::find_counter("번째");
  values.push_back(jjae_after_beonjjae);
  // 과 is a counter only after 제: 이 과 reads as no number with it.
  for (const ordinal_form ordinal : {ordinal_form::none, ordinal_form::jjae}) {
    numeral_value lesson = whole(2);
    lesson.ordinal = ordinal;
    lesson.counter = korean_numeral::find_counter("과");
    values.push_back(lesson);
  }
  numeral_value no_such_kind = whole(3);
  // The kinds are 0 to 2, so 3 is the first value past them; the same holds for the ordinal forms
  // below.
  no_such_kind.kind = static_cast<number_kind>(3);
  values.push_back(no_such_kind);
  numeral_value no_such_ordinal = whole(3);
  no_such_ordinal.ordinal = static_cast<ordinal_form>(3);
  values.push_back(no_such_ordinal);
  return values;
}

// Nothing is written for an error.
void expect_untouched(const std::string& buffer) {
  EXPECT_EQ(buffer, std::string(buffer.size(), 'x'));
}

TEST(format_number, rejects_values_that_no_number_has) {
  const std::vector<numeral_value> values = values_of_no_number();
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE("value " + std::to_string(i));
    // The room holds the longest number, so a shortage cannot be what fails. All the styles and
    // the digits form share the buffer, and one look at the end shows whether any of them wrote to
    // it.
    std::string buffer(max_number_bytes, 'x');
    for (const numeral_style style : styles) {
      const auto result = format_into(buffer, buffer.size(), values[i], style);
      EXPECT_EQ(result.ec, std::errc::argument_out_of_domain);
      EXPECT_EQ(result.ptr, buffer.data());
      EXPECT_THROW(static_cast<void>(format_number(values[i], style)), std::out_of_range);
    }
    // These values are wrong in themselves and not for a style, so the digits form has to refuse
    // them with the same error.
    const auto digits = format_into(buffer, buffer.size(), values[i], std::nullopt);
    EXPECT_EQ(digits.ec, std::errc::argument_out_of_domain);
    EXPECT_EQ(digits.ptr, buffer.data());
    expect_untouched(buffer);
  }
}

// Both values are numbers in the other styles. Only the ordinal style refuses them, because with
// neither counter nor ordinal form it has to make an ordinal word of the number itself.
TEST(format_number, has_no_ordinal_word_for_zero_or_below) {
  numeral_value negative = whole(5);
  negative.negative = true;
  for (const numeral_value& value : {whole(0), negative}) {
    std::string buffer(max_number_bytes, 'x');
    const auto result = format_into(buffer, buffer.size(), value, numeral_style::ordinal);
    EXPECT_EQ(result.ec, std::errc::argument_out_of_domain);
    expect_untouched(buffer);
    EXPECT_THROW(static_cast<void>(format_number(value, numeral_style::ordinal)),
                 std::out_of_range);
  }
}

TEST(format_number, rejects_a_style_it_does_not_have) {
  // 6 is the first number past the six styles. A bad style has its own error, invalid_argument,
  // and its own exception, to keep it apart from a bad value.
  for (const int raw : {6, 7, 255}) {
    const auto style = static_cast<numeral_style>(raw);
    std::string buffer(max_number_bytes, 'x');
    const auto result = format_into(buffer, buffer.size(), whole(3), style);
    EXPECT_EQ(result.ec, std::errc::invalid_argument);
    EXPECT_EQ(result.ptr, buffer.data());
    expect_untouched(buffer);
    EXPECT_THROW(static_cast<void>(format_number(whole(3), style)), std::invalid_argument);
  }
}

TEST(format_number, writes_nothing_into_no_room) {
  char c = 'x';
  for (const numeral_style style : styles) {
    const auto result = format_number(&c, &c, whole(1), style);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, &c);
  }
  // Two null pointers are an empty room like any other: the result is a shortage, not a crash.
  EXPECT_EQ(format_number_digits(nullptr, nullptr, whole(5)).ec, std::errc::value_too_large);
}

// The longest counter word.
counter_id longest_counter() {
  // Starts from id 1, so there must be at least one counter. Lengths are in UTF-8 bytes, as
  // max_number_bytes is, and the first of equally long words is kept.
  counter_id longest = 1;
  for (std::size_t id = 1; id <= counter_count(); ++id) {
    if (counter_word(static_cast<counter_id>(id)).size() > counter_word(longest).size()) {
      longest = static_cast<counter_id>(id);
    }
  }
  return longest;
}

// The longest number: a negative mixed number whose three numbers are the
// longest numeral, 10^24 - 1, in the spaced style, the longest of the Sino
// styles, the only ones fractions are written in, with the longest
// counter.
TEST(format_number, max_number_bytes_is_the_longest_number) {
  // numeral_limit is itself out of range, so the largest numeral is one below it; the subtraction
  // is done in u128.
  const whole_number largest = from_u128(to_u128(numeral_limit) - 1);
  numeral_value longest = fraction(largest, largest);
  longest.whole = largest;
  longest.negative = true;
  longest.counter = longest_counter();
  const std::string text = format_number(longest, numeral_style::spaced);
  // Equality tests the constant both ways: too small and callers' buffers would fall short, too
  // large and it would not be the longest number. A longer counter word changes it.
  EXPECT_EQ(text.size(), max_number_bytes) << text;
  std::size_t longest_numeral = 0;
  for (const numeral_style style : styles) {
    longest_numeral =
        std::max(longest_numeral, korean_numeral::format_numeral(largest, style).size());
  }
  // The maximum over all six styles has to meet the constant exactly, so a change that makes any
  // style longer shows here.
  EXPECT_EQ(longest_numeral, korean_numeral::max_formatted_bytes);
}

// Values with 1 to 24 digits equally often, each digit zero half the time.
u128 random_value(std::mt19937_64& random) {
  const auto length = static_cast<int>(random() % 24) + 1;
  u128 value = 0;
  for (int i = 0; i < length; ++i) {
    const std::uint64_t r = random();
    // The first digit is 1 to 9, so the number has exactly `length` digits and is never 0. After
    // it, the low bit of r decides whether the digit is zero and the remaining bits choose it: r =
    // 15 gives 1 + 7 % 9 = 8, and r = 14 gives 0.
    value = value * 10 + (i == 0 || r % 2 == 1 ? 1 + r / 2 % 9 : 0);
  }
  return value;
}

// A number of any kind and form, whose parts may be 0.
numeral_value random_number(std::mt19937_64& random) {
  numeral_value value;
  value.kind = static_cast<number_kind>(random() % 3);
  value.negative = random() % 4 == 0;
  value.ordinal = static_cast<ordinal_form>(random() % 3);
  // The remainder runs from 0 to counter_count(), so the last id can be drawn, and 0 as well,
  // which is no counter's id.
  value.counter = static_cast<counter_id>(random() % (counter_count() + 1));
  // random_value never gives 0, so a zero whole part is drawn separately, about one time in eight.
  // The denominator must stay above 0, because is_number does not look at it.
  value.whole = from_u128(random() % 8 == 0 ? 0 : random_value(random));
  value.numerator = from_u128(random_value(random));
  value.denominator = from_u128(random_value(random));
  // At least one digit, since a decimal without any is refused. The whole array is filled below,
  // whatever the count.
  value.fraction_digits =
      static_cast<std::uint8_t>(1 + random() % korean_numeral::max_fraction_digits);
  std::generate(std::begin(value.fraction), std::end(value.fraction),
                [&] { return static_cast<char>('0' + random() % 10); });
  return value;
}

// Whether `value` is a number, by the rules format_number states.
bool is_number(const numeral_value& value) {
  // Judges only how kind, sign, counter and ordinal go together. Limits, counter ids and digits
  // are taken to be in range, as random_number makes them.
  if (korean_numeral::counter_after_je(value.counter) && value.ordinal != ordinal_form::je) {
    return false;
  }
  // Without an ordinal anything left is a number. With one, it must be whole, positive and not 0,
  // and 번째 may follow only je: 2 with 번째 and jjae is refused, with je it is accepted.
  return value.ordinal == ordinal_form::none ||
         (value.kind == number_kind::whole && !value.negative && value.whole != 0 &&
          (value.ordinal == ordinal_form::je || counter_word(value.counter) != "번째"));
}

TEST(format_number, fits_max_number_bytes) {
  std::mt19937_64 random(475);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  // The buffer has exactly max_number_bytes, so a longer text would come back as value_too_large,
  // which neither expected outcome accepts.
  std::string buffer(max_number_bytes, '\0');
  int failures = 0;
  for (int i = 0; i < 1'000'000 && failures < 10; ++i) {
    const numeral_value value = random_number(random);
    const auto style = static_cast<numeral_style>(random() % styles.size());
    // The ordinal style makes an ordinal word only of a bare whole number. With a counter, an
    // ordinal form or another kind, 0 and negative values are judged by is_number alone.
    const bool ordinal_word = style == numeral_style::ordinal &&
                              value.kind == number_kind::whole && value.counter == no_counter &&
                              value.ordinal == ordinal_form::none;
    const bool expected =
        is_number(value) && !(ordinal_word && (value.negative || value.whole == 0));
    const auto spoken = format_into(buffer, buffer.size(), value, style);
    const auto digits = format_into(buffer, buffer.size(), value, std::nullopt);
    // The digits form is checked only where success is expected. Where the ordinal style refuses
    // -5, for example, the digits form can still write it, so its result proves nothing there.
    const bool as_expected = expected ? spoken.ec == std::errc{} && digits.ec == std::errc{}
                                      : spoken.ec == std::errc::argument_out_of_domain;
    if (!as_expected) {
      ++failures;
      ADD_FAILURE() << "value " << i << " in style " << static_cast<int>(style) << ": "
                    << std::make_error_code(spoken.ec).message();
    }
  }
}

// The same text whatever the room: one that takes any number in place, one
// of exactly the text's length, which takes it only aside, and the
// std::string form.
TEST(format_number, writes_the_same_in_any_room_that_fits) {
  std::mt19937_64 random(491);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::string ample(2 * max_number_bytes, '\0');
  int failures = 0;
  for (int i = 0; i < 1'000'000 && failures < 10; ++i) {
    numeral_value value = random_number(random);
    // Whole numbers below 100 half the time, with a counter or none.
    if (i % 2 == 0) {
      value.kind = number_kind::whole;
      value.whole = random() % 100;
    }
    const auto style = static_cast<numeral_style>(random() % styles.size());
    const auto in_place = format_into(ample, ample.size(), value, style);
    // Values that are no number are skipped here; fits_max_number_bytes checks that they are
    // refused.
    if (in_place.ec != std::errc{}) {
      continue;
    }
    const std::string text = ample.substr(0, static_cast<std::size_t>(in_place.ptr - ample.data()));
    std::string exact(text.size(), 'x');
    const auto aside = format_into(exact, exact.size(), value, style);
    // The exact room has to succeed, its bytes have to match, and so does the std::string form;
    // any one of them differing counts as a failure.
    if (aside.ec != std::errc{} || exact != text || format_number(value, style) != text) {
      ++failures;
      ADD_FAILURE() << "value " << i << " in style " << static_cast<int>(style) << ": " << text
                    << " in place, " << exact << " aside";
    }
  }
}

// A whole number below 100 before a counter is written from tables where
// the room takes their two 16-byte copies, and by the general path where
// it does not: a room of exactly the text's length, which no such text
// reaches. The two agree on every value, counter and style, and so do
// their errors (a counter of 제 alone, a style out of range).
TEST(format_number, writes_the_same_below_100_before_every_counter_in_any_room) {
  int failures = 0;
  for (counter_id counter = 1; counter <= counter_count() && failures < 10; ++counter) {
    // The bound is inclusive on purpose: the last round uses style 6, which does not exist, to
    // compare the errors of the two paths.
    for (unsigned style = 0; style <= styles.size(); ++style) {
      for (std::uint64_t n = 0; n < 100; ++n) {
        numeral_value value;
        value.whole = n;
        value.counter = counter;
        std::string ample(max_number_bytes, '\0');
        const auto in_place = format_number(ample.data(), ample.data() + ample.size(), value,
                                            static_cast<numeral_style>(style));
        // After an error the text is empty, so the second call gets no room at all. It must still
        // report the same error as the first, which means a bad value or style takes precedence
        // over a shortage.
        const std::string text =
            in_place.ec == std::errc{}
                ? ample.substr(0, static_cast<std::size_t>(in_place.ptr - ample.data()))
                : "";
        std::string exact(text.size(), 'x');
        const auto aside = format_number(exact.data(), exact.data() + exact.size(), value,
                                         static_cast<numeral_style>(style));
        // On success the bytes and the std::string form are compared as well; on failure only the
        // error codes are, since there is no text.
        const bool same = in_place.ec == std::errc{}
                              ? aside.ec == std::errc{} && exact == text &&
                                    format_number(value, static_cast<numeral_style>(style)) == text
                              : aside.ec == in_place.ec;
        if (!same) {
          ++failures;
          ADD_FAILURE() << n << " " << counter_word(counter) << " in style " << style << ": "
                        << text << " in place, " << exact << " aside";
        }
      }
    }
  }
}

}  // namespace
