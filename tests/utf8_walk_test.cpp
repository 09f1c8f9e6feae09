// The UTF-8 walks: the byte identities they rely on, checked for every
// three-byte value, and every walk held to the general decoder's walk and
// to the wide walk on the same texts, with the exact walk and the strict
// parser, which read UTF-8 the same way.
#include "evaluate/utf8_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "utf8/hangul_syllable_utf8.h"
#include "korean_numeral.h"
#include "evaluate/pair_walk.h"
#include "lexicon/symbol_table.h"
#include "utf8/utf8_decoder.h"
#include "evaluate/walk_registry.h"

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::evaluate_numeral_utf8;
using korean_numeral::max_numeral_chars;
namespace detail = korean_numeral::detail;

constexpr std::uint32_t three_byte_values = std::uint32_t{1} << 24;

// The general decoder's reading of the three bytes v, alone.
detail::decoded_char decode_three(std::uint32_t v) {
  const char bytes[3] = {static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  return detail::decode_utf8(bytes, bytes + 3);
}

bool is_hangul_syllable(const detail::decoded_char& c) {
  return c.length == 3 && c.value >= 0xAC00 && c.value <= 0xD7A3;
}

TEST(hangul_syllable_utf8, recognises_exactly_the_syllables_the_decoder_reads) {
  std::uint32_t wrong = 0;
  std::uint32_t syllables = 0;
  for (std::uint32_t v = 0; v < three_byte_values; ++v) {
    const detail::decoded_char c = decode_three(v);
    const bool expected = is_hangul_syllable(c);
    syllables += expected ? 1 : 0;
    if (detail::is_hangul_syllable_utf8(v) != expected ||
        (expected && detail::code_point_of_three_bytes(v) != c.value)) {
      ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0U);
  EXPECT_EQ(syllables, 11172U);
}

TEST(numeral_syllable_table, finds_exactly_the_numeral_syllables) {
  std::uint32_t wrong = 0;
  std::uint32_t found = 0;
  for (std::uint32_t v = 0; v < three_byte_values; ++v) {
    const std::uint32_t entry = detail::numeral_syllables.entry(v);
    const bool matches = (entry & detail::numeral_syllable_table::bytes_mask) == v;
    const detail::decoded_char c = decode_three(v);
    const std::size_t index = is_hangul_syllable(c) ? detail::symbols.index_of(c.value) : 0;
    found += matches ? 1 : 0;
    if (matches != (index != 0) || (matches && entry >> 24 != index)) {
      ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0U);
  // The ten digits, 십 백 천 and 만 억 조 경 해.
  EXPECT_EQ(found, 18U);
}

TEST(numeral_syllable_table, gives_each_syllable_its_meaning) {
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    const std::uint32_t v = detail::numeral_syllable_table::bytes_of(c);
    const std::uint32_t entry = detail::numeral_syllables.entry(v);
    const std::size_t index = detail::symbols.index_of(c);
    if (index == 0) {
      EXPECT_NE(entry & detail::numeral_syllable_table::bytes_mask, v)
          << std::hex << static_cast<std::uint32_t>(c);
    } else {
      EXPECT_EQ(entry, index << 24 | v) << std::hex << static_cast<std::uint32_t>(c);
    }
  }
}

// The eight bytes the walk loads for a's three bytes, then b's
// (three_bytes values), then two more, which the lookup must ignore.
std::uint64_t word_of(std::uint32_t a, std::uint32_t b, std::uint16_t after = 0) {
  const char bytes[8] = {static_cast<char>(a >> 16), static_cast<char>(a >> 8),
                         static_cast<char>(a),       static_cast<char>(b >> 16),
                         static_cast<char>(b >> 8),  static_cast<char>(b),
                         static_cast<char>(after),   static_cast<char>(after >> 8)};
  return detail::little_endian_at<std::uint64_t>(bytes);
}

// The step of the numeral syllable whose bytes are v, if it is one.
const detail::integer_step* numeral_step(std::uint32_t v) {
  const std::uint32_t entry = detail::numeral_syllables.entry(v);
  return (entry & detail::numeral_syllable_table::bytes_mask) == v
             ? &detail::integer_steps[entry >> 24]
             : nullptr;
}

// How many bytes the pair table's entry for the six bytes a b reads: 6 for
// two numeral syllables whose steps compose, 3 for one without 경 or 해 and
// three zero bytes, 0 where there is no entry.
std::uint32_t expected_bytes(std::uint32_t a, std::uint32_t b) {
  const detail::integer_step* first = numeral_step(a);
  if (first == nullptr) {
    return 0;
  }
  if (b == 0) {
    return detail::endable(*first) ? 3 : 0;
  }
  const detail::integer_step* second = numeral_step(b);
  return second != nullptr && detail::composable(*first, *second) ? 6 : 0;
}

TEST(numeral_pair_table, finds_exactly_the_pairs_and_endings) {
  // Every syllable of the Hangul block beside every numeral syllable, on
  // either side, every numeral syllable before zeros, and random six bytes,
  // most of them near a numeral pair.
  std::vector<std::uint32_t> numerals;
  std::transform(
      detail::numeral_syllables.entries().begin(), detail::numeral_syllables.entries().end(),
      std::back_inserter(numerals),
      [](std::uint32_t entry) { return entry & detail::numeral_syllable_table::bytes_mask; });
  int wrong = 0;
  int found = 0;
  // The walk's lookup of the loaded word, and the lookup of its key that
  // the compile-time checks make, must agree whatever the two bytes after.
  const auto check = [&](std::uint32_t a, std::uint32_t b, std::uint16_t after = 0) {
    const std::uint64_t word = word_of(a, b, after);
    const std::uint64_t offset = detail::numeral_pairs.find_word(word);
    const std::uint32_t bytes = offset < detail::numeral_pair_table::found_below
                                    ? detail::numeral_pairs.step(offset).bytes
                                    : 0;
    found += bytes != 0 ? 1 : 0;
    if (bytes != expected_bytes(a, b) ||
        offset != detail::numeral_pairs.find(detail::pair_key_of_word(word))) {
      ++wrong;
    }
  };
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    for (const std::uint32_t n : numerals) {
      check(detail::numeral_syllable_table::bytes_of(c), n);
      check(n, detail::numeral_syllable_table::bytes_of(c));
    }
    check(detail::numeral_syllable_table::bytes_of(c), 0);
  }
  check(0, 0);  // NUL bytes, as unused slots might hold
  check(0xFFFFFF, 0xFFFFFF);
  std::mt19937_64 random(6);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  for (int k = 0; k < 1000000; ++k) {
    std::uint32_t a = static_cast<std::uint32_t>(random()) & 0xFFFFFF;
    std::uint32_t b = static_cast<std::uint32_t>(random()) & 0xFFFFFF;
    if (k % 4 != 0) {  // a numeral pair with one byte changed, or none
      a = numerals[random() % numerals.size()] ^ (k % 4 == 1 ? 1U << (random() % 24) : 0);
      b = numerals[random() % numerals.size()] ^ (k % 4 == 2 ? 1U << (random() % 24) : 0);
    }
    check(a, b, static_cast<std::uint16_t>(random()));
  }
  EXPECT_EQ(wrong, 0);
  // 16 x 16 pairs but the 9 of two large units and 공공, and 15 endings
  // (all but 공), each found on both sides of the block's sweep and among
  // the random ones.
  EXPECT_GT(found, 2 * (16 * 16 - 10) + 15);
}

// A copy of `bytes` in memory of exactly its size, so that the sanitizers
// see any read past its end.
class exact_text {
 public:
  explicit exact_text(std::string_view bytes)
      : bytes_(std::make_unique<char[]>(std::max<std::size_t>(bytes.size(), 1))),
        size_(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), bytes_.get());
  }
  [[nodiscard]] std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

