// The evaluation in integer arithmetic, which gives the double walk's value
// bit for bit: while every value stays below 2^53, double arithmetic on
// whole numbers is exact. Where a large unit would take the total to 2^53
// or beyond, the walk hands its state to the double walk, which goes on
// from that character, rounding as doubles do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/wide_arith.h"
#include "evaluate/double_walk.h"
#include "korean_numeral.h"
#include "lexicon/symbol_table.h"
#include "lexicon/words.h"

namespace korean_numeral::detail {

inline constexpr std::uint64_t double_limit = std::uint64_t{1} << 53;

// How one character changes the running state. Every character applies the
// same straight-line update, steered by these fields, so that the order of
// the digits and units in a numeral costs no mispredicted branches.
//
// Unlike the double walk, a digit joins the group as soon as it is read,
// and a small unit replaces it by its multiple. So the group always holds
// the pending digit, and a large unit or the end of the text needs no
// special case for it.
struct integer_step {
  // What the character adds to the group, by pending digit d (0 for none):
  // a digit adds itself; a small unit takes d back out and adds d x 10^p,
  // or 10^p where there is none.
  std::array<std::uint32_t, 10> group_terms{};
  std::uint32_t digit = 0;                       // becomes the pending digit
  std::uint32_t keep_pending = 0;                // all ones for a skipped character only
  std::uint32_t keep_group = ~std::uint32_t{0};  // 0 for a large unit
  std::uint64_t large_worth = 0;                 // 10000^q for a large unit
  // An amount added to the total: 2^53 for the large units from 경 (10^16)
  // up, 0 for the others. Those units always take the total to 2^53 or
  // beyond, and their worth would overflow here, so adding it makes the
  // walk hand over to the double walk.
  std::uint64_t handover_amount = 0;
};

static_assert(std::uint64_t{10000} * 10000 * 10000 < double_limit &&
                  std::uint64_t{10000} * 10000 * 10000 * 10000 >= double_limit,
              "조 (10^12) is the largest worth below 2^53");

constexpr integer_step integer_step_for(symbol meaning) noexcept {
  integer_step step;
  switch (meaning.kind) {
    case symbol_kind::digit:
      step.digit = meaning.number;
      step.group_terms.fill(meaning.number);
      break;
    case symbol_kind::small_unit: {
      const std::uint32_t worth = small_unit_worths[meaning.number];
      step.group_terms[0] = worth;  // a bare unit counts once
      for (std::uint32_t d = 1; d < 10; ++d) {
        step.group_terms[d] = d * worth - d;
      }
      break;
    }
    case symbol_kind::large_unit:
      step.keep_group = 0;
      // From 경 (q = 4) up the worth is 2^53 or more; 해's would not even
      // fit in 64 bits, so it is never computed here.
      if (meaning.number < 4) {
        step.large_worth = large_unit_worths[meaning.number].low();
      } else {
        step.handover_amount = double_limit;
      }
      break;
    case symbol_kind::skipped:
      step.keep_pending = ~std::uint32_t{0};
      break;
  }
  return step;
}

using integer_step_table = std::array<integer_step, symbol_table::indexes>;

constexpr integer_step_table make_integer_steps() noexcept {
  integer_step_table steps{};
  for (std::size_t index = 0; index < steps.size(); ++index) {
    steps[index] = integer_step_for(symbols.at(index));
  }
  return steps;
}

// One step for each index the symbol table gives.
inline constexpr integer_step_table integer_steps = make_integer_steps();

// The running state of the integer walk.
struct integer_state {
  std::uint32_t group = 0;    // the current group, the pending digit included
  std::uint64_t total = 0;    // the groups already closed by a large unit
  std::uint32_t pending = 0;  // the digit last read, if no unit has followed it

  // Applies one character's step. Where the total would reach 2^53, leaves
  // the state as it was and gives false: the walk goes on in doubles.
  [[gnu::always_inline]] constexpr bool take(const integer_step& s) noexcept {
    const std::uint32_t closing = group + s.group_terms[pending];
    // A bare unit counts once. The group is below 200 x 9000 and no worth
    // here above 10^12, so neither the term nor the total can wrap around.
    const std::uint64_t next_total =
        total + (closing != 0 ? closing : 1) * s.large_worth + s.handover_amount;
    if (next_total >= double_limit) [[unlikely]] {
      return false;
    }
    total = next_total;
    group = closing & s.keep_group;
    pending = (pending & s.keep_pending) | s.digit;
    return true;
  }

  // The same for the character whose symbol index is `index`.
  [[gnu::always_inline]] constexpr bool take(std::size_t index) noexcept {
    return take(integer_steps[index]);
  }

