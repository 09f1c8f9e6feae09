// The integer walk over UTF-8 two numeral syllables at a time: their six
// bytes, read in one load, find by a perfect hash one update composed in
// advance from the two characters' steps. Canonical numerals are runs of
// numeral syllables, so this halves the updates of the running state and
// the lookups, which are what a character costs.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "compile_time_failure.h"
#include "hangul_syllable_utf8.h"
#include "integer_walk.h"
#include "numeral_text.h"
#include "utf8_walk.h"

namespace korean_numeral::detail {

// The update of two numeral syllables in a row, of the integer walk's form
// with one more field: the group after the pair is (closing & keep_group)
// + group_after. Neither syllable is skipped, so the first leaves its own
// digit pending (0 after a unit) and the second's term is fixed by it:
//  - first no large unit: the group terms add up (the first's by pending
//    digit, the second's for the first's digit) and the second decides the
//    rest;
//  - first a large unit, the second not: the first closes the group as it
//    would alone, and the second's term for no pending digit starts the
//    new group.
// Two large units in a row have no such form, nor has 경 or 해, which hand
// over at once; such pairs are not composed, and the walk takes them one
// at a time. One syllable alone has the form too, for the end of a text.
struct alignas(64) pair_step {
  std::array<std::uint32_t, 10> group_terms{};
  std::uint32_t keep_group = ~std::uint32_t{0};
  std::uint32_t group_after = 0;
  std::uint32_t digit = 0;
  std::uint32_t bytes = 6;  // the bytes the step reads
  std::uint64_t large_worth = 0;
};

static_assert(sizeof(pair_step) == 64, "one cache line a pair step");

// Whether two syllables' steps compose into a pair_step.
constexpr bool composable(const integer_step& first, const integer_step& second) noexcept {
  return first.handover_amount == 0 && second.handover_amount == 0 &&
         (first.keep_group != 0 || second.keep_group != 0);
}

// The step of one numeral syllable, without 경 or 해, as a pair_step.
constexpr pair_step alone(const integer_step& step) noexcept {
  pair_step single;
  single.group_terms = step.group_terms;
  single.keep_group = step.keep_group;
  single.digit = step.digit;
  single.bytes = 3;
  single.large_worth = step.large_worth;
  return single;
}

constexpr pair_step compose(const integer_step& first, const integer_step& second) noexcept {
  pair_step pair;
  pair.digit = second.digit;
  if (first.keep_group != 0) {
    for (std::size_t d = 0; d < pair.group_terms.size(); ++d) {
      pair.group_terms[d] = first.group_terms[d] + second.group_terms[first.digit];
    }
    pair.keep_group = second.keep_group;
    pair.large_worth = second.large_worth;
  } else {
    pair.group_terms = first.group_terms;
    pair.keep_group = 0;
    pair.group_after = second.group_terms[0];
    pair.large_worth = first.large_worth;
  }
  return pair;
}

// integer_state::take for a pair, without its test of 2^53, which the
// walk makes once a run instead (see evaluate_long_utf8_paired).
[[gnu::always_inline]] constexpr void add_pair(integer_state& state, const pair_step& s) noexcept {
  const std::uint32_t closing = state.group + s.group_terms[state.pending];
  // A bare unit counts once.
  state.total += (closing != 0 ? closing : 1) * s.large_worth;
  state.group = (closing & s.keep_group) + s.group_after;
  state.pending = s.digit;
}

// The bytes at `p` as one number, the first byte lowest, on any machine.
template <typename Word>
Word little_endian_at(const char* p) noexcept {
  static_assert(std::endian::native == std::endian::little ||
                std::endian::native == std::endian::big);
  Word word = 0;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    if constexpr (sizeof word == 8) {
      word = __builtin_bswap64(word);
    } else {
      word = __builtin_bswap32(word);
    }
  }
  return word;
}

// The key of the first six bytes of `word` (as little_endian_at reads
// them): those bytes in the top 48 bits, the low 16 zero.
constexpr std::uint64_t pair_key_of_word(std::uint64_t word) noexcept { return word << 16; }

// The bytes of a character of the Hangul block, the first lowest.
constexpr std::uint64_t little_endian_bytes_of(char32_t c) noexcept {
  const std::uint32_t v = numeral_syllable_table::bytes_of(c);  // the first byte highest
  return std::uint64_t{(v >> 16) | (v & 0xFF00) | (v & 0xFF) << 16};
}

