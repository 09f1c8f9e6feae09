// The strict parser's parts through its private headers: the straight-line
// step for a group of Hangul does what the general path does, in every
// state it can meet.
#include "parse/parse_strictly.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "parse/tokens.h"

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

}  // namespace
