// The field list of --field=FIELDS, read as numfmt (and cut) read theirs.
#pragma once

#include <cstddef>

#include "settings.h"

namespace korean_numeral::app {

// Reads the decimal digits [first, last) as a positive count (a field's
// number, or --header's N); false when there are none, another character,
// or more than SIZE_MAX (count is then left alone), or the value 0 (count
// is then 0).
bool read_count(const char* first, const char* last, std::size_t& count) noexcept;

// Reads `text`: N, N-, N-M, -M and -, separated by commas or blanks, into
// s.fields (taken with malloc(3), and kept for the whole run; the option
// is given once, so s.fields is null before) and s.field_count, sorted and
// merged. Returns nullptr on success, else the
// problem, worded as numfmt words it, to be followed by the list quoted.
const char* read_field_list(const char* text, settings& s) noexcept;

}  // namespace korean_numeral::app
