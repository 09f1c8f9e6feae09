// Numbers in running text through the public header: the sentences without
// a number that neither rewrite may touch, the table of sentences both
// ways and their round trips, the spans find_number reports, and random
// texts of prose and numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "case_table.h"
#include "korean_numeral.h"
#include "lexicon/numeral_chars.h"
#include "lexicon/symbol_table.h"
#include "scan/text_scanner.h"
#include "utf8/utf8_encoder.h"

namespace {

using korean_numeral::counter_word;
using korean_numeral::find_number;
using korean_numeral::found_kind;
using korean_numeral::found_number;
using korean_numeral::max_rewritten_bytes;
using korean_numeral::whole_number;

struct rewrite_result {
  std::errc ec;
  std::string text;
};

enum class direction { written, spoken };

// The text in a block of its own size, so that the sanitizers see a read
// on either side of it.
struct exact_text {
  explicit exact_text(std::string_view text) : bytes(new char[text.size()]), size(text.size()) {
    std::memcpy(bytes.get(), text.data(), text.size());
  }
  [[nodiscard]] const char* first() const { return bytes.get(); }
  [[nodiscard]] const char* last() const { return bytes.get() + size; }

  std::unique_ptr<char[]> bytes;
  std::size_t size;
};

// The text rewritten into `room` bytes (max_rewritten_bytes where none is
// given); the text is empty where ec is not std::errc{}.
rewrite_result rewrite(direction d, std::string_view text, std::size_t room) {
  std::vector<char> out(room);
  const exact_text in(text);
  const char* first = in.first();
  const char* last = in.last();
  const std::to_chars_result r =
      d == direction::written
          ? korean_numeral::to_written(first, last, out.data(), out.data() + out.size())
          : korean_numeral::to_spoken(first, last, out.data(), out.data() + out.size());
  if (r.ec != std::errc{}) {
    return {r.ec, {}};
  }
  return {r.ec, std::string(out.data(), r.ptr)};
}

rewrite_result rewrite(direction d, std::string_view text) {
  return rewrite(d, text, max_rewritten_bytes(text.size()));
}

std::string written(std::string_view text) { return rewrite(direction::written, text).text; }
std::string spoken(std::string_view text) { return rewrite(direction::spoken, text).text; }

std::vector<found_number> every_number(std::string_view text) {
  std::vector<found_number> numbers;
  const exact_text in(text);
  found_number f;
  std::size_t from = 0;
  while (find_number(in.first(), in.last(), from, f)) {
    numbers.push_back(f);
    if (f.end <= from) {
      break;  // the test below says that a number is never empty
    }
    from = f.end;
  }
  return numbers;
}

const char* kind_name(found_kind kind) {
  switch (kind) {
    case found_kind::cardinal:
      return "cardinal";
    case found_kind::ordinal:
      return "ordinal";
    case found_kind::decimal:
      return "decimal";
    case found_kind::fraction:
      return "fraction";
    case found_kind::date:
      return "date";
    case found_kind::time:
      return "time";
    case found_kind::digit_string:
      return "digit_string";
    case found_kind::money:
      return "money";
    case found_kind::measure:
      return "measure";
    case found_kind::quantity:
      return "quantity";
  }
  return "?";
}

std::string shown(std::string_view text, const std::vector<found_number>& numbers) {
  std::string s;
  for (const found_number& f : numbers) {
    s += " [" + std::to_string(f.start) + ", " + std::to_string(f.end) + ") '" +
         std::string(text.substr(f.start, f.end - f.start)) + "' " + kind_name(f.kind);
  }
  return s;
}

// The sentences of a file of tests/data, one a line; '#' lines and empty
// ones left out.
std::vector<std::string> read_lines(const std::string& name) {
  const std::string path = std::string(KOREAN_NUMERAL_TEST_DATA) + "/" + name;
  std::ifstream in(path);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(no_numbers, no_sentence_changes_and_none_holds_a_number) {
  const auto sentences = read_lines("no_numbers.txt");
  ASSERT_GE(sentences.size(), 500U);
  for (const std::string& s : sentences) {
    EXPECT_EQ(s.find_first_of("0123456789"), std::string::npos) << s;
    const std::string w = written(s);
    EXPECT_TRUE(w == s) << s << " → " << w;
    const std::string sp = spoken(s);
    EXPECT_TRUE(sp == s) << s << " → " << sp;
    const auto numbers = every_number(s);
    EXPECT_TRUE(numbers.empty()) << s << ":" << shown(s, numbers);
  }
}

TEST(text_cases, each_row_gives_its_line) {
  const case_table table = read_case_table("text_cases.tsv");
  std::size_t counts[2] = {};
  for (const case_row& row : table.rows) {
    const std::string& name = table.at(row, "direction");
    ASSERT_TRUE(name == "written" || name == "spoken") << table.where(row);
    const direction d = name == "written" ? direction::written : direction::spoken;
    ++counts[static_cast<int>(d)];
    const std::string& input = table.at(row, "input");
    const std::string& expected = table.at(row, "expected");
    const rewrite_result r = rewrite(d, input);
    EXPECT_EQ(r.ec, std::errc{}) << table.where(row);
    EXPECT_TRUE(r.text == expected) << table.where(row) << ": " << name << " " << input << " → "
                                    << r.text << ", not " << expected;
  }
  EXPECT_GE(counts[0], 100U);
  EXPECT_GE(counts[1], 100U);
}

// Spelled out and written with digits again, a written number comes back:
// as it was, or in the form of the row's `back`.
TEST(text_cases, spoken_rows_come_back_written) {
  const case_table table = read_case_table("text_cases.tsv");
  for (const case_row& row : table.rows) {
    if (table.at(row, "direction") != "spoken") {
      continue;
    }
    const std::string& input = table.at(row, "input");
    const std::string& back = table.at(row, "back").empty() ? input : table.at(row, "back");
    const std::string out = spoken(input);
    const std::string again = written(out);
    EXPECT_TRUE(again == back) << table.where(row) << ": " << input << " → " << out << " → "
                               << again << ", not " << back;
  }
}

struct span_case {
  std::string_view text;
  std::size_t from;
  std::size_t start;
  std::size_t end;
  found_kind kind;
  bool spoken;
  unsigned long long whole;
  std::string_view counter;  // the counter's word, "" for none
  std::string_view unit;
};

TEST(find_number, gives_each_numbers_span_kind_and_counter) {
  static const span_case cases[] = {
      // 세 (3 bytes), a space, 개: the particle 를 is not the number's.
      {"사과 세 개를 샀다", 0, 7, 14, found_kind::quantity, true, 3, "개", ""},
      {"2024년에 졸업했다", 0, 0, 7, found_kind::date, false, 2024, "년", ""},
      {"3개씩", 0, 0, 4, found_kind::quantity, false, 3, "개", ""},
      {"오후 2시", 0, 7, 11, found_kind::time, false, 2, "시", ""},
      {"14:05 출발", 0, 0, 5, found_kind::time, false, 14, "", ""},
      {"₩2,000", 0, 0, 8, found_kind::money, false, 2000, "", "₩"},
      {"값은 5,000원", 0, 7, 15, found_kind::money, false, 5000, "원", ""},
      {"오천 원", 0, 0, 10, found_kind::money, true, 5000, "원", ""},
      {"5km", 0, 0, 3, found_kind::measure, false, 5, "", "km"},
      {"50%", 0, 0, 3, found_kind::measure, false, 50, "", "%"},
      {"오십 퍼센트", 0, 0, 16, found_kind::measure, true, 50, "퍼센트", ""},
      {"영하 오 도", 0, 0, 14, found_kind::measure, true, 5, "도", ""},
      {"010-1234-5678", 0, 0, 13, found_kind::digit_string, false, 1012345678, "", ""},
      {"공일공 일이삼사 오육칠팔", 0, 0, 35, found_kind::digit_string, true, 1012345678, "", ""},
      {"삼 점 일사", 0, 0, 14, found_kind::decimal, true, 3, "", ""},
      {"1/2", 0, 0, 3, found_kind::fraction, false, 0, "", ""},
      {"첫 번째", 0, 0, 10, found_kind::ordinal, true, 1, "번째", ""},
      {"제3장", 0, 0, 7, found_kind::ordinal, false, 3, "장", ""},
      {"삼백이십", 0, 0, 12, found_kind::cardinal, true, 320, "", ""},
      // From the middle of a text: the next number at or after `from`.
      {"세 개와 다섯 개", 0, 0, 7, found_kind::quantity, true, 3, "개", ""},
      {"세 개와 다섯 개", 1, 11, 21, found_kind::quantity, true, 5, "개", ""},
      {"세 개와 다섯 개", 11, 11, 21, found_kind::quantity, true, 5, "개", ""},
      {"이천이십사 년 삼월 십오 일", 19, 20, 26, found_kind::date, true, 3, "월", ""},
  };
  for (const span_case& c : cases) {
    const exact_text in(c.text);
    found_number f;
    ASSERT_TRUE(find_number(in.first(), in.last(), c.from, f)) << c.text << " from " << c.from;
    EXPECT_EQ(f.start, c.start) << c.text;
    EXPECT_EQ(f.end, c.end) << c.text;
    EXPECT_EQ(f.kind, c.kind) << c.text << ": " << kind_name(f.kind);
    EXPECT_EQ(f.spoken, c.spoken) << c.text;
    EXPECT_EQ(f.value.whole, whole_number{c.whole}) << c.text;
    EXPECT_EQ(counter_word(f.value.counter), c.counter) << c.text;
    EXPECT_EQ(f.unit, c.unit) << c.text;
    // The counter's place is its word in the text, within the number.
    if (!c.counter.empty()) {
      EXPECT_EQ(c.text.substr(f.value.counter_offset, f.value.counter_length), c.counter) << c.text;
      EXPECT_LE(f.value.counter_offset + f.value.counter_length, f.end) << c.text;
    }
  }
}

TEST(find_number, reads_decimals_fractions_and_signs_exactly) {
  const std::string_view texts[] = {"삼 점 일사",  "3.14", "이분의 일",  "1/2",
                                    "마이너스 오", "-5",   "영하 삼 도", "-3℃"};
  std::vector<korean_numeral::numeral_value> values;
  for (const std::string_view text : texts) {
    const exact_text in(text);
    found_number f;
    ASSERT_TRUE(find_number(in.first(), in.last(), 0, f)) << text;
    EXPECT_EQ(f.end, text.size()) << text;
    values.push_back(f.value);
  }
  EXPECT_EQ(values[0].fraction_view(), "14");
  EXPECT_EQ(values[1].fraction_view(), "14");
  for (const std::size_t i : {2, 3}) {
    EXPECT_EQ(values[i].kind, korean_numeral::number_kind::fraction) << texts[i];
    EXPECT_EQ(values[i].numerator, whole_number{1}) << texts[i];
    EXPECT_EQ(values[i].denominator, whole_number{2}) << texts[i];
  }
  for (const std::size_t i : {4, 5, 6, 7}) {
    EXPECT_TRUE(values[i].negative) << texts[i];
  }
}

TEST(find_number, finds_nothing_past_the_text_or_in_an_empty_one) {
  const exact_text text("세 개");
  found_number f;
  EXPECT_FALSE(find_number(text.first(), text.last(), text.size, f));
  EXPECT_FALSE(find_number(text.first(), text.last(), text.size + 1, f));
  EXPECT_FALSE(find_number(text.first(), text.first(), 0, f));
}

// The words of the sentences without numbers, the numbers of the table in
// both forms, punctuation, and bytes that are no UTF-8.
std::vector<std::string> random_text_pieces() {
  std::vector<std::string> pieces;
  for (const std::string& s : read_lines("no_numbers.txt")) {
    std::size_t start = 0;
    while (start < s.size()) {
      const std::size_t space = std::min(s.find(' ', start), s.size());
      pieces.push_back(s.substr(start, space - start));
      start = space + 1;
    }
  }
  const case_table table = read_case_table("text_cases.tsv");
  for (const case_row& row : table.rows) {
    pieces.push_back(table.at(row, "input"));
    pieces.push_back(table.at(row, "expected"));
  }
  static constexpr std::string_view odd[] = {
      ",",    ".",        "(",        ")",           "“",     "”",
      "-",    ":",        "/",        "%",           "₩",     "$",
      "\t",   "0A",       "1t",       "0%",          "₩0",    "1:01:01",
      "-0℃",  "0.0",      "1 1/1",    "제3.0",       "제1/2", "9,999,999,999,999,999,999",
      "\xFF", "\xE1\x84", "\xC0\xAF", "\xED\xA0\x80"};
  pieces.insert(pieces.end(), std::begin(odd), std::end(odd));
  return pieces;
}

// Whether `out` holds the bytes of `text` outside `numbers` (those of the
// direction rewritten) as they were, in their order, each number's
// rewriting in between.
bool keeps_other_bytes(std::string_view text, const std::vector<found_number>& numbers,
                       bool spoken_numbers, std::string_view out) {
  std::vector<std::string_view> between;
  std::size_t copied = 0;
  for (const found_number& f : numbers) {
    if (f.spoken == spoken_numbers) {
      between.push_back(text.substr(copied, f.start - copied));
      copied = f.end;
    }
  }
  between.push_back(text.substr(copied));
  if (between.size() == 1) {
    return out == text;
  }
  if (!out.starts_with(between.front())) {
    return false;
  }
  std::size_t at = between.front().size();
  for (std::size_t i = 1; i + 1 < between.size(); ++i) {
    const std::size_t found = out.find(between[i], at);
    if (found == std::string_view::npos) {
      return false;
    }
    at = found + between[i].size();
  }
  return out.size() >= at + between.back().size() && out.ends_with(between.back());
}

TEST(random_text, rewrites_never_fail_never_overflow_and_keep_the_other_bytes) {
  const auto pieces = random_text_pieces();
  std::mt19937 random(26);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 24);
  std::uniform_int_distribution<int> joint(0, 5);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      if (!text.empty() && joint(random) != 0) {
        text += ' ';
      }
      text += pieces[piece(random)];
    }
    const auto numbers = every_number(text);
    std::size_t previous_end = 0;
    for (const found_number& f : numbers) {
      EXPECT_LT(f.start, f.end) << text;
      EXPECT_GE(f.start, previous_end) << text;
      EXPECT_LE(f.end, text.size()) << text;
      previous_end = f.end;
    }
    for (const direction d : {direction::written, direction::spoken}) {
      const rewrite_result r = rewrite(d, text);
      ASSERT_EQ(r.ec, std::errc{}) << text;
      EXPECT_LE(r.text.size(), max_rewritten_bytes(text.size())) << text;
      EXPECT_TRUE(keeps_other_bytes(text, numbers, d == direction::written, r.text))
          << text << " → " << r.text;
      // Exactly the room it needs suffices; a byte less does not.
      EXPECT_EQ(rewrite(d, text, r.text.size()).text, r.text) << text;
      if (!r.text.empty()) {
        EXPECT_EQ(rewrite(d, text, r.text.size() - 1).ec, std::errc::value_too_large) << text;
      }
    }
  }
}

