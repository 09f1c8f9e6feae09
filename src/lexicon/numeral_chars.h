// The characters that make up a Korean numeral. In each table the position
// of a character gives its meaning.
#pragma once

#include <string_view>

namespace korean_numeral::detail {

// Position k is the digit k.
inline constexpr std::u32string_view digit_chars = U"공일이삼사오육칠팔구";

// Position p is worth 10^p. N at position 0 is a filler that makes position
// and power agree; it counts as a unit worth one.
inline constexpr std::u32string_view small_unit_chars = U"N십백천";

// Position q is worth 10000^q. The filler N is always found among the small
// units first, so here it never takes effect.
inline constexpr std::u32string_view large_unit_chars = U"N만억조경해";

// The word for zero alone: 영, the standard dictionary's word (공, a digit
// above, is for codes and telephone numbers).
inline constexpr char32_t zero_word = U'영';

}  // namespace korean_numeral::detail
