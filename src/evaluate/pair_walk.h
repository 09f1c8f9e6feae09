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

#include "evaluate/integer_walk.h"
#include "evaluate/utf8_walk.h"
#include "lexicon/compile_time_failure.h"
#include "lexicon/syllable_hash.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"
#include "utf8/text_readers.h"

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
// at a time, as are 공공 (see keeps_pair_form). One syllable alone but 공
// has the form too, for the end of a text.
//
// A bare unit counts once, which the single steps decide by a selection on
// the closing group (closing != 0 ? closing : 1). The pair walk, bound by
// the processor's execution units, leaves the selection's two out: a
// closing group is 0 exactly where the group is empty, so the pair walk
// gives that state a pending index of its own, empty_group, whose term is 1
// in a step that closes the group.
struct alignas(64) pair_step {
  std::array<std::uint32_t, 11> group_terms{};  // by pending digit, then empty_group
  std::uint32_t keep_group = ~std::uint32_t{0};
  std::uint32_t group_after = 0;
  std::uint16_t digit = 0;
  std::uint16_t bytes = 6;  // the bytes the step reads
  std::uint64_t large_worth = 0;
};

static_assert(sizeof(pair_step) == 64, "one cache line a pair step");

// The pending index of the pair walk's state where the group is empty and
// no digit is pending: the single steps' group 0 and pending digit 0.
inline constexpr std::uint32_t empty_group = 10;

// The pair walk's form of the single steps' state, and back.
constexpr integer_state paired(integer_state state) noexcept {
  if (state.group == 0 && state.pending == 0) {
    state.pending = empty_group;
  }
  return state;
}

constexpr integer_state unpaired(integer_state state) noexcept {
  state.pending = state.pending == empty_group ? 0 : state.pending;
  return state;
}

// The term for an empty group (1 where the step closes the group and adds
// nothing else to it: a bare unit), and the empty group's index after a
// step that always leaves the group empty (a large unit last, or 공 after
// one).
constexpr pair_step with_empty_group(pair_step step) noexcept {
  const std::uint32_t none = step.group_terms[0];
  step.group_terms[empty_group] = step.keep_group == 0 && none == 0 ? 1 : none;
  if (step.keep_group == 0 && step.group_after == 0) {
    step.digit = empty_group;
  }
  return step;
}

// Whether a step keeps the pair walk's form: it leaves the group empty
// always or never. A step that keeps the group and adds nothing to it (공,
// 공공) leaves it empty only where it was empty, which its fields cannot
// say; such syllables are taken one at a time.
constexpr bool keeps_pair_form(const pair_step& step) noexcept {
  return step.keep_group == 0 || step.group_terms[0] != 0;
}

// The step of one numeral syllable, without 경 or 해, as a pair_step.
constexpr pair_step alone(const integer_step& step) noexcept {
  pair_step single;
  std::copy(step.group_terms.begin(), step.group_terms.end(), single.group_terms.begin());
  single.keep_group = step.keep_group;
  single.digit = static_cast<std::uint16_t>(step.digit);
  single.bytes = 3;
  single.large_worth = step.large_worth;
  return with_empty_group(single);
}

constexpr pair_step compose(const integer_step& first, const integer_step& second) noexcept {
  pair_step pair;
  pair.digit = static_cast<std::uint16_t>(second.digit);
  if (first.keep_group != 0) {
    for (std::size_t d = 0; d < first.group_terms.size(); ++d) {
      pair.group_terms[d] = first.group_terms[d] + second.group_terms[first.digit];
    }
    pair.keep_group = second.keep_group;
    pair.large_worth = second.large_worth;
  } else {
    std::copy(first.group_terms.begin(), first.group_terms.end(), pair.group_terms.begin());
    pair.keep_group = 0;
    pair.group_after = second.group_terms[0];
    pair.large_worth = first.large_worth;
  }
  return with_empty_group(pair);
}

// Whether two syllables' steps compose into a pair_step.
constexpr bool composable(const integer_step& first, const integer_step& second) noexcept {
  return first.handover_amount == 0 && second.handover_amount == 0 &&
         (first.keep_group != 0 || second.keep_group != 0) &&
         keeps_pair_form(compose(first, second));
}

// Whether a syllable's step alone, at the end of a text, is a pair_step.
constexpr bool endable(const integer_step& step) noexcept {
  return step.handover_amount == 0 && keeps_pair_form(alone(step));
}