// The characters the general decoder reads from `bytes`, as a wide text.
std::wstring decoded(std::string_view bytes) {
  std::wstring text;
  for (const char* p = bytes.data(); p != bytes.data() + bytes.size();) {
    const detail::decoded_char c = detail::decode_utf8(p, bytes.data() + bytes.size());
    text += static_cast<wchar_t>(c.value);
    p += c.length;
  }
  return text;
}

// Every walk, the public entry point and the wide walk over the decoded
// characters give `bytes` the value of the general decoder's walk; the
// exact walk and the strict parser read it as they read the decoded
// characters. Gives how many disagree, so that large tables report one
// failure.
int disagreements(std::string_view bytes) {
  const exact_text text(bytes);
  const std::wstring wide = decoded(bytes);
  const double expected = detail::evaluate_utf8_decoded(text.view());
  int wrong = evaluate_numeral_utf8(text.view()) == expected ? 0 : 1;
  wrong += evaluate_numeral(std::wstring_view(wide)) == expected ? 0 : 1;

  const korean_numeral::whole_number exact =
      korean_numeral::evaluate_numeral_exact_utf8(text.view());
  wrong += exact == korean_numeral::evaluate_numeral_exact(wide) ? 0 : 1;
  wrong += expected >= 0x1p53 || exact == static_cast<std::uint64_t>(expected) ? 0 : 1;

  const korean_numeral::parse_result parsed = korean_numeral::parse_numeral_utf8(text.view());
  const korean_numeral::parse_result parsed_wide = korean_numeral::parse_numeral(wide);
  wrong += parsed.value == parsed_wide.value && parsed.error == parsed_wide.error &&
                   parsed.position == parsed_wide.position
               ? 0
               : 1;
  for (const detail::utf8_walk_path& path : detail::utf8_walk_paths) {
    if (path.evaluate(text.view()) != expected) {
      ADD_FAILURE() << path.name << " on " << testing::PrintToString(std::string(bytes));
      ++wrong;
    }
  }
  return wrong;
}