// `text` rewritten line by line: each run between line breaks (LF, CR)
// alone, the breaks copied.
std::string rewrite_each_line(direction d, std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    out += rewrite(d, text.substr(start, end - start)).text;
    if (end < text.size()) {
      out += text[end];
    }
    start = end + 1;
  }
  return out;
}

// A line break ends every number and begins the text anew: a text of many
// lines is rewritten as each of its lines alone, and no number found spans
// a break. The tables' rows joined by breaks, and random texts of their
// pieces with breaks among the blanks.
TEST(line_breaks, a_text_of_lines_is_rewritten_as_each_line_alone) {
  static constexpr std::string_view breaks[] = {"\n", "\r\n", "\r", "\n\n"};
  std::vector<std::string> texts;
  const case_table table = read_case_table("text_cases.tsv");
  for (std::size_t i = 0; i + 1 < table.rows.size(); ++i) {
    for (const std::string_view line_break : breaks) {
      texts.push_back(table.at(table.rows[i], "input") + std::string(line_break) +
                      table.at(table.rows[i + 1], "input"));
      texts.push_back(table.at(table.rows[i], "expected") + std::string(line_break) +
                      table.at(table.rows[i + 1], "expected"));
    }
  }
  const auto pieces = random_text_pieces();
  std::mt19937 random(31);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 24);
  std::uniform_int_distribution<int> joint(0, 7);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      const int j = joint(random);
      if (!text.empty() && j < 4) {
        text += j == 0 ? "" : " ";
      } else if (j >= 4) {
        text += breaks[static_cast<std::size_t>(j - 4)];
      }
      text += pieces[piece(random)];
    }
    texts.push_back(std::move(text));
  }
  for (const std::string& text : texts) {
    for (const direction d : {direction::written, direction::spoken}) {
      ASSERT_EQ(rewrite(d, text).text, rewrite_each_line(d, text)) << text;
    }
    for (const found_number& f : every_number(text)) {
      ASSERT_EQ(text.find_first_of("\r\n", f.start), text.find_first_of("\r\n", f.end))
          << text << shown(text, {f});
    }
  }
}