// integer_state::take for a pair, on the pair walk's form of the state
// (see paired), without its test of 2^53, which the walk makes once a run
// instead (see evaluate_long_utf8_paired).
[[gnu::always_inline]] constexpr void add_pair(integer_state& state, const pair_step& s) noexcept {
  const std::uint32_t closing = state.group + s.group_terms[state.pending];
  state.total += closing * s.large_worth;
  state.group = (closing & s.keep_group) + s.group_after;
  state.pending = s.digit;
}

// The key of the first six bytes of `word` (as little_endian_at reads
// them): those bytes, inverted, in the top 48 bits, the low 16 zero.
// Inverted, since the walk tests its lead bytes on the inverted word
// (pair_lead_bits), and so the test and the key share one inversion.
constexpr std::uint64_t pair_key_of_word(std::uint64_t word) noexcept { return ~word << 16; }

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
// and the endings: each numeral syllable but 경, 해 and 공 followed by
// three zero bytes. A run never looks up an ending, since it looks up only bytes
// with lead bytes at offsets 0 and 3; the walk looks them up at the end of
// a text, read with zeros past it.
//
// Identity: slot(k) = (k x multiplier mod 2^64) >> 53 takes the keys of the
// 246 pairs and 15 endings to different slots of 2048 (the constructor
// fails to compile otherwise). Each slot's entry is a key with, in its low
// 16 bits, where keys are zero, the offset in bytes of its step among the
// steps (its index x 64, under 2^16); so for a text's key k, entry(k) ^ k
// is below found_below exactly when k is a pair or an ending, and then it
// is that offset: equal keys are that pair or ending, and each one's key
// is found in its own slot. A slot no key takes holds the entry of a key
// that hashes elsewhere, which therefore never matches there. The walk
// adds the offset to the table's address as it is, with no scaling.
class numeral_pair_table {
 public:
  static constexpr std::uint64_t multiplier = 0x1BBD71B7FE95FFD3;
  static constexpr int slot_bits = 11;
  static constexpr std::size_t slots = std::size_t{1} << slot_bits;
  // The syllables that take part: those whose steps compose.
  static constexpr std::size_t syllable_count = 16;
  // Pairs at a x syllable_count + b, endings after them.
  static constexpr std::size_t entry_count = syllable_count * (syllable_count + 1);
  // The offsets of the steps, in bytes, are below this.
  static constexpr std::uint64_t found_below = entry_count * sizeof(pair_step);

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
      some_entry = key | (index * sizeof(pair_step));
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
      if (endable(first)) {
        place(ending_key(syllables[a]), syllable_count * syllable_count + a, alone(first));
      }
    }
    for (std::size_t s = 0; s < slots; ++s) {
      if (!taken[s]) {
        entries_[s] = some_entry;
      }
    }
  }

  // find for the key of the first six bytes of a word, given inverted as
  // `flipped`, with the shift into the key taken into the multiplier:
  // (f x 2^16) x m = f x (m x 2^16), modulo 2^64.
  [[nodiscard]] constexpr std::uint64_t find_flipped(std::uint64_t flipped) const noexcept {
    constexpr std::uint64_t shifted = multiplier << 16;
    return entries_[static_cast<std::size_t>((flipped * shifted) >> (64 - slot_bits))] ^
           (flipped << 16);
  }

  // find for the key of the first six bytes of `word`.
  [[nodiscard]] constexpr std::uint64_t find_word(std::uint64_t word) const noexcept {
    return find_flipped(~word);
  }

  // Where the step of the pair or ending whose key is `key` lies, in bytes
  // from the first step; where `key` is neither, found_below or more.
  [[nodiscard]] constexpr std::uint64_t find(std::uint64_t key) const noexcept {
    return entries_[slot(key)] ^ key;
  }

  // The step `find` found at `offset`.
  [[nodiscard]] constexpr const pair_step& step(std::uint64_t offset) const noexcept {
    if (std::is_constant_evaluated()) {
      return steps_[offset / sizeof(pair_step)];
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return *reinterpret_cast<const pair_step*>(reinterpret_cast<const char*>(steps_.data()) +
                                               offset);
  }

 private:
  // The steps first, at the table's own address: a step's fields are then
  // at fixed offsets from its index x 64.
  std::array<pair_step, entry_count> steps_{};
  std::array<std::uint64_t, slots> entries_{};
};

