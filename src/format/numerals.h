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

}  // namespace korean_numeral::detail