// The key of the characters a and b of the Hangul block, one after the other.
constexpr std::uint64_t pair_key(char32_t a, char32_t b) noexcept {
  return pair_key_of_word(little_endian_bytes_of(a) | little_endian_bytes_of(b) << 24);
}

// The key of the character c of the Hangul block followed by three zero
// bytes: the last syllable of a text, as the walk reads the end of a text
// (zeros past its end).
constexpr std::uint64_t ending_key(char32_t c) noexcept {
  return pair_key_of_word(little_endian_bytes_of(c));
}

// The composable pairs of numeral syllables, found from their six bytes,
// and the endings: each numeral syllable but 경 and 해 followed by three
// zero bytes. A run never looks up an ending, since it looks up only bytes
// with lead bytes at offsets 0 and 3; the walk looks them up at the end of
// a text, read with zeros past it.
//
// Identity: slot(k) = (k x multiplier mod 2^64) >> 53 takes the keys of the
// 247 pairs and 16 endings to different slots of 2048 (the constructor
// fails to compile otherwise). Each slot's entry is a key with its index
// in its low 16 bits, where keys are zero; so for a text's key k,
// entry(k) ^ k is below entry_count exactly when k is a pair or an ending,
// and then it is its index: equal keys are that pair or ending, and each
// one's key is found in its own slot. A slot no key takes holds the entry
// of a key that hashes elsewhere, which therefore never matches there.
class numeral_pair_table {
 public:
  static constexpr std::uint64_t multiplier = 0x99605E1212E97159;
  static constexpr int slot_bits = 11;
  static constexpr std::size_t slots = std::size_t{1} << slot_bits;
  // The syllables that take part: those whose steps compose.
  static constexpr std::size_t syllable_count = 16;
  // Pairs at a x syllable_count + b, endings after them.
  static constexpr std::size_t entry_count = syllable_count * (syllable_count + 1);

  static constexpr std::size_t slot(std::uint64_t key) noexcept {
    return static_cast<std::size_t>((key * multiplier) >> (64 - slot_bits));
  }

  constexpr numeral_pair_table() {
    std::array<char32_t, syllable_count> syllables{};
    std::size_t count = 0;
    for (const std::u32string_view chars : {digit_chars, small_unit_chars, large_unit_chars}) {
      for (const char32_t c : chars) {
        if (c >= symbol_table::hangul_first && symbols.find(c).kind != symbol_kind::skipped &&
            integer_steps[symbols.index_of(c)].handover_amount == 0 &&
            std::find(syllables.begin(), syllables.begin() + count, c) ==
                syllables.begin() + count) {
          syllables.at(count++) = c;  // fails to compile if more come
        }
      }
    }
    if (count != syllable_count) {
      compile_time_failure("the numeral syllables that compose changed: update syllable_count");
    }
    std::array<bool, slots> taken{};
    std::uint64_t some_entry = 0;
    const auto place = [&](std::uint64_t key, std::size_t index, const pair_step& step) {
      if (taken[slot(key)]) {
        compile_time_failure("two keys in one slot: choose another multiplier");
      }
      taken[slot(key)] = true;
      some_entry = key | index;
      entries_[slot(key)] = some_entry;
      steps_[index] = step;
    };
    for (std::size_t a = 0; a < count; ++a) {
      const integer_step& first = integer_steps[symbols.index_of(syllables[a])];
      for (std::size_t b = 0; b < count; ++b) {
        const integer_step& second = integer_steps[symbols.index_of(syllables[b])];
        if (composable(first, second)) {
          place(pair_key(syllables[a], syllables[b]), a * syllable_count + b,
                compose(first, second));
        }
      }
      place(ending_key(syllables[a]), syllable_count * syllable_count + a, alone(first));
    }
    for (std::size_t s = 0; s < slots; ++s) {
      if (!taken[s]) {
        entries_[s] = some_entry;
      }
    }
  }

  // The index of the pair or ending whose key is `key`, or, where `key` is
  // neither, a number of entry_count or more.
  [[nodiscard]] constexpr std::uint64_t find(std::uint64_t key) const noexcept {
    return entries_[slot(key)] ^ key;
  }