inline constexpr numeral_pair_table numeral_pairs;

static_assert(numeral_pair_table::found_below <= 0x10000,
              "an offset fits in the key's low 16 bits");

// Whether the entry for `key` is found exactly where `expected`, reads
// `bytes` bytes, and does what the steps `first` and then `second` do one
// after the other (an ending's second is the step of a character without
// a meaning, which changes nothing), from states with pending digits 0, 1, 5
// and 9 (the terms are linear in the digit), empty and filled groups (the
// empty one with no digit pending in the pair walk's form), and
// totals far from and just below 2^53: the same state where the single
// steps take them; where they refuse, a total of 2^53 or more, which the
// walk's test after the run finds.
constexpr bool entry_follows_its_steps(std::uint64_t key, bool expected, std::uint32_t bytes,
                                       const integer_step& first,
                                       const integer_step& second) noexcept {
  const std::uint64_t offset = numeral_pairs.find(key);
  if ((offset < numeral_pair_table::found_below) != expected) {
    return false;
  }
  if (!expected) {
    return true;
  }
  const pair_step& step = numeral_pairs.step(offset);
  if (step.bytes != bytes) {
    return false;
  }
  constexpr std::uint32_t pendings[] = {0, 1, 5, 9};
  constexpr std::uint32_t group_bases[] = {0, 9990};
  constexpr std::uint64_t totals[] = {0, 12345678, double_limit - 20000};
  for (const std::uint32_t pending : pendings) {
    for (const std::uint32_t base : group_bases) {
      for (const std::uint64_t total : totals) {
        integer_state single{base + pending, total, pending};
        integer_state pairs = paired(single);
        add_pair(pairs, step);
        const bool taken = single.take(first) && single.take(second);
        const integer_state expected_pairs = paired(single);
        if (taken ? pairs.group != expected_pairs.group || pairs.total != expected_pairs.total ||
                        pairs.pending != expected_pairs.pending
                  : pairs.total < double_limit) {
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
      if (!entry_follows_its_steps(ending_key(a), endable(first), 3, first, integer_steps[0])) {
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
// set (clear in the inverted word); a space or a zero byte there has it
// clear.
inline constexpr std::uint64_t pair_lead_bits = 0x80000080;

// The paired walk goes on, where it leaves the rest of a text to the
// single steps, through a `Rest`, which gives its result type and:
//  - value(state): the value of a text walked to its end into `state`;
//  - walk_on(cursor, state): the rest of the walk from `cursor`, out of line;
//  - hand_over(cursor, state): the same, where the character at `cursor`
//    takes the total to 2^53, which is where the arithmetic changes.
// rounded_result, evaluate_numeral_utf8's, gives the value in doubles as
// the definition rounds it; evaluate_numeral_exact_utf8 has exact_result.
struct rounded_result {
  static double value(const integer_state& state) noexcept { return state.value(); }
  static double walk_on(const utf8_cursor& cursor, integer_state state) noexcept {
    return continue_utf8(cursor, state);
  }
  static double hand_over(const utf8_cursor& cursor, const integer_state& state) noexcept {
    return continue_utf8_in_doubles(cursor, state.in_doubles());
  }
};

// paired_walk for a text of under eight bytes: one numeral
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
    const std::uint64_t offset = numeral_pairs.find_word(word);
    if (offset < numeral_pair_table::found_below && numeral_pairs.step(offset).bytes == 6) {
      integer_state pairs = paired(run);
      add_pair(pairs, numeral_pairs.step(offset));
      return Rest::value(unpaired(pairs));  // two syllables are far from 2^53
    }
  } else if (size == 0) {
    return Rest::value(run);
  }
  return Rest::walk_on(utf8_cursor{begin, end}, integer_state{});
}

// The characters in [begin, p), a run of a text of eight bytes or more
// that the paired walk has read: its bytes but the continuation bytes
// (10xxxxxx), counted eight at a time. A byte's top bits are 10 exactly
// where bit 7 is set and bit 6, shifted up into bit 7 of the same byte, is
// clear; those bits, moved down to bit 0, add up in each byte (a run is
// under 256 bytes), and a multiplication by 0x0101... adds the bytes into
// the top one. The last bytes are read in the eight that end the run, or
// begin the text, with the others shifted out. Only a walk that goes on
// one character at a time needs the count, so the walk of pairs keeps none.
[[gnu::noinline]] inline std::size_t chars_in_run(const char* begin, const char* p) noexcept {
  constexpr std::uint64_t top_bits = 0x8080808080808080;
  const auto continuation_bytes = [](std::uint64_t word) {
    return (word & ~(word << 1) & top_bits) >> 7;
  };
  const auto bytes = static_cast<std::size_t>(p - begin);
  std::uint64_t in_bytes = 0;
  const char* at = begin;
  for (; p - at >= 8; at += 8) {
    in_bytes += continuation_bytes(little_endian_at<std::uint64_t>(at));
  }
  if (const auto rest = static_cast<int>(p - at); rest != 0) {
    in_bytes +=
        continuation_bytes(bytes >= 8 ? little_endian_at<std::uint64_t>(p - 8) >> (8 * (8 - rest))
                                      : little_endian_at<std::uint64_t>(begin) << (8 * (8 - rest)));
  }
  return bytes - static_cast<std::size_t>((in_bytes * 0x0101010101010101) >> 56);
}

// Where the paired walk's steps start: below this many bytes from the start
// of the text. A character takes a byte at least, so before a step fewer
// than this many characters have been read, and a step reads at most three
// more, within the limit. A step ends at most seven bytes on, so a text of
// max_numeral_chars bytes or more still has eight or more when the steps
// stop, and its end is never read as an ending; a text whose end is read
// so is under max_numeral_chars bytes, and so under as many characters.
inline constexpr std::ptrdiff_t paired_bytes = max_numeral_chars - 14;

static_assert(paired_bytes + 3 <= max_numeral_chars &&
                  paired_bytes - 1 + 7 + 8 <= max_numeral_chars,
              "the paired steps stay within the character limit");

// paired_walk for a text of eight bytes or more walks its first
// run of numeral syllables and spaces two syllables a step where both are
// there and compose (with a space before them or between them, or none),
// one where not, reads the end of the text from the eight bytes that end
// it, and leaves anything else to Rest::walk_on.
//
// Each step reads eight bytes and uses up to seven, so steps start only
// while eight bytes are there, and below paired_bytes, so that the walk
// counts no characters.
//
// A pair's test of 2^53 is made once, after the run: the total only grows,
// and within one text it cannot wrap around (under 200 characters each add
// at most 9000 to a group, so the closed groups come to under 1.8 x 10^6,
// each worth at most 10^12: under 2^61 in all; pair_totals_cannot_wrap
// checks it). Where a pair took the total to 2^53, the text is walked again
// one character at a time, which hands over at the syllable that reached
// it. A single syllable, rarer, is tested at once, and where it reaches
// 2^53 (경 and 해 always do) the walk hands over there.

// Takes the two numeral syllables at `p` into `run` and moves `p` past
// them, where they compose, with a space before them or between them or
// none; otherwise gives false and changes nothing.
[[gnu::always_inline]] inline bool take_pair(const char*& p, integer_state& run) noexcept {
  // The bytes inverted, as the test of the lead bytes and the key take them.
  const std::uint64_t flipped = ~little_endian_at<std::uint64_t>(p);
  if ((flipped & pair_lead_bits) == 0) [[likely]] {
    const std::uint64_t offset = numeral_pairs.find_flipped(flipped);
    if (offset < numeral_pair_table::found_below) [[likely]] {
      add_pair(run, numeral_pairs.step(offset));
      p += 6;
      return true;
    }
  }
  // A space before the two syllables or between them (만 이천, 만 이):
  // the pair with the space taken out, so that a spaced numeral keeps
  // its steps of two.
  const bool space_before = *p == ' ';
  if (space_before != (p[3] == ' ')) {
    // The bytes before the space stay, those after it move down one; by
    // arithmetic, since which side the space is on follows no pattern. The
    // byte shifted in at the top is past the key.
    const std::uint64_t kept = (static_cast<std::uint64_t>(space_before) - 1) & 0xFFFFFF;
    const std::uint64_t pair = (flipped & kept) | ((flipped >> 8) & ~kept);
    if ((pair & pair_lead_bits) == 0) {
      const std::uint64_t offset = numeral_pairs.find_flipped(pair);
      if (offset < numeral_pair_table::found_below) {
        add_pair(run, numeral_pairs.step(offset));
        p += 7;
        return true;
      }
    }
  }
  return false;
}

// The paired walk's end at `p`, where its steps stopped: a run that ends
// the text ends in a pair or an ending, read from the eight bytes that end
// the text with the bytes already read shifted out, one lookup whatever is
// left, so no branch on how much; anything else goes on through `Rest`.
// `run` is in the pair walk's form, and `Rest` is given the single steps'.
template <typename Rest>
[[gnu::always_inline]] inline auto finish_paired(const char* const begin, const char* const p,
                                                 const char* const end,
                                                 integer_state run) noexcept {
  if (run.total >= double_limit) [[unlikely]] {
    return Rest::walk_on(utf8_cursor{begin, end}, integer_state{});
  }
  const std::ptrdiff_t left = end - p;
  if (left > 0 && left < 8) {
    const std::uint64_t word = little_endian_at<std::uint64_t>(end - 8) >> (8 * (8 - left));
    const std::uint64_t offset = numeral_pairs.find_word(word);
    if (offset < numeral_pair_table::found_below) [[likely]] {
      const pair_step& step = numeral_pairs.step(offset);
      if (step.bytes == left) [[likely]] {
        add_pair(run, step);
        if (run.total < double_limit) [[likely]] {
          return Rest::value(unpaired(run));
        }
        return Rest::walk_on(utf8_cursor{begin, end}, integer_state{});
      }
    }
  }
  return Rest::walk_on(utf8_cursor{p, end, chars_in_run(begin, p)}, unpaired(run));
}

// The paired walk on from `p`, below `steps_end`, where the bytes at `p`
// are no pair: one syllable, after a space or not, and the space after it
// (one path for both places of a space, which a numeral's spelling decides,
// not the walk), then pairs again. Out of line, so that the walk of pairs
// alone keeps to the registers it needs.
template <typename Rest>
[[gnu::noinline, gnu::aligned(64)]] auto walk_paired_from(const char* const begin, const char* p,
                                                          const char* const steps_end,
                                                          const char* const end,
                                                          integer_state run) noexcept {
  do {
    const bool space_before = *p == ' ';
    const char* const q = p + static_cast<int>(space_before);
    const std::uint32_t bytes = leading_three_bytes(q);
    const std::uint32_t entry = numeral_syllables.entry(bytes);
    if ((entry & numeral_syllable_table::bytes_mask) != bytes) {
      break;
    }
    integer_state single = unpaired(run);
    if (!single.take(entry >> 24)) [[unlikely]] {
      if (run.total >= double_limit) {
        break;  // a pair before reached 2^53: the text again, in finish_paired
      }
      // This syllable (경 or 해, say) takes the total to 2^53.
      return Rest::hand_over(utf8_cursor{q, end, chars_in_run(begin, q)}, single);
    }
    run = paired(single);
    p = q + 3 + static_cast<int>(q[3] == ' ');
    while (p < steps_end && take_pair(p, run)) {
    }
  } while (p < steps_end);
  return finish_paired<Rest>(begin, p, end, run);
}

// Aligned to a cache line, as are the walk's other hot functions out of
// line: where a loop falls in the lines and windows the processor fetches
// moves its speed by up to a tenth, and this keeps that from depending on
// the code that happens to be linked before it.
template <typename Rest>
[[gnu::noinline, gnu::aligned(64)]] auto evaluate_long_utf8_paired(const char* const begin,
                                                                   const char* const end) noexcept {
  const char* const steps_end = begin + std::min(end - begin - 7, paired_bytes);
  const char* p = begin;
  integer_state run = paired(integer_state{});
  while (p < steps_end) {
    if (!take_pair(p, run)) [[unlikely]] {
      return walk_paired_from<Rest>(begin, p, steps_end, end, run);
    }
  }
  return finish_paired<Rest>(begin, p, end, run);
}

// The value of the UTF-8 text [begin, end), as evaluate_utf8 gives it, or
// as `Rest` goes on from the integer walk. A text of under eight bytes is
// one or two syllables, or goes through Rest::walk_on, in a function too
// small to need a frame.
template <typename Rest = rounded_result>
[[gnu::always_inline]] inline auto paired_walk(const char* const begin,
                                                        const char* const end) noexcept {
  if (end - begin >= 8) {
    return evaluate_long_utf8_paired<Rest>(begin, end);
  }
  return evaluate_short_utf8_paired<Rest>(begin, end);
}

}  // namespace korean_numeral::detail