// Numeral characters and everything a UTF-8 walk treats apart: ASCII, the
// space, N and NUL, the native one's halves, a character above 2^53's reach (해), other
// syllables, four-byte characters, and parts of characters that are
// ill-formed alone or that join with the pieces around them (ED + 95 98 is
// 하; EA B3 is cut off).
constexpr std::string_view pieces[] = {
    "일",   "십",       "만",       "해",   "하",
    "나",   "N",        "x",        " ",    std::string_view("\0", 1),
    "\xED", "\x95\x98", "\xEA\xB3", "\x80", "\xF0\x9F\x98\x80",
    "가"};

// Calls `check` with every text of up to `max_pieces` of `from`, counted
// like a number whose digits are pieces.
template <typename Check>
void for_every_text_of(std::span<const std::string_view> from, std::size_t max_pieces,
                       Check check) {
  std::vector<std::size_t> choice;
  for (std::size_t length = 0; length <= max_pieces; ++length) {
    choice.assign(length, 0);
    for (;;) {
      std::string bytes;
      for (const std::size_t k : choice) {
        bytes += from[k];
      }
      check(bytes);
      std::size_t digit = 0;
      while (digit < length && ++choice[digit] == from.size()) {
        choice[digit++] = 0;
      }
      if (digit == length) {
        break;
      }
    }
  }
}

TEST(utf8_walks, agree_on_every_short_text_of_pieces) {
  int wrong = 0;
  std::size_t texts = 0;
  for_every_text_of(pieces, 5, [&](const std::string& bytes) {
    wrong += disagreements(bytes);
    ++texts;
  });
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(texts, 1000000U);
}

TEST(utf8_walks, agree_on_every_text_of_zeros_and_bare_units) {
  // A unit counts once where nothing comes before it in its group: at the
  // start, after a large unit, after 공. The pair walk keeps that state
  // apart; every text of up to seven of these pieces, at both places in a
  // pair (after nothing, after one syllable) and after a space.
  constexpr std::string_view zero_pieces[] = {"공", "만", "억", "일", "십", " "};
  const std::string_view prefixes[] = {"", "일", " "};
  int wrong = 0;
  for_every_text_of(zero_pieces, 7, [&](const std::string& bytes) {
    for (const std::string_view prefix : prefixes) {
      wrong += disagreements(std::string(prefix) + bytes);
    }
  });
  EXPECT_EQ(wrong, 0);
}