  [[nodiscard]] constexpr const pair_step& step(std::uint64_t index) const noexcept {
    return steps_[index];
  }

 private:
  // The steps first, at the table's own address: a step's fields are then
  // at fixed offsets from its index x 64.
  std::array<pair_step, entry_count> steps_{};
  std::array<std::uint64_t, slots> entries_{};
};

inline constexpr numeral_pair_table numeral_pairs;

static_assert(numeral_pair_table::entry_count <= 0x10000, "an index fits in the key's low 16 bits");

// Whether the entry for `key` is found exactly where `expected`, reads
// `bytes` bytes, and does what the steps `first` and then `second` do one
// after the other (an ending's second is the step of a character without
// a meaning, which changes nothing), from states with pending digits 0, 1, 5
// and 9 (the terms are linear in the digit), empty and filled groups, and
// totals far from and just below 2^53: the same state where the single
// steps take them; where they refuse, a total of 2^53 or more, which the
// walk's test after the run finds.
constexpr bool entry_follows_its_steps(std::uint64_t key, bool expected, std::uint32_t bytes,
                                       const integer_step& first,
                                       const integer_step& second) noexcept {
  const std::uint64_t index = numeral_pairs.find(key);
  if ((index < numeral_pair_table::entry_count) != expected) {
    return false;
  }
  if (!expected) {
    return true;
  }
  const pair_step& step = numeral_pairs.step(index);
  if (step.bytes != bytes) {
    return false;
  }
  constexpr std::uint32_t pendings[] = {0, 1, 5, 9};
  constexpr std::uint32_t group_bases[] = {0, 9990};
  constexpr std::uint64_t totals[] = {0, 12345678, double_limit - 20000};
  for (const std::uint32_t pending : pendings) {
    for (const std::uint32_t base : group_bases) {
      for (const std::uint64_t total : totals) {
        integer_state paired{base + pending, total, pending};
        integer_state single = paired;
        add_pair(paired, step);
        const bool taken = single.take(first) && single.take(second);
        if (taken ? paired.group != single.group || paired.total != single.total ||
                        paired.pending != single.pending
                  : paired.total < double_limit) {
          return false;
        }
      }
    }
  }
  return true;
}

// Every pair of numeral syllables and every numeral syllable as an ending.
constexpr bool every_pair_follows_its_steps() noexcept {
  constexpr std::u32string_view tables[] = {digit_chars, small_unit_chars, large_unit_chars};
  for (const std::u32string_view first_chars : tables) {
    for (const char32_t a : first_chars) {
      if (a < symbol_table::hangul_first) {
        continue;  // the filler N is no syllable
      }
      const integer_step& first = integer_steps[symbols.index_of(a)];
      if (!entry_follows_its_steps(ending_key(a), first.handover_amount == 0, 3, first,
                                   integer_steps[0])) {
        return false;
      }
      for (const std::u32string_view second_chars : tables) {
        for (const char32_t b : second_chars) {
          const integer_step& second = integer_steps[symbols.index_of(b)];
          if (b >= symbol_table::hangul_first &&
              !entry_follows_its_steps(pair_key(a, b), composable(first, second), 6, first,
                                       second)) {
            return false;
          }
        }
      }
    }
  }
  return true;
}

static_assert(every_pair_follows_its_steps(),
              "each pair step does what its syllables' steps do in turn");

// Whether a run of pair steps, whose test of 2^53 waits for the run's end,
// cannot wrap the total around: from below 2^53, each of the limit's
// characters adds at most the largest group term to a group, and each
// closes a group worth at most the largest worth a pair step has (a bare
// unit counts once).
constexpr bool pair_totals_cannot_wrap() noexcept {
  std::uint64_t term = 0;
  std::uint64_t worth = 0;
  for (const integer_step& step : integer_steps) {
    for (const std::uint32_t t : step.group_terms) {
      term = std::max<std::uint64_t>(term, t);
    }
    if (step.handover_amount == 0) {
      worth = std::max(worth, step.large_worth);
    }
  }
  // The closed groups' sum, bare units included, times the largest worth.
  return max_numeral_chars * (term + 1) <= (~std::uint64_t{0} - double_limit) / worth;
}

