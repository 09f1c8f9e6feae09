// The numeral writers that format_numeral and format_number share. Each
// writes at `out` with fixed-size copies that may reach past the numeral's
// end, and returns the end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "korean_numeral.h"
#include "lexicon/counters.h"

namespace korean_numeral::detail {

// The room past a numeral's end that its writer may write into.
inline constexpr std::size_t numeral_slack = 16;

// The longest numeral of the four Sino styles: six groups of at most seven
// syllables (구천구백구십구), five large units and, in the spaced style,
// five spaces.
inline constexpr std::size_t longest_sino_numeral = 6 * 7 * 3 + 5 * 3 + 5;

// Writes the numeral for `value` (below numeral_limit, and not 0 in the
// ordinal style) in `style`, one of the six, at `out`, which has room for
// max_formatted_bytes + numeral_slack.
char* put_numeral(char* out, whole_number value, numeral_style style) noexcept;

// Writes the form of `value` (below numeral_limit) before a native
// counter: 영 for 0, the native attributive for 1 to 99 (한, 스무, 스물한),
// and above 99 the hundreds and up as the hangul style writes them with
// the attributive of the last two digits (백스물세). Room as for
// put_numeral.
char* put_attributive(char* out, whole_number value) noexcept;

// Writes the Sino word of one decimal digit, 영 for 0 (three bytes).
char* put_digit_word(char* out, unsigned digit) noexcept;

// A word of at most 15 bytes and its length, in 16 bytes, so that one
// fixed-size copy writes it.
struct short_word {
  std::array<char, 15> bytes{};
  std::uint8_t length = 0;
};

static_assert(sizeof(short_word) == numeral_slack);

// The flags of a counter that change how a number below 100 is written
// before it.
inline constexpr std::uint8_t flags_before_counter =
    solid | takes_seo_neo | takes_seok_neok | first_is_cheot | sino_from_13;

// Counters alike in the words of a number below 100 before them: the
// system they take and flags_before_counter of their flags.
struct counter_kind {
  numeral_system system = numeral_system::sino;
  std::uint8_t flags = no_flags;

  friend constexpr bool operator==(counter_kind, counter_kind) = default;
};

constexpr counter_kind kind_of(const counter_entry& counter) noexcept {
  return {counter.system, static_cast<std::uint8_t>(counter.flags & flags_before_counter)};
}

// The kinds of the counters that stand without 제, each once, in the order
// of their first counter.
constexpr std::size_t count_counter_kinds() noexcept {
  std::size_t kinds = 0;
  for (std::size_t i = 0; i < counters.size(); ++i) {
    bool first_of_kind = (counters[i].flags & after_je_only) == 0;
    for (std::size_t j = 0; j < i && first_of_kind; ++j) {
      first_of_kind = (counters[j].flags & after_je_only) != 0 ||
                      kind_of(counters[j]) != kind_of(counters[i]);
    }
    kinds += first_of_kind ? 1 : 0;
  }
  return kinds;
}

inline constexpr std::size_t counter_kind_count = count_counter_kinds();

// The values below 100 that small_numbers_before_counters holds a row of
// words for.
inline constexpr std::size_t small_numbers = 100;

// Where a counter's words stand in small_numbers_before_counters: none.
inline constexpr std::uint16_t no_small_numbers = 0xFFFF;

struct counter_kinds {
  std::array<counter_kind, counter_kind_count> kinds{};
  // By counter id: the index in small_numbers_before_counters of the words
  // of 0 before it, small_numbers times its kind's index in `kinds`;
  // no_small_numbers for no counter and for the counters that stand only
  // after 제.
  std::array<std::uint16_t, counters.size() + 1> first_small_number{};
};

constexpr counter_kinds make_counter_kinds() noexcept {
  counter_kinds k{};
  k.first_small_number.fill(no_small_numbers);
  std::size_t kinds = 0;
  for (std::size_t i = 0; i < counters.size(); ++i) {
    if ((counters[i].flags & after_je_only) != 0) {
      continue;
    }
    std::size_t kind = 0;
    while (kind < kinds && k.kinds[kind] != kind_of(counters[i])) {
      ++kind;
    }
    if (kind == kinds) {
      k.kinds[kinds++] = kind_of(counters[i]);
    }
    k.first_small_number[id_of_counter(i)] = static_cast<std::uint16_t>(kind * small_numbers);
  }
  return k;
}

inline constexpr counter_kinds kinds_of_counters = make_counter_kinds();

// The words of each value below 100 before a counter of each kind, a row
// for each kind in the order of kinds_of_counters.kinds, in every style
// but mixed (digits) and financial (일십): 세 (개), 스무 (살), 첫 (번째), 서
// (돈), 십오 (시), 유 (월), 삼십 (원), 영 (개).
using small_numbers_table = std::array<short_word, counter_kind_count * small_numbers>;
static_assert(counter_kind_count * small_numbers < no_small_numbers);
extern const small_numbers_table small_numbers_before_counters;

}  // namespace korean_numeral::detail