// The words the scanner's cheap looks know numbers by, each once, and the
// counters and syllables they leave out (통, 유, 시 alone), so that tests
// meet them too.
std::vector<std::string> number_word_texts() {
  std::vector<std::string> texts;
  const auto& words = korean_numeral::detail::number_words;
  for (std::size_t i = 0; i < words.size; ++i) {
    texts.emplace_back(words.words[i].text);
  }
  const auto& counters = korean_numeral::detail::counters;
  std::transform(counters.begin(), counters.end(), std::back_inserter(texts),
                 [](const auto& c) { return std::string(c.word); });
  texts.emplace_back(korean_numeral::detail::six_before_month);
  texts.emplace_back(korean_numeral::detail::ten_before_month);
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

// The scanner's walks: find_number; the reference walk, which gives every
// word start the first look and then the number reader, without the fast
// walk's looks; and the number reader at every word start, without even
// the first look.
enum class walk { fast, reference, reader_alone };

// Every number found from `from` on by one of the walks.
std::vector<found_number> numbers_from(std::string_view text, std::size_t from, walk how) {
  std::vector<found_number> numbers;
  const exact_text in(text);
  found_number f;
  const auto next = [&] {
    switch (how) {
      case walk::reference:
        return korean_numeral::detail::find_number_at_every_start(in.first(), in.last(), from, f);
      case walk::reader_alone:
        return korean_numeral::detail::find_number_by_reader_alone(in.first(), in.last(), from, f);
      case walk::fast:
        break;
    }
    return find_number(in.first(), in.last(), from, f);
  };
  while (next()) {
    numbers.push_back(f);
    if (f.end <= from) {
      break;
    }
    from = f.end;
  }
  return numbers;
}

bool same_numbers(const std::vector<found_number>& a, const std::vector<found_number>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const found_number& x, const found_number& y) {
                      return x.start == y.start && x.end == y.end && x.kind == y.kind &&
                             x.spoken == y.spoken && x.unit == y.unit &&
                             x.value.whole == y.value.whole && x.value.counter == y.value.counter;
                    });
}