static_assert(pair_totals_cannot_wrap(), "a run's total stays below 2^64 until it is tested");

// Bytes 0 and 3 of two syllables are their lead bytes, with the top bit
// set; a space or a zero byte there has it clear.
inline constexpr std::uint64_t pair_lead_bits = 0x80000080;

// The paired walk goes on, where it leaves the rest of a text to the
// single steps, through a `Rest`, which gives its result type and:
//  - value(state): the value of a text walked to its end into `state`;
//  - walk_on(cursor, state): the rest of the walk from `cursor`, out of line;
//  - hand_over(cursor, state): the same, where the character at `cursor`
//    takes the total to 2^53, which is where the arithmetic changes.
// utf8_in_doubles is evaluate_numeral_utf8's.
struct utf8_in_doubles {
  static double value(const integer_state& state) noexcept { return state.value(); }
  static double walk_on(const utf8_cursor& cursor, integer_state state) noexcept {
    return continue_utf8(cursor, state);
  }
  static double hand_over(const utf8_cursor& cursor, const integer_state& state) noexcept {
    return continue_utf8_in_doubles(cursor, state.in_doubles());
  }
};

// evaluate_utf8_paired for a text of under eight bytes: one numeral
// syllable or two, read without going past the end; anything else through
// Rest::walk_on.
template <typename Rest>
[[gnu::always_inline]] inline auto evaluate_short_utf8_paired(const char* const begin,
                                                              const char* const end) noexcept {
  integer_state run;
  const std::ptrdiff_t size = end - begin;
  if (size == 3) {
    const std::uint32_t last = three_bytes_at(begin);
    const std::uint32_t entry = numeral_syllables.entry(last);
    if ((entry & numeral_syllable_table::bytes_mask) == last && run.take(entry >> 24)) {
      return Rest::value(run);
    }
  } else if (size == 6) {
    // Bytes 0 to 3, and 4 and 5 from the four bytes ending the text.
    const std::uint64_t word = little_endian_at<std::uint32_t>(begin) |
                               std::uint64_t{little_endian_at<std::uint32_t>(begin + 2) >> 16}
                                   << 32;
    const std::uint64_t index = numeral_pairs.find(pair_key_of_word(word));
    if (index < numeral_pair_table::entry_count && numeral_pairs.step(index).bytes == 6) {
      add_pair(run, numeral_pairs.step(index));
      return Rest::value(run);  // two syllables are far from 2^53
    }
  } else if (size == 0) {
    return Rest::value(run);
  }
  return Rest::walk_on(utf8_cursor{begin, end}, integer_state{});
}