  // The double walk's state, which keeps the pending digit apart.
  [[nodiscard]] double_state in_doubles() const noexcept {
    return double_state{static_cast<double>(group - pending), static_cast<double>(total),
                        static_cast<double>(pending)};
  }

  // The double walk's closing sum, on the same exact values: above 2^53 it
  // rounds as that walk's does. Below, every sum is exact, in any order.
  [[nodiscard]] double value() const noexcept {
    const std::uint64_t sum = total + group;
    if (sum < double_limit) [[likely]] {
      return static_cast<double>(sum);
    }
    return (static_cast<double>(group - pending) + static_cast<double>(total)) +
           static_cast<double>(pending);
  }
};

// The state both walks keep, in exact integers: the double walk's group
// (without the pending digit), total and pending digit.
struct defined_state {
  std::uint64_t group = 0;
  std::uint64_t total = 0;
  std::uint64_t pending = 0;
  constexpr bool operator==(const defined_state&) const = default;
};

// One character as the definition reads it, in exact arithmetic.
constexpr defined_state defined_step(defined_state s, symbol meaning) noexcept {
  switch (meaning.kind) {
    case symbol_kind::digit:
      s.group += s.pending;
      s.pending = meaning.number;
      break;
    case symbol_kind::small_unit: {
      const std::uint64_t worth = small_unit_worths[meaning.number];
      s.group += s.pending != 0 ? worth * s.pending : worth;
      s.pending = 0;
      break;
    }
    case symbol_kind::large_unit: {
      s.group += s.pending;
      s.pending = 0;
      // From 경 up the worth alone is 2^53 or more (and 해's does not fit in
      // 64 bits): the total is then only known to have reached 2^53.
      const std::uint64_t worth = large_unit_worths[meaning.number].low();
      s.total = meaning.number >= 4 ? double_limit : s.total + (s.group != 0 ? worth * s.group : worth);
      s.group = 0;
      break;
    }
    case symbol_kind::skipped:
      break;
  }
  return s;
}

// Whether the step at `index`, from the double walk's state `s`, does what
// the definition does: the same state after it, or a hand-over exactly
// where the definition's total reaches 2^53.
constexpr bool step_follows_definition(std::size_t index, defined_state s) noexcept {
  integer_state state{static_cast<std::uint32_t>(s.group + s.pending), s.total,
                      static_cast<std::uint32_t>(s.pending)};
  const bool taken = state.take(integer_steps[index]);
  const defined_state defined = defined_step(s, symbols.at(index));
  if (!taken || defined.total >= double_limit) {
    return !taken && defined.total >= double_limit;
  }
  return defined_state{state.group - state.pending, state.total, state.pending} == defined;
}

// Every entry of the step table, for every pending digit, on an empty and
// a filled group and total.
constexpr bool every_step_follows_definition() noexcept {
  constexpr std::uint64_t groups[] = {0, 7, 9999};
  constexpr std::uint64_t totals[] = {0, 12345678};
  for (std::size_t index = 0; index < integer_steps.size(); ++index) {
    for (std::uint64_t pending = 0; pending < 10; ++pending) {
      for (const std::uint64_t group : groups) {
        for (const std::uint64_t total : totals) {
          if (!step_follows_definition(index, defined_state{group, total, pending})) {
            return false;
          }
        }
      }
    }
  }
  return true;
}

static_assert(every_step_follows_definition(),
              "each integer step does what the definition does for its kind of character");

// The integer walk over `text`: finish(state) at its end, or, at the
// character c whose step would take the total to 2^53, the walk's
// continuation go_on(text, previous, c, position, state), which goes on from
// c as its own arithmetic does. Inlined into each caller: for a short
// numeral the call costs as much as the walk.
template <typename Text, typename GoOn, typename Finish>
[[gnu::always_inline]] inline auto walk_in_integers(Text text, GoOn go_on,
                                                    Finish finish) noexcept {
  integer_state state;
  char32_t previous = 0;
  for (std::size_t i = 0; i < max_numeral_chars; ++i) {
    const char32_t c = next_or_end(text);
    if (c == 0) {
      break;
    }
    if (!state.take(integer_steps[index_after(previous, c)])) [[unlikely]] {
      return go_on(text, previous, c, i, state);
    }
    previous = c;
  }
  return finish(state);
}

// The value of `text`, as the double walk gives it.
template <typename Text>
[[gnu::always_inline]] inline double evaluate_text(Text text) noexcept {
  return walk_in_integers(
      text,
      [](Text& rest, char32_t previous, char32_t c, std::size_t position,
         integer_state state) noexcept {
        return continue_in_doubles(rest, previous, c, position, state.in_doubles());
      },
      [](integer_state state) noexcept { return state.value(); });
}

}  // namespace korean_numeral::detail