// The fast walk passes words over on cheap looks (the words a number is
// made of, what may end one, particles); from every byte of a text it finds
// what the reference walk finds. The first look, which both walks give
// each word, hides no number from the reader.
void expect_walks_agree(std::string_view text) {
  for (std::size_t from = 0; from <= text.size(); ++from) {
    const auto fast = numbers_from(text, from, walk::fast);
    const auto reference = numbers_from(text, from, walk::reference);
    EXPECT_TRUE(same_numbers(fast, reference))
        << text << " from " << from << ":" << shown(text, fast) << " | reference"
        << shown(text, reference);
  }
  const auto reference = numbers_from(text, 0, walk::reference);
  const auto reader = numbers_from(text, 0, walk::reader_alone);
  EXPECT_TRUE(same_numbers(reference, reader))
      << text << ":" << shown(text, reference) << " | reader alone" << shown(text, reader);
}

TEST(fast_walk, finds_what_the_reference_walk_finds_in_the_tables) {
  for (const std::string& s : read_lines("no_numbers.txt")) {
    expect_walks_agree(s);
  }
  const case_table table = read_case_table("text_cases.tsv");
  for (const case_row& row : table.rows) {
    expect_walks_agree(table.at(row, "input"));
    expect_walks_agree(table.at(row, "expected"));
  }
}

