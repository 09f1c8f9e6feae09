/*
 * Turns the text of a field list into a sorted array of inclusive ranges with gaps between them,
 * where a last of SIZE_MAX stands for an open end. The text is walked twice, once to size the
 * array and once to fill it; sorting and merging then happen in place. s.field_count is set only
 * on success.
 */
#include "field_list.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace korean_numeral::app {
namespace {

// Ranges with the same first may come in either order, because merging keeps the larger last.
int compare_ranges(const void* a, const void* b) {
  const auto* x = static_cast<const field_range*>(a);
  const auto* y = static_cast<const field_range*>(b);
  return x->first < y->first ? -1 : (x->first > y->first ? 1 : 0);
}

bool is_list_separator(char c) { return c == ',' || c == ' ' || c == '\t'; }

}  // namespace

bool read_count(const char* first, const char* last, std::size_t& count) noexcept {
  if (first == last) {
    return false;
  }
  std::size_t value = 0;
  for (const char* p = first; p < last; ++p) {
    if (*p < '0' || *p > '9') {
      return false;
    }
    const auto digit = static_cast<std::size_t>(*p - '0');
    // Tests before multiplying, so nothing wraps: with a 64-bit size_t, 1844674407370955161 may
    // still take the digit 5 but not 6.
    if (value > (SIZE_MAX - digit) / 10) {
      return false;
    }
    value = value * 10 + digit;
  }
  count = value;
  return value > 0;
}

const char* read_field_list(const char* text, settings& s) noexcept {
  std::size_t pieces = 1;
  for (const char* p = text; *p != '\0'; ++p) {
    // Each separator ends a piece, so "1,3-5 7" has 3, while "1, 2" has an empty one in the middle
    // and is refused below.
    pieces += is_list_separator(*p) ? 1 : 0;
  }
  auto* ranges = static_cast<field_range*>(std::malloc(pieces * sizeof(field_range)));
  if (ranges == nullptr) {
    return "no memory for the field list";
  }
  s.fields = ranges;
  std::size_t count = 0;
  const char* p = text;
  for (;;) {
    const char* end = p;
    while (*end != '\0' && !is_list_separator(*end)) {
      ++end;
    }
    if (end == p) {
      // An empty list or place in it, which numfmt reads as a field 0.
      return "fields are numbered from 1 in";
    }
    const char* dash =
        static_cast<const char*>(std::memchr(p, '-', static_cast<std::size_t>(end - p)));
    // The defaults serve for a missing side: -5 is 1 to 5, and 3- runs from 3 to SIZE_MAX. They
    // also tell errors apart, as read_count stores 0 only for a zero value and otherwise leaves
    // them alone.
    field_range r{1, SIZE_MAX};
    const char* first_end = dash == nullptr ? end : dash;
    if (first_end != p && !read_count(p, first_end, r.first)) {
      return r.first == 0 ? "fields are numbered from 1 in" : "invalid field list";
    }
    if (dash == nullptr) {
      r.last = r.first;
    } else if (dash + 1 != end && !read_count(dash + 1, end, r.last)) {
      // N-0 and -0 end before they begin.
      return r.last == 0 ? "invalid decreasing range" : "invalid field list";
    }
    if (r.first > r.last) {
      return "invalid decreasing range";
    }
    ranges[count++] = r;
    if (*end == '\0') {
      break;
    }
    p = end + 1;
  }
  std::qsort(ranges, count, sizeof(field_range), compare_ranges);
  // Merge ranges that overlap or touch.
  std::size_t merged = 0;
  for (std::size_t i = 1; i < count; ++i) {
    field_range& previous = ranges[merged];
    // SIZE_MAX is tested first because adding 1 to it would wrap to 0. 1-3,4-6,9 becomes 1-6 and
    // 9, since 4 <= 3 + 1.
    if (previous.last == SIZE_MAX || ranges[i].first <= previous.last + 1) {
      previous.last = previous.last > ranges[i].last ? previous.last : ranges[i].last;
    } else {
      ranges[++merged] = ranges[i];
    }
  }
  s.field_count = merged + 1;
  return nullptr;
}

}  // namespace korean_numeral::app
