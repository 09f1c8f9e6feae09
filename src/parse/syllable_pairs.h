// The parser's fast path over UTF-8: numeral syllables recognised by the
// syllable hash and taken two at a time by composed group steps, without
// the checks for the end of the text that the general reader makes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "lexicon/syllable_hash.h"
#include "parse/group_step.h"
#include "parse/tokens.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"

namespace korean_numeral::detail {

// The group steps of the numeral syllables by their slot in the syllable
// hash (see numeral_syllable_table), each with the bytes that must match:
// a slot's bytes and step are those of the syllable in its entry, so
// `bytes == v` holds exactly where v is that syllable.
struct syllable_group_step {
  std::uint32_t bytes = 0;
  group_step step;
};

constexpr std::array<syllable_group_step, numeral_syllable_table::slots>
make_syllable_group_steps() noexcept {
  std::array<syllable_group_step, numeral_syllable_table::slots> steps{};
  for (std::size_t slot = 0; slot < steps.size(); ++slot) {
    const std::uint32_t entry = numeral_syllables.entries()[slot];
    steps[slot] = syllable_group_step{entry & numeral_syllable_table::bytes_mask,
                                      group_steps[entry >> 24]};
  }
  return steps;
}

inline constexpr std::array<syllable_group_step, numeral_syllable_table::slots>
    syllable_group_steps = make_syllable_group_steps();

// The pair step of the tokens `first` and `second` (see group_pair_step).
//
// Both fit exactly when, byte by byte, the limits meet the first's need
// and, in the bytes the first keeps, the second's need too: in the bytes
// the first sets, the second's need is met or not whatever the limits
// were. After the first the pending digit is its digit (0 after a unit),
// so the second's term is fixed:
//  - a digit first (nothing pending before it): the second's term for that
//    digit, the digit itself counted in the closing sum;
//  - a small unit first: its term by pending digit plus the second's term
//    for none;
//  - a large unit first (the second not): the closing sum is the group
//    and the pending digit, as the unit alone takes it, and the second's
//    term for none starts the new group.
constexpr group_pair_step make_group_pair(token first, token second) noexcept {
  const group_step a = group_step_for(first);
  const group_step b = group_step_for(second);
  group_pair_step pair;
  if (first.kind == token_kind::space || second.kind == token_kind::space ||
      (first.kind == token_kind::large_unit && second.kind == token_kind::large_unit)) {
    return pair;
  }
  std::uint32_t needs = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t need_a = a.needs >> shift & 0xFF;
    const std::uint32_t need_b = b.needs >> shift & 0xFF;
    if ((a.keep_limits >> shift & 0xFF) == 0xFF) {
      needs |= (need_a > need_b ? need_a : need_b) << shift;
    } else if ((a.set_limits >> shift & 0x7F) < need_b) {
      return pair;  // the second never fits after the first
    } else {
      needs |= need_a << shift;
    }
  }
  pair.needs = needs;
  pair.keep_limits = a.keep_limits & b.keep_limits;
  pair.set_limits = (a.set_limits & b.keep_limits) | b.set_limits;
  pair.digit = b.digit;
  switch (first.kind) {
    case token_kind::hangul_digit:
      pair.terms.fill(b.small_terms[a.digit]);
      pair.closing_add = a.digit;
      pair.keep_group = b.keep_group;
      pair.low_worth = b.low_worth;
      break;
    case token_kind::small_unit:
      for (std::size_t d = 0; d < pair.terms.size(); ++d) {
        pair.terms[d] = a.small_terms[d] + b.small_terms[0];
      }
      pair.keep_group = b.keep_group;
      pair.low_worth = b.low_worth;
      break;
    default:  // a large unit
      for (std::uint32_t d = 0; d < 10; ++d) {
        pair.terms[d] = d;
      }
      pair.keep_group = 0;
      pair.group_after = b.small_terms[0];
      pair.low_worth = a.low_worth;
      break;
  }
  return pair;
}

// The pair steps by the slots of the two syllables' bytes in the syllable
// hash: the pair of slots a and b at a x 32 + b.
using group_pair_table =
    std::array<group_pair_step, numeral_syllable_table::slots * numeral_syllable_table::slots>;

constexpr group_pair_table make_group_pairs() noexcept {
  group_pair_table pairs{};
  const auto& entries = numeral_syllables.entries();
  for (std::size_t a = 0; a < numeral_syllable_table::slots; ++a) {
    for (std::size_t b = 0; b < numeral_syllable_table::slots; ++b) {
      pairs[a * numeral_syllable_table::slots + b] =
          make_group_pair(token_meanings[entries[a] >> 24], token_meanings[entries[b] >> 24]);
    }
  }
  return pairs;
}

inline constexpr group_pair_table group_pairs = make_group_pairs();

// Readers of other texts take every character through next().
template <typename Codes>
void take_group_syllables(Codes& /*codes*/, group_state& /*state*/,
                          std::size_t& /*position*/) noexcept {}

// Takes the numeral syllables at the reader's position that fit the group
// and counts them in `position`. This is the common case, read without
// next()'s checks for the end of the text: the fast loop's only test of the
// position is against the last place where seven bytes are left.
[[gnu::always_inline]] inline void take_group_syllables(utf8_codes& codes, group_state& taken,
                                                        std::size_t& position) noexcept {
  group_state state = taken;  // in registers while the loops run
  const auto at = [](std::uint32_t v) noexcept -> const syllable_group_step& {
    return syllable_group_steps[numeral_syllable_table::slot(v)];
  };
  const auto pair_at = [](std::uint32_t first, std::uint32_t second) noexcept
      -> const group_pair_step& {
    return group_pairs[numeral_syllable_table::slot(first) * numeral_syllable_table::slots +
                       numeral_syllable_table::slot(second)];
  };
  const char* const start = codes.position;
  const char* const end = codes.end;
  const char* p = start;
  // Two syllables a step while seven bytes are there (two four-byte loads);
  // one where the second is not a numeral syllable or the two do not both
  // fit; the text's last one or two syllables read without going past it.
  if (end - p > 6) {
    const char* const fast_end = end - 6;
    while (p < fast_end) {
      const std::uint32_t first = leading_three_bytes(p);
      const std::uint32_t second = leading_three_bytes(p + 3);
      const syllable_group_step& s = at(first);
      if (s.bytes != first) {
        break;
      }
      if (at(second).bytes == second && state.take_pair(pair_at(first, second))) {
        p += 6;
        continue;
      }
      if (!state.take_in_group(s.step)) {
        break;
      }
      p += 3;
    }
  }
  for (;;) {
    const std::ptrdiff_t left = end - p;
    if (left == 6) {
      const std::uint32_t first = leading_three_bytes(p);
      const std::uint32_t second = three_bytes_at(p + 3);
      if (at(first).bytes == first && at(second).bytes == second &&
          state.take_pair(pair_at(first, second))) {
        p += 6;
        break;
      }
    }
    if (left < 3) {
      break;
    }
    const std::uint32_t v = left == 3 ? three_bytes_at(p) : leading_three_bytes(p);
    const syllable_group_step& s = at(v);
    if (s.bytes != v || !state.take_in_group(s.step)) {
      break;
    }
    p += 3;
  }
  position += static_cast<std::size_t>(p - start) / 3;
  codes.position = p;
  taken = state;
}

}  // namespace korean_numeral::detail
