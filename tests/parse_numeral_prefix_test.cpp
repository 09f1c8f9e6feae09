// The prefix reader through the public header: where a numeral at the start
// of a text ends, and that a whole text it reads to the end is exactly one
// that parse_numeral_utf8 accepts, with the same value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "korean_numeral.h"

namespace {

using korean_numeral::numeral_errc;
using korean_numeral::parse_numeral_prefix;
using korean_numeral::parse_numeral_utf8;
using korean_numeral::prefix_result;
using korean_numeral::whole_number;

prefix_result prefix_of(std::string_view text) {
  return parse_numeral_prefix(text.data(), text.data() + text.size());
}

struct prefix_case {
  std::string_view text;
  std::string_view numeral;  // the prefix read
  std::uint64_t value;
};

class prefixes : public testing::TestWithParam<prefix_case> {};

TEST_P(prefixes, end_where_the_numeral_ends) {
  const prefix_case& c = GetParam();
  const prefix_result r = prefix_of(c.text);
  ASSERT_TRUE(r) << c.text << ": " << korean_numeral::describe(r.error);
  EXPECT_EQ(std::string_view(c.text.data(), static_cast<std::size_t>(r.ptr - c.text.data())),
            c.numeral);
  EXPECT_EQ(r.value, whole_number{c.value}) << c.text;
  EXPECT_EQ(r.position, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    parse_numeral_prefix, prefixes,
    testing::Values(
        // Adjacent numerals: a misplaced numeral character in a later word
        // starts the next numeral.
        prefix_case{"삼십 사십", "삼십", 30}, prefix_case{"삼십  사십", "삼십", 30},
        prefix_case{"만 이천 만", "만 이천", 12000},
        // Another character ends the numeral just before it.
        prefix_case{"만원", "만", 10000}, prefix_case{"만 이천원", "만 이천", 12000},
        prefix_case{"15만 원", "15만", 150000}, prefix_case{"삼천오백원", "삼천오백", 3500},
        prefix_case{"12개", "12", 12}, prefix_case{"십이.", "십이", 12},
        // It reads characters, not words: finding numbers in running text
        // needs more than the numeral.
        prefix_case{"사과", "사", 4},
        // Within the first word, the last place a numeral could end.
        prefix_case{"천천", "천", 1000}, prefix_case{"일이삼", "일", 1},
        prefix_case{"만억", "만", 10000}, prefix_case{"1,2", "1", 1},
        prefix_case{"1,234,5", "1,234", 1234}, prefix_case{"하나만", "하나", 1},
        prefix_case{"영영", "영", 0},
        // The whole text, its trailing blanks left out.
        prefix_case{"만 이천삼백십", "만 이천삼백십", 12310},
        prefix_case{"만이천삼백십 \t", "만이천삼백십", 12310}, prefix_case{"12억 3456만", "12억 3456만", 1234560000},
        prefix_case{"삼십 사", "삼십 사", 34}, prefix_case{"하나", "하나", 1}));

struct no_prefix_case {
  std::string_view text;
  numeral_errc error;
  std::size_t position;
};

class no_prefixes : public testing::TestWithParam<no_prefix_case> {};

TEST_P(no_prefixes, say_why_at_the_first_character) {
  const no_prefix_case& c = GetParam();
  const prefix_result r = prefix_of(c.text);
  EXPECT_FALSE(r) << c.text;
  EXPECT_EQ(r.ptr, c.text.data()) << c.text;
  EXPECT_EQ(r.error, c.error) << c.text;
  EXPECT_EQ(r.position, c.position) << c.text;
  EXPECT_EQ(r.value, whole_number{}) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    parse_numeral_prefix, no_prefixes,
    testing::Values(no_prefix_case{"", numeral_errc::empty, 1},
                    no_prefix_case{" 삼십", numeral_errc::empty, 1},
                    no_prefix_case{"\t삼십", numeral_errc::empty, 1},
                    no_prefix_case{"과일", numeral_errc::unexpected_character, 1},
                    no_prefix_case{"abc", numeral_errc::unexpected_character, 1},
                    no_prefix_case{"하", numeral_errc::incomplete, 2},
                    no_prefix_case{"하만", numeral_errc::incomplete, 2},
                    no_prefix_case{",1", numeral_errc::misplaced_separator, 1},
                    no_prefix_case{"\xFF", numeral_errc::unexpected_character, 1}));

TEST(parse_numeral_prefix, takes_null_for_the_empty_text) {
  const prefix_result r = parse_numeral_prefix(nullptr, nullptr);
  EXPECT_EQ(r.error, numeral_errc::empty);
  EXPECT_EQ(r.ptr, nullptr);
}

TEST(parse_numeral_prefix, never_reads_past_the_end) {
  // The text is the first bytes of a longer buffer: what follows must not
  // change where the numeral ends.
  const std::string buffer = "삼십사만";
  for (std::size_t size = 0; size <= buffer.size(); ++size) {
    const prefix_result r = parse_numeral_prefix(buffer.data(), buffer.data() + size);
    EXPECT_LE(r.ptr, buffer.data() + size) << size;
  }
}

// Texts of pieces that numerals are made of, and of pieces that end them.
std::string random_text(std::mt19937_64& random) {
  static const std::vector<std::string_view> pieces = {
      "일", "이", "삼", "구", "공", "영", "십", "백", "천", "만", "억", "조", "경", "해",
      "하", "나", "하나", "0", "1", "7", "12", "345", "9999", ",", ",000", " ", "  ",
      "\t", "\u3000", "원", "개", "a", ".", "\xEC\x82", "\xFF"};
  std::uniform_int_distribution<std::size_t> count(0, 9);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::string text;
  for (std::size_t n = count(random); n > 0; --n) {
    text += pieces[piece(random)];
  }
  return text;
}

constexpr std::string_view ideographic_space = "\u3000";

bool is_blank_at(std::string_view text, std::size_t i, std::size_t& length) {
  if (text[i] == ' ' || text[i] == '\t') {
    length = 1;
    return true;
  }
  if (text.substr(i).starts_with(ideographic_space)) {
    length = 3;
    return true;
  }
  return false;
}

std::string_view without_blanks_around(std::string_view text) {
  std::size_t length = 0;
  std::size_t start = 0;
  while (start < text.size() && is_blank_at(text, start, length)) {
    start += length;
  }
  std::size_t end = text.size();
  while (end > start) {
    if (text[end - 1] == ' ' || text[end - 1] == '\t') {
      --end;
    } else if (text.substr(start, end - start).ends_with(ideographic_space)) {
      end -= 3;
    } else {
      break;
    }
  }
  return text.substr(start, end - start);
}

TEST(parse_numeral_prefix, agrees_with_the_whole_text_parser) {
  std::mt19937_64 random(20261221);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  for (int n = 0; n < 300'000; ++n) {
    const std::string text = random_text(random);
    const std::string_view core = without_blanks_around(text);
    const prefix_result prefix = parse_numeral_prefix(core.data(), core.data() + core.size());
    const korean_numeral::parse_result whole = parse_numeral_utf8(text);
    // A text is a numeral exactly when its prefix is all of it.
    const bool prefix_is_all = prefix && prefix.ptr == core.data() + core.size();
    ASSERT_EQ(static_cast<bool>(whole), prefix_is_all) << text;
    if (whole) {
      ASSERT_EQ(whole.value, prefix.value) << text;
    }
    if (prefix) {
      // The prefix is itself a numeral of that value, and ends at no blank.
      const std::string_view read(core.data(), static_cast<std::size_t>(prefix.ptr - core.data()));
      const korean_numeral::parse_result again = parse_numeral_utf8(read);
      ASSERT_TRUE(again) << text;
      ASSERT_EQ(again.value, prefix.value) << text;
      ASSERT_EQ(without_blanks_around(read), read) << text;
    } else {
      ASSERT_EQ(prefix.ptr, core.data()) << text;
      ASSERT_NE(prefix.position, 0U) << text;
    }
  }
}

// A text of pieces and runs of blanks, and the same text with each run cut
// to its first blank; where a place in the short text falls in the long.
struct spaced_text {
  struct run {
    std::size_t offset;     // where it starts in the short text
    std::size_t character;  // its first blank's 1-based position there
    std::size_t more_bytes;
    std::size_t more_characters;
  };
  std::string text;
  std::string short_text;
  std::vector<run> runs;

  // The runs wholly before the place, a run's first blank counting as it.
  [[nodiscard]] std::size_t offset_in_text(std::size_t offset) const {
    return std::accumulate(runs.begin(), runs.end(), offset, [&](std::size_t sum, const run& r) {
      return sum + (r.offset < offset ? r.more_bytes : 0);
    });
  }
  [[nodiscard]] std::size_t position_in_text(std::size_t position) const {
    return std::accumulate(runs.begin(), runs.end(), position, [&](std::size_t sum, const run& r) {
      return sum + (r.character < position ? r.more_characters : 0);
    });
  }
};

std::size_t characters_of(std::string_view utf8) {
  // Every piece below is whole characters, or one ill-formed one.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

spaced_text random_spaced_text(std::mt19937_64& random) {
  static const std::vector<std::string_view> pieces = {
      "일", "삼",   "구", "영", "십", "백",   "천",   "만", "억", "경",       "하",
      "나", "하나", "0",  "7",  "12", "9999", ",000", "원", "a",  "\xEC\x82", "\u3001"};
  static constexpr std::string_view blanks[] = {" ", "\t", "\u3000"};
  std::uniform_int_distribution<std::size_t> count(0, 9);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<std::size_t> run_length(1, 20);
  spaced_text t;
  bool after_run = false;  // runs of blanks next to each other are one
  for (std::size_t n = count(random); n > 0; --n) {
    if (after_run || random() % 2 == 0) {
      const std::string_view p = pieces[piece(random)];
      t.text += p;
      t.short_text += p;
      after_run = false;
      continue;
    }
    const std::size_t length = run_length(random);
    std::string run;
    std::string_view first;
    for (std::size_t k = 0; k < length; ++k) {
      const std::string_view blank = blanks[random() % 3];
      first = k == 0 ? blank : first;
      run += blank;
    }
    t.runs.push_back({t.short_text.size(), characters_of(t.short_text) + 1,
                      run.size() - first.size(), length - 1});
    t.text += run;
    t.short_text += first;
    after_run = true;
  }
  return t;
}

TEST(parse_numeral_prefix, reads_a_run_of_blanks_as_one_blank) {
  // Each run read at once, as the reader does, against the run of one.
  std::mt19937_64 random(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  int wrong = 0;
  for (int n = 0; n < 300'000; ++n) {
    const spaced_text t = random_spaced_text(random);
    const prefix_result long_one = prefix_of(t.text);
    const prefix_result short_one = prefix_of(t.short_text);
    const bool same =
        long_one.error == short_one.error && long_one.value == short_one.value &&
        static_cast<std::size_t>(long_one.ptr - t.text.data()) ==
            t.offset_in_text(static_cast<std::size_t>(short_one.ptr - t.short_text.data())) &&
        long_one.position == (short_one.position == 0 ? 0 : t.position_in_text(short_one.position));
    wrong += same ? 0 : 1;
    EXPECT_TRUE(same) << '"' << t.text << '"';
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
