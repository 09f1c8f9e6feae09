// parse_numeral_utf8 and parse_number_utf8 read native numerals and Sino
// ones with a native tail from where the strict reading stopped
// (parse/native_forms.h); the reader of every form alone, the strict
// parser first (read_whole), gives every result they give: value, error,
// position, end and suggestion, on every value to 10^5 in every style, the
// tables' texts, and random texts of numeral syllables, counters and
// blanks.
#include "parse/native_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "case_table.h"
#include "korean_numeral.h"
#include "parse/number_reader.h"
#include "parse/read_whole.h"

namespace {

namespace detail = korean_numeral::detail;
namespace kn = korean_numeral;
using detail::number_reader;

std::string suggestion(const kn::number_result& r) {
  std::array<char, kn::max_number_bytes> buffer{};
  const std::to_chars_result s = kn::suggest(buffer.data(), buffer.data() + buffer.size(), r);
  return s.ec == std::errc{} ? std::string(buffer.data(), s.ptr) : std::string("(none)");
}

// How many texts each entry point read by the native forms' shortcut, and
// how many of those by its fast way from the strict reading's stop.
struct tally {
  std::size_t texts = 0;
  std::size_t native_forms = 0;
  std::size_t from_stop = 0;
  std::size_t differ = 0;
};

void expect_same(const std::string& text, tally& t) {
  const char* first = text.data();
  const char* last = first + text.size();
  ++t.texts;
  static_cast<void>(detail::parse_strictly(
      detail::utf8_codes{first, last},
      [&](const kn::parse_result& error, const detail::utf8_codes& codes, bool at_character,
          const detail::strict_parser& parser, const detail::group_state& state) {
        const detail::strict_reading stopped =
            detail::stopped_reading(first, error, codes, at_character, parser, state);
        const detail::native_form native = detail::read_native_form(first, last, stopped);
        t.native_forms += native.read ? 1 : 0;
        // Where the fast way reads a text, read_native_form reads it the same.
        kn::whole_number value;
        if (detail::read_native_from_stop(first, last, error, codes.position, at_character, parser,
                                          state, value)) {
          ++t.from_stop;
          if ((!native.read || native.value != value) && ++t.differ <= 10) {
            ADD_FAILURE() << "read from the stop otherwise: \"" << text << "\"";
          }
        }
        return error;
      }));
  const kn::parse_result numeral = kn::parse_numeral_utf8(text);
  const kn::parse_result numeral_reference =
      detail::numeral_of(detail::read_whole(first, last, number_reader::mode::numeral));
  const kn::number_result number = kn::parse_number_utf8(text);
  const kn::number_result number_reference =
      detail::read_whole(first, last, number_reader::mode::number);
  const bool same = numeral.value == numeral_reference.value &&
                    numeral.error == numeral_reference.error &&
                    numeral.position == numeral_reference.position &&
                    number.value == number_reference.value &&
                    number.error == number_reference.error &&
                    number.position == number_reference.position &&
                    number.ptr == number_reference.ptr &&
                    suggestion(number) == suggestion(number_reference);
  if (!same && ++t.differ <= 10) {
    ADD_FAILURE() << "read otherwise: \"" << text << "\": numeral "
                  << kn::describe(numeral.error) << " at " << numeral.position << " (reference "
                  << kn::describe(numeral_reference.error) << " at "
                  << numeral_reference.position << "), number " << kn::describe(number.error)
                  << " at " << number.position << " (reference "
                  << kn::describe(number_reference.error) << " at "
                  << number_reference.position << ")";
  }
}

// The numeral of `value` in `style`, or none where the style has none.
std::string numeral_of_value(std::uint64_t value, kn::numeral_style style) {
  std::array<char, kn::max_formatted_bytes> buffer{};
  const std::to_chars_result r = kn::format_numeral(buffer.data(), buffer.data() + buffer.size(),
                                                    kn::whole_number{value}, style);
  return r.ec == std::errc{} ? std::string(buffer.data(), r.ptr) : std::string();
}

TEST(native_forms, read_every_value_to_100000_in_every_style_as_the_reader_does) {
  const kn::counter_id gae = kn::find_counter("개");
  const kn::counter_id cheung = kn::find_counter("층");
  tally t;
  for (std::uint64_t value = 0; value <= 100000; ++value) {
    for (const kn::numeral_style style :
         {kn::numeral_style::hangul, kn::numeral_style::spaced, kn::numeral_style::mixed,
          kn::numeral_style::financial, kn::numeral_style::native, kn::numeral_style::ordinal}) {
      const std::string text = numeral_of_value(value, style);
      if (text.empty()) {
        continue;
      }
      expect_same(text, t);
      std::string blanks = " ";
      blanks += text;
      blanks += "\t";
      expect_same(blanks, t);
    }
    for (const kn::counter_id counter : {gae, cheung}) {
      kn::numeral_value number;
      number.whole = kn::whole_number{value};
      number.counter = counter;
      std::array<char, kn::max_number_bytes> buffer{};
      const std::to_chars_result r = kn::format_number(
          buffer.data(), buffer.data() + buffer.size(), number, kn::numeral_style::native);
      if (r.ec == std::errc{}) {
        expect_same(std::string(buffer.data(), r.ptr), t);
      }
    }
    // The tail after a blank, and the hundreds alone before a native word.
    if (value >= 100 && value % 100 != 0) {
      std::string spaced = numeral_of_value(value - value % 100, kn::numeral_style::hangul);
      spaced += " ";
      spaced += numeral_of_value(value % 100, kn::numeral_style::native);
      expect_same(spaced, t);
    }
  }
  EXPECT_EQ(t.differ, 0U);
  EXPECT_GT(t.native_forms, 100000U);
  EXPECT_GT(t.from_stop, 100000U);
}

TEST(native_forms, read_the_tables_texts_as_the_reader_does) {
  tally t;
  for (const char* name : {"read_errors.tsv", "read_forms.tsv"}) {
    const case_table table = read_case_table(name);
    for (const case_row& row : table.rows) {
      expect_same(table.at(row, "text"), t);
    }
  }
  EXPECT_EQ(t.differ, 0U);
  EXPECT_GT(t.texts, 150U);
}

// What random texts are made of: numeral syllables of both systems, the
// words around numbers, counters, blanks, digits, and other characters.
constexpr std::array<std::string_view, 84> pieces = {
    "일", "이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "백", "천", "만", "억",
    "조", "경", "해", "영", "공", "하", "나", "하나", "한", "첫", "둘", "두", "셋", "세",
    "서", "석", "넷", "네", "너", "넉", "다섯", "여섯", "일곱", "여덟", "아홉", "열", "스물", "스무",
    "서른", "마흔", "쉰", "예순", "일흔", "여든", "아흔", "곱", "흔", "른", "섯", "물", "개", "살",
    "층", "번째", "번", "장", "시", "월", "개월", "원", "분", "과", " ", " ", " ", "\t",
    "\u3000", "3", "0", "1,000", "-", "+", ".", "/", "제", "째", "마이너스", "점", "분의", "a",
};

TEST(native_forms, read_random_texts_as_the_reader_does) {
  std::mt19937 random(20261221);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same texts each run
  std::uniform_int_distribution<std::size_t> length(1, 7);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  tally t;
  std::size_t no_sino_start = 0;
  for (std::size_t n = 0; n < 2000000; ++n) {
    std::string text;
    for (std::size_t k = length(random); k > 0; --k) {
      text += pieces[piece(random)];
    }
    expect_same(text, t);
    // The reader tries no Sino numeral where the first character is none
    // of a numeral's, as the strict parser's prefix reads none there.
    const char* first = text.data();
    const char* last = first + text.size();
    if (!detail::starts_numeral_character(first, last)) {
      ++no_sino_start;
      EXPECT_FALSE(detail::read_prefix(first, last)) << text;
    }
  }
  EXPECT_EQ(t.differ, 0U);
  EXPECT_GT(t.native_forms, 10000U);
  EXPECT_GT(no_sino_start, 100000U);
}

// Where the fast way from the stop tells texts apart by the strict state
// and the bytes before the stop: the units and 십, 일 and the other ones
// of Sino and Arabic digits (１ is fullwidth), blanks, native words whole
// and their syllables apart, the forms that stand only before a counter.
constexpr std::array<std::string_view, 38> stop_pieces = {
    "백", "천", "만", "억", "조", "경", "해", "십", "이", "일", "영", "1", "１", "2", " ", "\t",
    "\u3000", "스물", "스무", "열", "셋", "세", "한", "하나", "하", "나", "일곱", "일흔", "곱", "흔",
    "첫", "서", "석", "넷", "다섯", "예순", "개", "째",
};

TEST(native_forms, read_from_the_stop_as_read_native_form_does) {
  std::mt19937 random(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same texts each run
  std::uniform_int_distribution<std::size_t> length(1, 6);
  std::uniform_int_distribution<std::size_t> piece(0, stop_pieces.size() - 1);
  tally t;
  for (std::size_t n = 0; n < 1000000; ++n) {
    std::string text;
    for (std::size_t k = length(random); k > 0; --k) {
      text += stop_pieces[piece(random)];
    }
    expect_same(text, t);
  }
  EXPECT_EQ(t.differ, 0U);
  EXPECT_GT(t.from_stop, 10000U);
}

}  // namespace
