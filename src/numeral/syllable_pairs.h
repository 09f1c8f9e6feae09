// The integer walk over UTF-8 two numeral syllables at a time: one step,
// composed in advance from the two characters' steps, for each pair.
// Canonical numerals are runs of numeral syllables, so this halves the
// updates of the running state, which are what a character costs.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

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
// Two large units in a row have no such form; their pair always hands over
// (handover_amount is 2^53), and the walk takes them one at a time.
struct pair_step {
  std::array<std::uint32_t, 10> group_terms{};
  std::uint32_t keep_group = ~std::uint32_t{0};
  std::uint32_t group_after = 0;
  std::uint32_t digit = 0;
  std::uint64_t large_worth = 0;
  std::uint64_t handover_amount = 0;
};

constexpr pair_step compose(const integer_step& first, const integer_step& second) noexcept {
  pair_step pair;
  pair.digit = second.digit;
  if (first.keep_group != 0) {
    for (std::size_t d = 0; d < pair.group_terms.size(); ++d) {
      pair.group_terms[d] = first.group_terms[d] + second.group_terms[first.digit];
    }
    pair.keep_group = second.keep_group;
    pair.large_worth = second.large_worth;
    pair.handover_amount = second.handover_amount;
  } else if (second.keep_group != 0) {
    pair.group_terms = first.group_terms;
    pair.keep_group = 0;
    pair.group_after = second.group_terms[0];
    pair.large_worth = first.large_worth;
    pair.handover_amount = first.handover_amount;
  } else {
    pair.handover_amount = double_limit;
  }
  return pair;
}

// integer_state::take for a pair: the state after both syllables, or, where
// the total would reach 2^53 (or both are large units), false with the
// state as it was.
[[gnu::always_inline]] constexpr bool take_pair(integer_state& state, const pair_step& s) noexcept {
  const std::uint32_t closing = state.group + s.group_terms[state.pending];
  // A bare unit counts once; the bounds are integer_state::take's.
  const std::uint64_t next_total =
      state.total + (closing != 0 ? closing : 1) * s.large_worth + s.handover_amount;
  if (next_total >= double_limit) [[unlikely]] {
    return false;
  }
  state.total = next_total;
  state.group = (closing & s.keep_group) + s.group_after;
  state.pending = s.digit;
  return true;
}

// The syllable hash's slots (numeral_syllable_table): the bytes each slot
// holds and, for each two slots a and b, the pair step at a x 32 + b.
inline constexpr std::size_t pair_slots = numeral_syllable_table::slots * numeral_syllable_table::slots;

constexpr std::array<std::uint32_t, numeral_syllable_table::slots> make_slot_bytes() noexcept {
  std::array<std::uint32_t, numeral_syllable_table::slots> bytes{};
  for (std::size_t slot = 0; slot < bytes.size(); ++slot) {
    bytes[slot] = numeral_syllables.entries()[slot] & numeral_syllable_table::bytes_mask;
  }
  return bytes;
}

inline constexpr std::array<std::uint32_t, numeral_syllable_table::slots> slot_bytes =
    make_slot_bytes();

constexpr const integer_step& slot_step(std::size_t slot) noexcept {
  return integer_steps[numeral_syllables.entries()[slot] >> 24];
}

constexpr std::array<pair_step, pair_slots> make_pair_steps() noexcept {
  std::array<pair_step, pair_slots> pairs{};
  for (std::size_t a = 0; a < numeral_syllable_table::slots; ++a) {
    for (std::size_t b = 0; b < numeral_syllable_table::slots; ++b) {
      pairs[a * numeral_syllable_table::slots + b] = compose(slot_step(a), slot_step(b));
    }
  }
  return pairs;
}

inline constexpr std::array<pair_step, pair_slots> pair_steps = make_pair_steps();

// Whether the slot holds its own syllable (the others repeat one).
constexpr bool slot_is_taken(std::size_t slot) noexcept {
  return numeral_syllable_table::slot(slot_bytes[slot]) == slot;
}