// The syllables' classes, each bit of every syllable 가 to 힣 against what
// it stands for: the sets it is built from, 시 유 마 플 제, the number words
// of one syllable read from the table of words, and the syllables of the
// particles, the copula and its endings.
TEST(fast_walk, each_syllables_class_holds_the_sets_it_stands_for) {
  namespace d = korean_numeral::detail;
  using k = d::syllable_class;
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    const std::uint8_t bits = d::class_of_syllable(c);
    bool open = false;
    bool ends = false;
    for (std::size_t i = 0; i < d::number_words.size; ++i) {
      const d::number_word& w = d::number_words.words[i];
      if (w.text.size() == 3 && d::decode_utf8(w.text.data(), w.text.data() + 3).value == c) {
        open = open || !w.closes;
        ends = ends || !w.needs_more;
      }
    }
    bool in_endings = false;
    d::for_each_ending_word([&](std::string_view w) {
      for (std::size_t i = 0; i + 3 <= w.size(); i += 3) {
        in_endings = in_endings || d::decode_utf8(w.data() + i, w.data() + i + 3).value == c;
      }
    });
    const bool own_look = c == U'시' || c == U'유' || c == U'마' || c == U'플' || c == U'제';
    EXPECT_EQ((bits & k::starts_number) != 0, d::number_starts.has(c)) << std::uint32_t{c};
    EXPECT_EQ((bits & k::continues_number) != 0, d::number_continuations.has(c)) << std::uint32_t{c};
    EXPECT_EQ((bits & k::in_number_alphabet) != 0, d::number_alphabet.has(c)) << std::uint32_t{c};
    EXPECT_EQ((bits & k::starts_ending) != 0, d::ending_starts.has(c)) << std::uint32_t{c};
    EXPECT_EQ((bits & k::starts_one_number_only) != 0, own_look) << std::uint32_t{c};
    EXPECT_EQ((bits & k::one_syllable_open) != 0, open) << std::uint32_t{c};
    EXPECT_EQ((bits & k::one_syllable_ends) != 0, ends) << std::uint32_t{c};
    EXPECT_EQ((bits & k::in_endings) != 0, in_endings) << std::uint32_t{c};
  }
}

