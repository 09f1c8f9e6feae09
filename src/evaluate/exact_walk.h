// The evaluation in exact whole-number arithmetic. It runs the integer
// walk's steps, in 64 bits, as long as the total stays below the point
// where that walk hands over to doubles; from there it goes on with the
// same steps and a 128-bit total, which no text can overflow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/wide_arith.h"
#include "evaluate/integer_walk.h"
#include "korean_numeral.h"
#include "lexicon/symbol_table.h"

namespace korean_numeral::detail {

// The worth of the large unit at each symbol index (0 for the other
// characters), so that a step finds it by the index it has.
using exact_worth_table = std::array<whole_number, symbol_table::indexes>;

constexpr exact_worth_table make_exact_worths() noexcept {
  exact_worth_table worths{};
  for (std::size_t index = 0; index < worths.size(); ++index) {
    const symbol meaning = symbols.at(index);
    if (meaning.kind == symbol_kind::large_unit) {
      worths[index] = large_unit_worths[meaning.number];
    }
  }
  return worths;
}

inline constexpr exact_worth_table exact_worths = make_exact_worths();

// The group stays below max_numeral_chars x 9000 + 9 (each character adds
// at most 9000 to it), and each character adds at most that times 10^20 to
// the total: far below 2^128, even summed over every character.
static_assert(static_cast<double>(max_numeral_chars) * (max_numeral_chars * 9000.0 + 9) * 1e20 <
                  3.4e38,
              "no text takes the exact total past 2^128");

// The value of the integer walk's state: below 2^53 plus a group, so
// without a carry into the high half.
constexpr whole_number exact_value(const integer_state& state) noexcept {
  return state.total + state.group;
}

// The walk's state with a 128-bit total, from where the integer walk's
// total would reach 2^53 on.
struct exact_state {
  std::uint32_t group = 0;    // the current group, the pending digit included
  std::uint32_t pending = 0;  // the digit last read, if no unit has followed it
  whole_number total;         // the groups already closed by a large unit

  explicit constexpr exact_state(const integer_state& from) noexcept
      : group(from.group), pending(from.pending), total(from.total) {}

  // Applies the character whose symbol index is `index`: the integer walk's
  // step, with the worth of a large unit multiplied out in 128 bits. Always
  // succeeds.
  constexpr bool take(std::size_t index) noexcept {
    const integer_step& s = integer_steps[index];
    const std::uint32_t closing = group + s.group_terms[pending];
    if (s.keep_group == 0) {
      // A large unit; a bare one counts once.
      total = multiply_add(exact_worths[index], closing != 0 ? closing : 1, total).value;
    }
    group = closing & s.keep_group;
    pending = (pending & s.keep_pending) | s.digit;
    return true;
  }

  // The result once the walk stops.
  [[nodiscard]] constexpr whole_number value() const noexcept { return add(total, group).value; }
};

// Goes on with the walk at `c`, the character at `position` that `text`
// has just given, `previous` being the one before it, from the integer
// walk's state `from`, with a 128-bit total.
template <typename Text>
[[gnu::noinline]] whole_number continue_exactly(Text& text, char32_t previous, char32_t c,
                                                std::size_t position,
                                                const integer_state& from) noexcept {
  return continue_walk(text, previous, c, position, exact_state(from));
}

// The exact value of `text`: the integer walk until a total reaches 2^53,
// then on in 128 bits.
template <typename Text>
[[gnu::always_inline]] inline whole_number evaluate_text_exactly(Text text) noexcept {
  return walk_in_integers(
      text,
      [](Text& rest, char32_t previous, char32_t c, std::size_t position,
         integer_state state) noexcept {
        return continue_exactly(rest, previous, c, position, state);
      },
      [](integer_state state) noexcept { return exact_value(state); });
}

}  // namespace korean_numeral::detail
