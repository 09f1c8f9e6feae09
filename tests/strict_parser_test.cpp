// The strict parser's parts through its private headers: the straight-line
// step for a group of Hangul does what the general path does, in every
// state it can meet, and a run of blanks taken whole leaves what its
// blanks taken one at a time leave.
#include "parse/parse_strictly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "parse/blank_runs.h"
#include "parse/tokens.h"
#include "utf8/text_readers.h"
#include "utf8/utf8_decoder.h"

namespace {

using korean_numeral::numeral_errc;
namespace detail = korean_numeral::detail;

bool same_state(const detail::group_state& a, const detail::group_state& b) {
  return a.group == b.group && a.pending == b.pending && a.limits == b.limits && a.low == b.low;
}

// The tokens take_in_group is meant to take where they fit.
bool is_group_token(detail::token t) {
  switch (t.kind) {
    case detail::token_kind::hangul_digit:
    case detail::token_kind::small_unit:
    case detail::token_kind::space:
      return true;
    case detail::token_kind::large_unit:
      return t.number <= 3;
    default:
      return false;
  }
}

TEST(strict_parser, takes_a_group_in_straight_lines_as_the_general_path_does) {
  constexpr std::uint32_t groups[] = {0, 7, 2000, 9990};
  int taken = 0;
  for (std::size_t code = 0; code < detail::token_codes; ++code) {
    const auto c = static_cast<detail::token_code>(code);
    for (std::uint32_t pending = 0; pending < 10; ++pending) {
      for (std::uint8_t small_below = 1; small_below <= 4; ++small_below) {
        for (std::uint8_t large_below = 1; large_below <= 6; ++large_below) {
          for (const std::uint32_t group : groups) {
            const detail::group_state before{
                group, pending, detail::group_limits(pending != 0, small_below, large_below),
                12'3456'7890};
            detail::group_state fast = before;
            const bool fits = fast.take_in_group(c);
            detail::strict_parser general;
            const detail::strict_parser::outcome out = general.take(c, before);
            const std::string where =
                "code " + std::to_string(code) + ", pending " + std::to_string(pending) +
                ", small below " + std::to_string(small_below) + ", large below " +
                std::to_string(large_below) + ", group " + std::to_string(group);
            if (fits) {
              ++taken;
              EXPECT_EQ(out.error, numeral_errc::ok) << where;
              EXPECT_TRUE(same_state(fast, out.state)) << where;
            } else {
              EXPECT_TRUE(same_state(fast, before)) << where;
              if (is_group_token(detail::token_meanings[code])) {
                EXPECT_NE(out.error, numeral_errc::ok) << where;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(taken, 1000);
}

TEST(strict_parser, takes_two_syllables_at_once_as_it_takes_them_one_by_one) {
  // Every pair of numeral syllables in the syllable hash's slots, from
  // every state of a group of Hangul and from outside one.
  const auto& entries = detail::numeral_syllables.entries();
  std::vector<std::uint32_t> all_limits = {detail::limit_guards};
  for (const bool pending : {false, true}) {
    for (std::uint8_t small_below = 0; small_below <= 4; ++small_below) {
      for (std::uint8_t large_below = 0; large_below <= 6; ++large_below) {
        all_limits.push_back(detail::group_limits(pending, small_below, large_below));
      }
    }
  }
  int taken = 0;
  for (std::size_t a = 0; a < detail::numeral_syllable_table::slots; ++a) {
    for (std::size_t b = 0; b < detail::numeral_syllable_table::slots; ++b) {
      const detail::token first = detail::token_meanings[entries[a] >> 24];
      const detail::token second = detail::token_meanings[entries[b] >> 24];
      const bool both_large = first.kind == detail::token_kind::large_unit &&
                              second.kind == detail::token_kind::large_unit;
      const detail::group_pair_step& pair =
          detail::group_pairs[a * detail::numeral_syllable_table::slots + b];
      for (const std::uint32_t limits : all_limits) {
        const bool has_pending = (limits & 0xFF) == 0x81;
        for (std::uint32_t pending = has_pending ? 1 : 0; pending <= (has_pending ? 9U : 0U);
             ++pending) {
          for (const std::uint32_t group : {0U, 7U, 2000U}) {
            const detail::group_state before{group, pending, limits, 12'3456'7890};
            detail::group_state paired = before;
            detail::group_state single = before;
            const bool pair_fits = paired.take_pair(pair);
            const bool singles_fit = single.take_in_group(static_cast<detail::token_code>(entries[a] >> 24)) &&
                                     single.take_in_group(static_cast<detail::token_code>(entries[b] >> 24));
            const std::string where = "slots " + std::to_string(a) + " and " + std::to_string(b) +
                                      ", limits " + std::to_string(limits) + ", pending " +
                                      std::to_string(pending) + ", group " + std::to_string(group);
            if (pair_fits) {
              ++taken;
              EXPECT_TRUE(singles_fit) << where;
              EXPECT_TRUE(same_state(paired, single)) << where;
            } else {
              EXPECT_TRUE(same_state(paired, before)) << where;
              EXPECT_TRUE(!singles_fit || both_large) << where;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(taken, 1000);
}

TEST(strict_parser, takes_nothing_in_straight_lines_outside_a_group_of_hangul) {
  // 1 begins Arabic digits, 0 is the lone zero, 하 waits for 나.
  for (const detail::token_code first : {detail::token_code{detail::arabic_zero_code + 1},
                                         detail::arabic_zero_code, detail::native_first_code}) {
    detail::strict_parser fresh;
    const detail::strict_parser::outcome out = fresh.take(first, detail::group_state{});
    ASSERT_EQ(out.error, numeral_errc::ok);
    for (std::size_t code = 0; code < detail::token_codes; ++code) {
      detail::group_state state = out.state;
      EXPECT_FALSE(state.take_in_group(static_cast<detail::token_code>(code))) << code;
    }
  }
}

TEST(blank_runs, measure_every_run_of_spaces_and_tabs) {
  // Every eight bytes drawn from the blanks and from values that are none:
  // NUL, '!' and 0x08, which a borrow from a blank below would make look
  // like a space or a tab, and the blanks with their top bit set. Then each
  // of the 256 byte values at each of the eight places, after blanks and
  // before spaces, tabs, NULs or 0xFF bytes.
  constexpr unsigned char values[] = {' ', '\t', 0x00, '!', 0x08, 0xA0, 0x89};
  constexpr std::size_t count = std::size(values);
  const auto blank = [](unsigned char b) { return b == ' ' || b == '\t'; };
  const auto expected_run = [&](const unsigned char* bytes) {
    std::size_t run = 0;
    while (run < 8 && blank(bytes[run])) {
      ++run;
    }
    return run;
  };
  const auto run_of = [](const unsigned char* bytes) {
    char chars[8];
    for (std::size_t k = 0; k < 8; ++k) {
      chars[k] = static_cast<char>(bytes[k]);
    }
    return detail::ascii_blank_run(chars);
  };
  int wrong = 0;
  std::size_t words = 1;
  for (int i = 0; i < 8; ++i) {
    words *= count;
  }
  for (std::size_t n = 0; n < words; ++n) {
    unsigned char bytes[8];
    std::size_t digits = n;
    for (std::size_t k = 0; k < 8; ++k, digits /= count) {
      bytes[k] = values[digits % count];
    }
    wrong += run_of(bytes) == expected_run(bytes) ? 0 : 1;
  }
  for (unsigned value = 0; value < 256; ++value) {
    for (std::size_t place = 0; place < 8; ++place) {
      for (const unsigned char fill : {' ', '\t', '\0', '\xFF'}) {
        unsigned char bytes[8];
        for (std::size_t k = 0; k < 8; ++k) {
          bytes[k] = k < place ? (k % 2 == 0 ? ' ' : '\t') : fill;
        }
        bytes[place] = static_cast<unsigned char>(value);
        wrong += run_of(bytes) == expected_run(bytes) ? 0 : 1;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A run of `count` blanks, the kind of each (space, tab, U+3000) by `kinds`
// read as base-3 digits, the lowest first.
std::string blank_run(std::size_t count, std::uint64_t kinds) {
  static constexpr std::string_view blanks[] = {" ", "\t", "\u3000"};
  std::string run;
  for (std::size_t k = 0; k < count; ++k, kinds /= 3) {
    run += blanks[kinds % 3];
  }
  return run;
}

// Runs of 0 to 20 blanks: of every mix up to `every_mix_below` blanks, and
// of more a few mixes each: all spaces, all tabs, all U+3000, each in
// turn, and two at random.
std::vector<std::string> blank_runs(std::size_t every_mix_below) {
  std::vector<std::string> runs;
  std::uint64_t mixes = 1;           // 3^count
  std::mt19937_64 random(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  for (std::size_t count = 0; count <= 20; ++count, mixes *= 3) {
    if (count < every_mix_below) {
      for (std::uint64_t kinds = 0; kinds < mixes; ++kinds) {
        runs.push_back(blank_run(count, kinds));
      }
      continue;
    }
    std::uint64_t in_turn = 0;  // the k-th blank of kind k % 3
    for (std::size_t k = count; k-- > 0;) {
      in_turn = in_turn * 3 + k % 3;
    }
    const std::uint64_t mixed[] = {0, (mixes - 1) / 2, mixes - 1, in_turn, random(), random()};
    std::transform(std::begin(mixed), std::end(mixed), std::back_inserter(runs),
                   [count](std::uint64_t kinds) { return blank_run(count, kinds); });
  }
  return runs;
}

std::size_t characters_of(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(blank_runs, take_a_whole_run_and_nothing_after_it) {
  // After the run, what ends it: the end of the text, a syllable, ASCII, a
  // U+3000 cut short, U+3001 (whose first two bytes are U+3000's) and a
  // lone lead byte, the first two after a whole U+3000 too, where two would
  // be read at once; so that the run's last bytes
  // fall at every place of the eight read at once and of the last few read
  // one by one.
  struct ending {
    std::string_view bytes;
    std::size_t blank_bytes;  // at its start, which belong to the run
  };
  constexpr ending endings[] = {{"", 0},
                                {"만", 0},
                                {"x", 0},
                                {"\xE3\x80", 0},
                                {"\xE3", 0},
                                {"\u3001", 0},
                                {"1만", 0},
                                {"\u3000\xE3\x80", 3},
                                {"\u3000\xE3\x80만", 3},
                                {"\u3000\u3001x", 3}};
  const std::vector<std::string> runs = blank_runs(9);
  int wrong = 0;
  for (const std::string& run : runs) {
    for (const ending& e : endings) {
      const std::string text = run + std::string(e.bytes);
      if (text.empty()) {
        continue;
      }
      detail::utf8_codes codes{text.data(), text.data() + text.size()};
      const std::size_t taken = detail::take_blank_run(codes);
      const bool right = taken == characters_of(run) + (e.blank_bytes != 0 ? 1 : 0) &&
                         codes.position == text.data() + run.size() + e.blank_bytes;
      wrong += right ? 0 : 1;
      EXPECT_TRUE(right) << '"' << text << '"';
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Pieces of numerals and of what ends them, with no blank in them.
constexpr std::string_view pieces[] = {
    "일",  "이천", "삼백", "십", "만", "억",       "조",     "경",
    "해",  "영",   "공",   "0",  "7",  "12",       "1,234",  "2천",
    "천2", "하",   "하나", "나", "x",  "\xE3\x80", "\u3001", "구천구백구십구"};

// Calls check on every text of three pieces.
template <typename Check>
void for_each_text_of_three_pieces(const Check& check) {
  for (const std::string_view a : pieces) {
    for (const std::string_view b : pieces) {
      for (const std::string_view c : pieces) {
        check(std::string(a) + std::string(b) + std::string(c));
      }
    }
  }
}

// One reader, then the other, over the same bytes: the UTF-8 reader with
// its fast paths, and the general reader of one character at a time, after
// each of the UTF-8 reader's steps taken until it stands where that one
// does. Counts the places where their parsers, states or characters read
// differ, or their errors.
struct lockstep {
  detail::utf8_codes fast;
  detail::codes_of<detail::utf8_decoded_text> slow;
  detail::strict_parser fast_parser, slow_parser;
  detail::group_state fast_state, slow_state;
  std::size_t fast_position = 0, slow_position = 0;

  explicit lockstep(std::string_view text)
      : fast{text.data(), text.data() + text.size()},
        slow{{text.data(), text.data() + text.size()}} {}

  [[nodiscard]] bool same() const {
    return fast_parser == slow_parser && same_state(fast_state, slow_state) &&
           fast_position == slow_position;
  }

  // The slow reader up to the fast one, or to its first error.
  numeral_errc catch_up() {
    while (slow.text.position != fast.position) {
      const numeral_errc error = detail::take_next(slow, slow_parser, slow_state, slow_position);
      if (error != numeral_errc::ok) {
        return error;
      }
    }
    return numeral_errc::ok;
  }

  // 0 where the two agree at every step and at the end.
  int differences() {
    int different = 0;
    for (;;) {
      detail::take_group_syllables(fast, fast_state, fast_position);
      different += catch_up() == numeral_errc::ok && same() ? 0 : 1;
      if (fast.at_end()) {
        return different +
               (fast_parser.finish(fast_state) == slow_parser.finish(slow_state) && same() ? 0 : 1);
      }
      const numeral_errc error = detail::take_next(fast, fast_parser, fast_state, fast_position);
      if (error != numeral_errc::ok) {
        // The slow reader meets the same error at the same character.
        const numeral_errc slow_error = catch_up_to_error();
        return different + (slow_error == error && slow_position == fast_position ? 0 : 1);
      }
      different += catch_up() == numeral_errc::ok && same() ? 0 : 1;
    }
  }

  numeral_errc catch_up_to_error() {
    while (!slow.at_end()) {
      const numeral_errc error = detail::take_next(slow, slow_parser, slow_state, slow_position);
      if (error != numeral_errc::ok) {
        return error;
      }
    }
    return numeral_errc::ok;
  }
};

// The whole reading and its result, one way and the other.
int disagreements(const std::string& text) {
  lockstep readers(text);
  const int steps = readers.differences();
  const korean_numeral::parse_result fast =
      detail::parse_strictly(detail::utf8_codes{text.data(), text.data() + text.size()});
  const korean_numeral::parse_result slow = detail::parse_strictly(
      detail::codes_of<detail::utf8_decoded_text>{{text.data(), text.data() + text.size()}});
  const bool same_result =
      fast.value == slow.value && fast.error == slow.error && fast.position == slow.position;
  EXPECT_TRUE(steps == 0 && same_result) << '"' << text << '"';
  return steps + (same_result ? 0 : 1);
}

TEST(blank_runs, leave_the_state_that_their_blanks_one_at_a_time_leave) {
  // Texts of one or two pieces, with a run of blanks at every place
  // between their characters and around them: one and none, and a few of
  // every length from 2 to 20.
  const std::vector<std::string> runs = blank_runs(2);
  std::vector<std::string> texts;
  for (const std::string_view a : pieces) {
    texts.emplace_back(a);
    std::transform(std::begin(pieces), std::end(pieces), std::back_inserter(texts),
                   [a](std::string_view b) { return std::string(a) + std::string(b); });
  }
  int wrong = 0;
  long read = 0;
  for (const std::string& text : texts) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        places.push_back(i);
      }
    }
    for (const std::size_t place : places) {
      for (const std::string& run : runs) {
        wrong += disagreements(text.substr(0, place) + run + text.substr(place));
        ++read;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(read, 100'000);
}

TEST(blank_runs, leave_the_state_that_their_blanks_one_at_a_time_leave_in_random_texts) {
  // Pieces and runs of blanks in any order, up to twelve of them.
  const std::vector<std::string> runs = blank_runs(9);
  std::mt19937_64 random(20261223);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
  std::uniform_int_distribution<std::size_t> count(1, 12);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<std::size_t> run(0, runs.size() - 1);
  int wrong = 0;
  for (int n = 0; n < 200'000; ++n) {
    std::string text;
    for (std::size_t parts = count(random); parts > 0; --parts) {
      text += random() % 2 == 0 ? std::string(pieces[piece(random)]) : runs[run(random)];
    }
    wrong += disagreements(text);
  }
  EXPECT_EQ(wrong, 0);
}

// Takes one blank as take_character takes any character.
numeral_errc take_blank(detail::strict_parser& parser, detail::group_state& state) {
  constexpr std::string_view space = " ";
  detail::codes_of<detail::utf8_decoded_text> codes{{space.data(), space.data() + space.size()}};
  std::size_t position = 0;
  return detail::take_character(codes, parser, state, position);
}

TEST(blank_runs, a_second_blank_changes_nothing) {
  // From every state that texts of up to three pieces reach, one
  // character at a time: what take_character does for a run rests on this.
  int wrong = 0;
  int states = 0;
  const auto check = [&](const std::string& text) {
    detail::codes_of<detail::utf8_decoded_text> codes{{text.data(), text.data() + text.size()}};
    detail::strict_parser parser;
    detail::group_state state;
    std::size_t position = 0;
    for (;;) {
      detail::strict_parser once = parser;
      detail::group_state once_state = state;
      const numeral_errc first = take_blank(once, once_state);
      if (first == numeral_errc::ok) {
        detail::strict_parser twice = once;
        detail::group_state twice_state = once_state;
        const numeral_errc second = take_blank(twice, twice_state);
        wrong += second == numeral_errc::ok && twice == once && same_state(twice_state, once_state)
                     ? 0
                     : 1;
        ++states;
      }
      if (codes.at_end() ||
          detail::take_character(codes, parser, state, position) != numeral_errc::ok) {
        return;
      }
    }
  };
  for_each_text_of_three_pieces(check);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(states, 10'000);
}

TEST(strict_parser, a_character_of_no_numeral_fits_no_state) {
  // take_character stops at such a character without the state machine:
  // from every state that texts of up to three pieces reach, the machine
  // gives the same.
  int wrong = 0;
  int states = 0;
  const auto check = [&](const std::string& text) {
    detail::codes_of<detail::utf8_decoded_text> codes{{text.data(), text.data() + text.size()}};
    detail::strict_parser parser;
    detail::group_state state;
    std::size_t position = 0;
    for (;;) {
      detail::strict_parser copy = parser;
      wrong += copy.take(detail::other_code, state).error == numeral_errc::unexpected_character
                   ? 0
                   : 1;
      ++states;
      if (codes.at_end() ||
          detail::take_character(codes, parser, state, position) != numeral_errc::ok) {
        return;
      }
    }
  };
  for_each_text_of_three_pieces(check);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(states, 10'000);
}

TEST(utf8_codes, give_every_three_bytes_the_decoders_code) {
  // Every 24-bit v, alone and before another byte: the syllable hash, the
  // Hangul test and the decoder give what code_of gives the decoded
  // character, and step as far.
  int wrong = 0;
  for (std::uint32_t v = 0; v < (1U << 24); ++v) {
    const std::array<char, 4> bytes = {static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                                       static_cast<char>(v), 'a'};
    for (const std::size_t length : {std::size_t{3}, std::size_t{4}}) {
      const char* end = bytes.data() + length;
      detail::utf8_codes codes{bytes.data(), end};
      const detail::token_code code = codes.next();
      const detail::decoded_char c = detail::decode_utf8(bytes.data(), end);
      wrong += code == detail::code_of(c.value) && codes.position == bytes.data() + c.length ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