// The pairs a run of number words may begin with, from the words' table
// read here: the first two syllables of each word of two or more, and each
// word of one that closes no number before the first of any word. Each
// must be among may_begin_run's, which may hold more.
TEST(fast_walk, every_pair_a_run_begins_with_may_begin_one) {
  namespace d = korean_numeral::detail;
  const auto syllable = [](std::string_view w, std::size_t i) {
    return d::decode_utf8(w.data() + 3 * i, w.data() + 3 * i + 3).value;
  };
  for (std::size_t i = 0; i < d::number_words.size; ++i) {
    const d::number_word& a = d::number_words.words[i];
    if (a.text.size() >= 6) {
      EXPECT_TRUE(d::may_begin_run(syllable(a.text, 0), syllable(a.text, 1))) << a.text;
      continue;
    }
    if (a.closes) {
      continue;
    }
    for (std::size_t j = 0; j < d::number_words.size; ++j) {
      const std::string_view b = d::number_words.words[j].text;
      EXPECT_TRUE(d::may_begin_run(syllable(a.text, 0), syllable(b, 0))) << a.text << b;
    }
  }
}

// Every word of two syllables that may_begin_run passes over, of a syllable
// that begins a number and one that goes on one, alone and before what may
// end or go on a number: the fast walk finds in it what the reference walk
// finds.
TEST(fast_walk, finds_what_the_reference_walk_finds_after_each_pair_no_run_begins_with) {
  namespace d = korean_numeral::detail;
  std::size_t passed_over = 0;
  for (char32_t a = 0xAC00; a <= 0xD7A3; ++a) {
    if (!d::number_starts.has(a)) {
      continue;
    }
    for (char32_t b = 0xAC00; b <= 0xD7A3; ++b) {
      if (!d::number_continuations.has(b) || d::may_begin_run(a, b)) {
        continue;
      }
      ++passed_over;
      for (const std::string_view tail : {"", " ", "이", "을", "십", " 개", "이다"}) {
        char bytes[8];
        d::encode_utf8(a, bytes);
        d::encode_utf8(b, bytes + 3);
        std::string text(bytes, 6);
        text += tail;
        const auto fast = numbers_from(text, 0, walk::fast);
        const auto reference = numbers_from(text, 0, walk::reference);
        EXPECT_TRUE(same_numbers(fast, reference))
            << text << ":" << shown(text, fast) << " | reference" << shown(text, reference);
      }
    }
  }
  EXPECT_GT(passed_over, 0U);
}