TEST(utf8_walks, agree_on_every_prefix_of_long_numerals) {
  const std::string numerals[] = {
      "구천구백구십구해구천구백구십구경구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십"
      "구",
      "만 이천삼백십 하나 N일\xF0\x9F\x98\x80십\xE0\x80억\xED\xA0\x80조 천칠조천구백구십이억",
      "구천칠조천구백구십이억오천사백칠십사만구백구십일",
      std::string("이천 삼백\0\0\0\0\0\0\0\0사십 오만 육천", 41),
  };
  int wrong = 0;
  for (const std::string& numeral : numerals) {
    // Every byte length, so that texts end inside every kind of character.
    for (std::size_t length = 0; length <= numeral.size(); ++length) {
      wrong += disagreements(std::string_view(numeral).substr(0, length));
    }
  }
  EXPECT_EQ(wrong, 0);
}

std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += piece;
  }
  return text;
}

TEST(utf8_walks, agree_around_the_last_examined_position) {
  // Fillers of every length, after a space or not, so that what follows
  // them falls just before, at and just after the 200th character, at
  // either place in a pair of syllables.
  const std::string_view fillers[] = {"x",  "가",  "십",    "구", "\x80", "\xF0\x9F\x98\x80",
                                      "만", "십 ", "구십 ", " "};
  // " 일 일": a space, a syllable and a space read in one step.
  const std::string_view endings[] = {"만", "하나",     "일",     "해",
                                      "N",  "\xEA\xB3", "만만만", " 일 일"};
  int wrong = 0;
  for (const std::string_view start : {"", " "}) {
    for (const std::string_view filler : fillers) {
      for (std::size_t count = max_numeral_chars - 4; count <= max_numeral_chars + 1; ++count) {
        for (const std::string_view ending : endings) {
          wrong +=
              disagreements(std::string(start) + repeated(filler, count) + std::string(ending));
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(utf8_walks, measure_every_run_of_meaningless_ascii) {
  // Every eight bytes drawn from values that end a run (NUL, N, the lowest
  // and highest bytes that are not ASCII) and values that do not (0x01
  // and 0x4F, which a borrow from the byte below would turn into NUL or N,
  // and 0x7F): the run stops exactly at the first that ends it, whatever
  // the bytes around it.
  constexpr unsigned char values[] = {0x00, 'N', 0x80, 0xFF, 0x01, 0x4F, 0x7F};
  constexpr std::size_t count = std::size(values);
  int wrong = 0;
  std::size_t words = 1;
  for (int i = 0; i < 8; ++i) {
    words *= count;
  }
  for (std::size_t n = 0; n < words; ++n) {
    char bytes[8];
    std::size_t expected = 8;
    std::size_t digits = n;
    for (std::size_t k = 0; k < 8; ++k, digits /= count) {
      const unsigned char b = values[digits % count];
      bytes[k] = static_cast<char>(b);
      if (expected == 8 && (b == 0 || b == 'N' || b >= 0x80)) {
        expected = k;
      }
    }
    wrong += detail::meaningless_ascii_run(bytes) == expected ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(utf8_walks, agree_across_runs_of_ascii) {
  // A piece inside a run of ASCII, at every place in runs of up to twenty
  // bytes, so that it falls at every byte of the eight read at once and
  // runs stop at N and NUL too; after texts that leave the run at the
  // start, after 하, just before the 200th character and across it.
  const std::string prefixes[] = {
      "", "일", "하", "만 가", repeated("x", 185), repeated("가", 183), repeated("가", 190)};
  int wrong = 0;
  for (const std::string& prefix : prefixes) {
    for (const std::string_view piece : pieces) {
      for (std::size_t before = 0; before <= 10; ++before) {
        for (std::size_t after = 0; after <= 10; ++after) {
          wrong += disagreements(prefix + repeated("a", before) + std::string(piece) +
                                 repeated("z", after) + "만");
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(numeral_pair_table, counts_the_characters_of_a_run) {
  // Runs of every length up to 200, in texts of eight bytes or more, of
  // random bytes with every byte value written in turn over places spread
  // along the run: all but the continuation bytes count.
  std::mt19937_64 random(8);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  int wrong = 0;
  for (std::size_t length = 0; length <= 200; ++length) {
    std::string text(std::max<std::size_t>(length, 8), '\0');
    std::generate(text.begin(), text.end(), [&random] { return static_cast<char>(random()); });
    for (int value = 0; value < 256; ++value) {
      if (length != 0) {
        text[static_cast<std::size_t>(value) % length] = static_cast<char>(value);
      }
      const auto expected = static_cast<std::size_t>(
          std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
      wrong += detail::chars_in_run(text.data(), text.data() + length) == expected ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(utf8_walks, agree_where_the_paired_steps_stop) {
  // Runs of numeral syllables and spaces cut at every byte length from 170
  // to 215, after prefixes of every length modulo a pair, then a syllable,
  // another character or nothing: the paired steps stop below byte 186,
  // and a text's end is read as a pair or an ending only under 200 bytes.
  const std::string_view runs[] = {"십", "구십 ", "만 ", "일이", "구천구백구십구억 ", "천 "};
  const std::string_view prefixes[] = {"", " ", "일", "일 ", "가"};
  const std::string_view endings[] = {"", "만", "해", "x", " 일"};
  int wrong = 0;
  for (const std::string_view run : runs) {
    const std::string long_run = repeated(run, 250 / run.size() + 1);
    for (const std::string_view prefix : prefixes) {
      for (std::size_t length = 170; length <= 215; ++length) {
        for (const std::string_view ending : endings) {
          wrong +=
              disagreements(std::string(prefix) + long_run.substr(0, length) + std::string(ending));
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(utf8_walks, read_the_200th_character_when_it_is_a_syllable) {
  // 199 x 십 and then 만 at the 200th position, 억 beyond it.
  const std::string text = repeated("십", max_numeral_chars - 1) + "만억";
  for (const detail::utf8_walk_path& path : detail::utf8_walk_paths) {
    EXPECT_EQ(path.evaluate(text), 19900000) << path.name;
  }
}

TEST(utf8_walks, agree_where_two_syllables_meet_near_2_53) {
  // A total just below 2^53, then every three numeral syllables (and
  // spaces), after prefixes of both parities: whichever syllable of a pair
  // reaches 2^53, and two large units in a row, at either place in a pair.
  const std::string_view syllables[] = {"일", "이", "구", "십", "백", "천",
                                        "만", "억", "조", "경", "해", " "};
  const std::string_view prefixes[] = {"구천칠조천구백구십이억오천사백칠십사",
                                       "구천칠조천구백구십이억오천사백칠십사만",
                                       "구천칠조천구백구십이억오천사백칠십사만구백구십",
                                       "구천칠조천구백구십이억오천사백칠십사만구백구십일"};
  int wrong = 0;
  for (const std::string_view prefix : prefixes) {
    for (const std::string_view a : syllables) {
      for (const std::string_view b : syllables) {
        for (const std::string_view c : syllables) {
          wrong +=
              disagreements(std::string(prefix) + std::string(a) + std::string(b) + std::string(c));
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

class utf8_walk_path_test : public testing::TestWithParam<detail::utf8_walk_path> {};

TEST_P(utf8_walk_path_test, hands_over_to_doubles_exactly_where_the_total_reaches_2_53) {
  const detail::utf8_walk_path& path = GetParam();
  // 2^53 - 1, 2^53, and 2^53 + 1, which rounds; then 해 at once, after
  // skipped text, and after enough syllables for several runs.
  EXPECT_EQ(path.evaluate("구천칠조천구백구십이억오천사백칠십사만구백구십일"), 9007199254740991.0);
  EXPECT_EQ(path.evaluate("구천칠조천구백구십이억오천사백칠십사만구백구십이"), 9007199254740992.0);
  EXPECT_EQ(path.evaluate("구천칠조천구백구십이억오천사백칠십사만구백구십삼"), 9007199254740992.0);
  EXPECT_EQ(path.evaluate("해일"), 1e20);
  EXPECT_EQ(path.evaluate("x 가 해 하나"), 1e20);  // the one is lost to rounding
  EXPECT_EQ(path.evaluate(repeated("구십", 12) + "해" + repeated("구십", 12)), 1080e20 + 1080);
}

INSTANTIATE_TEST_SUITE_P(each, utf8_walk_path_test, testing::ValuesIn(detail::utf8_walk_paths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
