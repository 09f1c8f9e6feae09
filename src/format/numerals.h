// The numeral writers that format_numeral and format_number share. Each
// writes at `out` with fixed-size copies that may reach past the numeral's
// end, and returns the end.
#pragma once

#include <cstddef>

#include "korean_numeral.h"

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

}  // namespace korean_numeral::detail