// A large unit of 억 or more with nothing before it begins no number the
// reader keeps, before any word numbers are made of or any ending, attached
// or apart: the fast walk tries no word there.
TEST(fast_walk, no_number_begins_at_a_large_unit_of_eok_or_more) {
  namespace d = korean_numeral::detail;
  std::vector<std::string> after = number_word_texts();
  d::for_each_ending_word([&after](std::string_view w) { after.emplace_back(w); });
  std::size_t units = 0;
  for (const char32_t c : d::large_unit_chars) {
    const d::symbol s = d::symbols.find(c);
    if (s.kind != d::symbol_kind::large_unit || s.number < 2) {
      continue;
    }
    ++units;
    char unit[4];
    for (const std::string& w : after) {
      for (const std::string_view joint : {"", " "}) {
        for (const std::string_view tail : {"", "이다", " 원"}) {
          std::string text(unit, d::encode_utf8(c, unit));
          text += joint;
          text += w;
          text += tail;
          const auto reader = numbers_from(text, 0, walk::reader_alone);
          EXPECT_TRUE(reader.empty() || reader.front().start != 0) << text << shown(text, reader);
          EXPECT_TRUE(same_numbers(numbers_from(text, 0, walk::fast), reader)) << text;
        }
      }
    }
  }
  EXPECT_EQ(units, 4U);
}

// Random words built of the words numbers are made of, particles and other
// syllables, attached or apart: the cheap looks' edge cases (이십을, 열두를,
// 삼월에, 사천시, 구 번째로) on texts of every kind.
TEST(fast_walk, finds_what_the_reference_walk_finds_in_random_texts) {
  std::vector<std::string> pieces = random_text_pieces();
  const std::vector<std::string> words = number_word_texts();
  pieces.insert(pieces.end(), words.begin(), words.end());
  korean_numeral::detail::for_each_ending_word(
      [&pieces](std::string_view w) { pieces.emplace_back(w); });
  static constexpr std::string_view others[] = {"다", "나", "요", "사람", "말", "한다", "\u3000", "\t", "  "};
  pieces.insert(pieces.end(), std::begin(others), std::end(others));
  std::mt19937 random(16);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 8);
  std::uniform_int_distribution<int> joint(0, 2);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      if (!text.empty() && joint(random) == 0) {
        text += ' ';
      }
      text += pieces[piece(random)];
    }
    expect_walks_agree(text);
  }
}

// Every two of the words numbers are made of, attached, apart or with a
// mark between them, alone or before a particle or a counter: each short
// number the cheap looks decide on (쉰둘을, 이십에, 구 번째로, 삼월이), and
// each word they pass over.
TEST(fast_walk, finds_what_the_reference_walk_finds_in_every_two_number_words) {
  const std::vector<std::string> words = number_word_texts();
  static constexpr std::string_view after[] = {"", "을", "이", "에", " 개", "였고", "인", "이었다"};
  for (const std::string& a : words) {
    for (const std::string& b : words) {
      for (const std::string_view joint : {"", " ", ",", ".", "-", "/", ":", "·"}) {
        for (const std::string_view tail : after) {
          std::string text(a);
          text += joint;
          text += b;
          text += tail;
          const auto fast = numbers_from(text, 0, walk::fast);
          const auto reference = numbers_from(text, 0, walk::reference);
          const auto reader = numbers_from(text, 0, walk::reader_alone);
          EXPECT_TRUE(same_numbers(fast, reference) && same_numbers(reference, reader))
              << text << ":" << shown(text, fast) << " | reference" << shown(text, reference)
              << " | reader alone" << shown(text, reader);
        }
      }
    }
  }
}

// Every word numbers are made of, alone and after a Sino digit, before each
// particle, head and ending of the copula and before two of them: the
// words the look within a word ends at particles (사과를, 이십에서, 삼십이었다).
TEST(fast_walk, finds_what_the_reference_walk_finds_before_every_ending) {
  const std::vector<std::string> words = number_word_texts();
  std::vector<std::string> endings;
  korean_numeral::detail::for_each_ending_word([&endings](std::string_view w) { endings.emplace_back(w); });
  for (const std::string& a : words) {
    for (const std::string_view lead : {"", "삼"}) {
      for (const std::string& e : endings) {
        for (const std::string_view tail : {"", "이", "다", "요"}) {
          std::string text(lead);
          text += a;
          text += e;
          text += tail;
          const auto fast = numbers_from(text, 0, walk::fast);
          const auto reference = numbers_from(text, 0, walk::reference);
          EXPECT_TRUE(same_numbers(fast, reference))
              << text << ":" << shown(text, fast) << " | reference" << shown(text, reference);
        }
      }
    }
  }
}

