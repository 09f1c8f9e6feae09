// One item converted: a number in Hangul to digits, or a number in digits
// to Hangul.
#pragma once

#include <cstddef>
#include <string_view>

#include "byte_source.h"
#include "korean_numeral.h"
#include "settings.h"

namespace korean_numeral::app {

// Longer items are never converted: no number in range needs as many
// bytes, and lenient reading examines fewer (max_numeral_chars characters
// take at most 800). So an item of any length is handled in bounded memory.
inline constexpr std::size_t max_item_bytes = 4096;
// With --text an item is running text, a paragraph a line, which often
// passes 4 KiB; its rewriting is held whole, so it too has a bound.
inline constexpr std::size_t max_text_item_bytes = 65536;

// The longest item converted with `s`.
constexpr std::size_t item_limit(const settings& s) noexcept {
  return s.text ? max_text_item_bytes : max_item_bytes;
}

// The most bytes a converted item takes: a number, spoken or in digits
// (which max_number_bytes bound), a numeral, or 39 decimal digits.
inline constexpr std::size_t max_converted_bytes = max_number_bytes;
static_assert(max_converted_bytes >= max_formatted_bytes &&
              max_converted_bytes >= max_decimal_digits);

// The most bytes a converted item of `size` bytes takes: with --text, the
// rewriting of the whole text.
constexpr std::size_t converted_bytes(const settings& s, std::size_t size) noexcept {
  return s.text ? max_rewritten_bytes(size) : max_converted_bytes;
}
// The most bytes any converted item takes with `s`.
constexpr std::size_t largest_converted_bytes(const settings& s) noexcept {
  return s.text ? max_rewritten_bytes(max_text_item_bytes) : max_converted_bytes;
}

struct conversion {
  std::size_t size = 0;  // bytes written, when the item was converted
  numeral_errc error = numeral_errc::ok;
  std::size_t position = 0;  // 1-based character where it is not valid
  // Read, but no numeral of the chosen style writes it (0 has no ordinal).
  bool unwritable = false;

  [[nodiscard]] bool converted() const noexcept {
    return error == numeral_errc::ok && !unwritable;
  }
};

// Converts `item` (at most item_limit(s) bytes long) as `s` says, writing the
// result at `out`, which has room for converted_bytes(s, item.size()).
conversion convert_item(const settings& s, std::string_view item, char* out) noexcept;

// Reads `item` as a whole number in ASCII digits: blanks around it, an
// optional leading +, thousands separators every three digits; below
// numeral_limit.
conversion read_number(std::string_view item, whole_number& value) noexcept;

// "invalid numeral 'ITEM': character N: REASON" ("invalid number" for
// --to), with ": write FORM" after it where the library suggests a form;
// or, for an item longer than item_limit(s) of which `item` is the start,
// "invalid numeral 'ITEM...': longer than 4096 bytes" ("text 'ITEM...':
// longer than 65536 bytes" for --text).
void report_invalid(const settings& s, std::string_view item, const conversion& c,
                    const byte_sink& diagnostics) noexcept;
void report_too_long(const settings& s, std::string_view item_start,
                     const byte_sink& diagnostics) noexcept;

}  // namespace korean_numeral::app