// Whether each pair step does what its two steps do one after the other,
// from states with pending digits 0, 1, 5 and 9 (the terms are linear in
// the digit), empty and filled groups, and totals far from and just below
// 2^53: the same state where the pair is taken; where it is refused, the
// state unchanged and a refusal by one of the two (unless both are large
// units, which are always left to the single steps).
constexpr bool every_pair_follows_its_steps() noexcept {
  constexpr std::uint32_t pendings[] = {0, 1, 5, 9};
  constexpr std::uint32_t group_bases[] = {0, 9990};
  constexpr std::uint64_t totals[] = {0, 12345678, double_limit - 20000};
  for (std::size_t a = 0; a < numeral_syllable_table::slots; ++a) {
    for (std::size_t b = 0; b < numeral_syllable_table::slots; ++b) {
      if (!slot_is_taken(a) || !slot_is_taken(b)) {
        continue;
      }
      const bool both_large = slot_step(a).keep_group == 0 && slot_step(b).keep_group == 0;
      for (const std::uint32_t pending : pendings) {
        for (const std::uint32_t base : group_bases) {
          for (const std::uint64_t total : totals) {
            const integer_state from{base + pending, total, pending};
            integer_state paired = from;
            integer_state single = from;
            const bool taken = take_pair(paired, pair_steps[a * numeral_syllable_table::slots + b]);
            const bool singles = single.take(slot_step(a)) && single.take(slot_step(b));
            const integer_state& expected = taken ? single : from;
            if (taken ? !singles : singles && !both_large) {
              return false;
            }
            if (paired.group != expected.group || paired.total != expected.total ||
                paired.pending != expected.pending) {
              return false;
            }
          }
        }
      }
    }
  }
  return true;
}

static_assert(every_pair_follows_its_steps(),
              "each pair step does what its two syllables' steps do in turn");

// Takes the numeral syllables and spaces at `position` into `state` as
// take_numeral_syllables does, two syllables a step where both are there
// and the state takes them both.
//
// Each step reads seven bytes (two four-byte loads) and uses up to six, so
// it runs only while seven bytes are there and the characters it may read
// stay within the limit; both hold while `p` is below `fast_end`, because
// every character read uses at least one byte. The last one or two
// syllables of the text are read without going past its end; near the
// limit, or after a step refused there, the single steps finish the run.
[[gnu::always_inline]] inline bool take_syllables_paired(const char*& position, const char* end,
                                                         std::size_t& read,
                                                         integer_state& state) noexcept {
  const char* p = position;
  std::size_t n = read;
  const std::ptrdiff_t room = std::min<std::ptrdiff_t>(
      end - p - 6, static_cast<std::ptrdiff_t>(max_numeral_chars - n) - 1);
  if (room > 0) {
    const char* const fast_end = p + room;
    while (p < fast_end) {
      const std::uint32_t first = leading_three_bytes(p);
      const std::uint32_t second = leading_three_bytes(p + 3);
      const std::size_t a = numeral_syllable_table::slot(first);
      const std::size_t b = numeral_syllable_table::slot(second);
      if (slot_bytes[a] != first) {
        if (*p != ' ') {
          position = p;
          read = n;
          return true;
        }
        ++p;  // a space: no meaning, and the run goes on
        ++n;
        continue;
      }
      if (slot_bytes[b] == second &&
          take_pair(state, pair_steps[a * numeral_syllable_table::slots + b])) {
        p += 6;
        n += 2;
        continue;
      }
      // The second is no numeral syllable, or the pair was refused: the
      // first alone, which hands over where it must.
      if (!state.take(slot_step(a))) [[unlikely]] {
        position = p;
        read = n;
        return false;
      }
      p += 3;
      ++n;
    }
  }
  // A run that ends the text ends in one syllable or two, read here
  // without going past the end; anything else goes one at a time.
  const std::ptrdiff_t left = end - p;
  if (left == 3 && n < max_numeral_chars) {
    const std::uint32_t last = three_bytes_at(p);
    const std::size_t a = numeral_syllable_table::slot(last);
    if (slot_bytes[a] == last && state.take(slot_step(a))) {
      position = end;
      read = n + 1;
      return true;
    }
  } else if (left == 6 && n + 2 <= max_numeral_chars) {
    const std::uint32_t first = leading_three_bytes(p);
    const std::uint32_t second = three_bytes_at(p + 3);
    const std::size_t a = numeral_syllable_table::slot(first);
    const std::size_t b = numeral_syllable_table::slot(second);
    if (slot_bytes[a] == first && slot_bytes[b] == second &&
        take_pair(state, pair_steps[a * numeral_syllable_table::slots + b])) {
      position = end;
      read = n + 2;
      return true;
    }
  }
  position = p;
  read = n;
  return take_numeral_syllables(position, end, read, state);
}

// Reads the integer walk's runs of numeral syllables two at a time.
struct paired_syllables {
  [[gnu::always_inline]] bool operator()(const char*& position, const char* end,
                                         std::size_t& read, integer_state& state) const noexcept {
    return take_syllables_paired(position, end, read, state);
  }
};

}  // namespace korean_numeral::detail