// A syllable before a number word, after the words that change what it may
// be: a date's or a time's part (시월 이 일, 두 시 이 분), an object (문을
// 열 사람), 제.
TEST(fast_walk, finds_what_the_reference_walk_finds_after_dates_times_and_objects) {
  const std::vector<std::string> words = number_word_texts();
  static constexpr std::string_view before[] = {"", "시월 ", "두 시 ", "이천 년 ", "문을 ", "제"};
  static constexpr std::string_view after[] = {"", "을", " 개"};
  for (const std::string_view b : before) {
    for (const std::string& a : words) {
      if (a.size() != 3) {
        continue;
      }
      for (const std::string& c : words) {
        for (const std::string_view tail : after) {
          std::string text(b);
          text += a;
          text += ' ';
          text += c;
          text += tail;
          const auto fast = numbers_from(text, 0, walk::fast);
          const auto reference = numbers_from(text, 0, walk::reference);
          const auto reader = numbers_from(text, 0, walk::reader_alone);
          EXPECT_TRUE(same_numbers(fast, reference) && same_numbers(reference, reader))
              << text << ":" << shown(text, fast) << " | reference" << shown(text, reference)
              << " | reader alone" << shown(text, reader);
        }
      }
    }
  }
}

// to_spoken by the walk of every number (find_number's), the spoken ones
// passed over: what to_spoken, which looks for the written ones alone in a
// text of ASCII and Hangul, must give.
std::string spoken_by_every_number(std::string_view text) {
  std::vector<char> out(max_rewritten_bytes(text.size()));
  const exact_text in(text);
  const std::to_chars_result r = korean_numeral::detail::to_spoken_by_every_number(
      in.first(), in.last(), out.data(), out.data() + out.size());
  EXPECT_EQ(r.ec, std::errc{}) << text;
  return {out.data(), r.ptr};
}

TEST(written_walk, gives_what_the_walk_of_every_number_gives_in_the_tables) {
  for (const std::string& s : read_lines("no_numbers.txt")) {
    EXPECT_EQ(spoken(s), spoken_by_every_number(s)) << s;
  }
  const case_table table = read_case_table("text_cases.tsv");
  for (const case_row& row : table.rows) {
    for (const char* column : {"input", "expected"}) {
      const std::string& text = table.at(row, column);
      EXPECT_EQ(spoken(text), spoken_by_every_number(text)) << text;
    }
  }
}

// Spoken numbers beside digits, signs and 제, attached or apart (삼-3,
// 영하 -3도, 제3장, 삼만3천), where a walk that passes the spoken ones over
// could find a written number inside one; half of the texts with a
// character of no Hangul or ASCII (₩, １, ·), which the walk leaves to
// the walk of every number.
TEST(written_walk, gives_what_the_walk_of_every_number_gives_in_random_texts) {
  std::vector<std::string> ascii_and_hangul;
  std::vector<std::string> others;
  std::vector<std::string> pieces = random_text_pieces();
  const std::vector<std::string> words = number_word_texts();
  pieces.insert(pieces.end(), words.begin(), words.end());
  static constexpr std::string_view marks[] = {
      "제", "-", "+", "$", "0", "3", "12", "2024", "3,000", "1.5", "1/2", "010-1234-5678",
      "14:05", "영하", "만", "마이너스", "플러스", "점", "분의", "\u3000", "１", "₩", "·", "℃"};
  pieces.insert(pieces.end(), std::begin(marks), std::end(marks));
  for (const std::string& piece : pieces) {
    const bool plain = std::all_of(piece.begin(), piece.end(), [](char c) {
      const auto b = static_cast<unsigned char>(c);
      return b < 0xC0 || (b >= 0xEA && b <= 0xED);
    });
    (plain ? ascii_and_hangul : others).push_back(piece);
  }
  std::mt19937 random(21);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::uniform_int_distribution<int> length(1, 8);
  std::uniform_int_distribution<int> joint(0, 3);
  std::uniform_int_distribution<int> other(0, 15);
  for (int round = 0; round < 40000; ++round) {
    const bool plain_text = round % 2 == 0;
    std::string text;
    for (int n = length(random); n > 0; --n) {
      if (!text.empty() && joint(random) == 0) {
        text += ' ';
      }
      const std::vector<std::string>& from =
          plain_text || other(random) != 0 ? ascii_and_hangul : others;
      text += from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }
    EXPECT_EQ(spoken(text), spoken_by_every_number(text)) << text;
  }
}

}  // namespace