// evaluate_utf8_paired for a text of eight bytes or more: its first run of
// numeral syllables and spaces two syllables a step where both are there
// and compose (with a space before them or between them, or none), one
// where not, the end of the text from the eight bytes that end it, and
// anything else through Rest::walk_on.
//
// Each step reads eight bytes and uses up to seven, and reads at most three
// characters, so it runs only while eight bytes are there and at most 197
// characters have been read.
//
// A pair's test of 2^53 is made once, after the run: the total only grows,
// and within one text it cannot wrap around (under 200 characters each add
// at most 9000 to a group, so the closed groups come to under 1.8 x 10^6,
// each worth at most 10^12: under 2^61 in all; pair_totals_cannot_wrap
// checks it). Where a pair took the total to 2^53, the text is walked again
// one character at a time, which hands over at the syllable that reached
// it. A single syllable, rarer, is tested at once, and where it reaches
// 2^53 (경 and 해 always do) the walk hands over there.
template <typename Rest>
[[gnu::noinline]] auto evaluate_long_utf8_paired(const char* const begin,
                                                 const char* const end) noexcept {
  const std::ptrdiff_t size = end - begin;
  const std::ptrdiff_t byte_end = size - 7;
  std::ptrdiff_t i = 0;
  std::ptrdiff_t spaces = 0;
  const auto char_end = [&spaces] {
    return static_cast<std::ptrdiff_t>(3 * (max_numeral_chars - 3)) + 1 - 2 * spaces;
  };
  std::ptrdiff_t fast_end = std::min(byte_end, char_end());
  integer_state run;
  while (i < fast_end) {
    const char* const p = begin + i;
    const auto word = little_endian_at<std::uint64_t>(p);
    if ((~word & pair_lead_bits) == 0) [[likely]] {
      const std::uint64_t index = numeral_pairs.find(pair_key_of_word(word));
      if (index < numeral_pair_table::entry_count) [[likely]] {
        add_pair(run, numeral_pairs.step(index));
        i += 6;
        continue;
      }
    }
    // A space before the two syllables or between them (만 이천, 만 이):
    // the pair with the space taken out, so that a spaced numeral keeps
    // its steps of two.
    const bool space_before = *p == ' ';
    if (space_before != (p[3] == ' ')) {
      // The bytes before the space stay, those after it move down one; by
      // arithmetic, since which side the space is on follows no pattern.
      const std::uint64_t kept = (std::uint64_t{space_before} - 1) & 0xFFFFFF;
      const std::uint64_t pair = (word & kept) | ((word >> 8) & ~kept);
      if ((~pair & pair_lead_bits) == 0) {
        const std::uint64_t index = numeral_pairs.find(pair_key_of_word(pair));
        if (index < numeral_pair_table::entry_count) {
          add_pair(run, numeral_pairs.step(index));
          i += 7;
          ++spaces;
          fast_end = std::min(byte_end, char_end());
          continue;
        }
      }
    }
    // One syllable, after a space or not, and the space after it: one path
    // for both places of a space, which a numeral's spelling decides, not
    // the walk.
    const char* const q = p + static_cast<int>(space_before);
    const std::uint32_t bytes = leading_three_bytes(q);
    const std::uint32_t entry = numeral_syllables.entry(bytes);
    if ((entry & numeral_syllable_table::bytes_mask) != bytes) {
      break;
    }
    if (!run.take(entry >> 24)) [[unlikely]] {
      if (run.total >= double_limit) {
        break;  // a pair before reached 2^53: the text again, below
      }
      // This syllable (경 or 해, say) takes the total to 2^53.
      const auto read = static_cast<std::size_t>(i + 2 * spaces) / 3 + (space_before ? 1 : 0);
      return Rest::hand_over(utf8_cursor{q, end, read}, run);
    }
    const bool space_after = q[3] == ' ';
    i += 3 + static_cast<int>(space_before) + static_cast<int>(space_after);
    spaces += static_cast<int>(space_before) + static_cast<int>(space_after);
    fast_end = std::min(byte_end, char_end());
  }
  if (run.total >= double_limit) [[unlikely]] {
    return Rest::walk_on(utf8_cursor{begin, end}, integer_state{});
  }
  // A run that ends the text ends in a pair or an ending, read from the
  // eight bytes that end the text with the bytes already read shifted out:
  // one lookup whatever is left, so no branch on how much.
  // Characters read: a syllable takes three bytes, a space one.
  const auto read = static_cast<std::size_t>(i + 2 * spaces) / 3;
  const std::ptrdiff_t left = size - i;
  if (left > 0 && left < 8) {
    const std::uint64_t word = little_endian_at<std::uint64_t>(end - 8) >> (8 * (8 - left));
    const std::uint64_t index = numeral_pairs.find(pair_key_of_word(word));
    if (index < numeral_pair_table::entry_count) [[likely]] {
      const pair_step& step = numeral_pairs.step(index);
      if (step.bytes == left && read + step.bytes / 3 <= max_numeral_chars) [[likely]] {
        add_pair(run, step);
        if (run.total < double_limit) [[likely]] {
          return Rest::value(run);
        }
        return Rest::walk_on(utf8_cursor{begin, end}, integer_state{});
      }
    }
  }
  return Rest::walk_on(utf8_cursor{begin + i, end, read}, run);
}

// The value of the UTF-8 text [begin, end), as evaluate_utf8 gives it, or
// as `Rest` goes on from the integer walk. A text of under eight bytes is
// one or two syllables, or goes through Rest::walk_on, in a function too
// small to need a frame.
template <typename Rest = utf8_in_doubles>
[[gnu::always_inline]] inline auto evaluate_utf8_paired(const char* const begin,
                                                        const char* const end) noexcept {
  if (end - begin >= 8) {
    return evaluate_long_utf8_paired<Rest>(begin, end);
  }
  return evaluate_short_utf8_paired<Rest>(begin, end);
}

}  // namespace korean_numeral::detail
