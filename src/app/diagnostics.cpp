#include "diagnostics.h"

#include <algorithm>
#include <cstring>

#include "utf8_decoder.h"
#include "utf8_encoder.h"

namespace korean_numeral::app {

message::message() noexcept : text_{} { add(program_name).add(": "); }

message& message::add(std::string_view text) noexcept {
  // One byte stays free for the line end.
  const std::size_t size = text.size() < room - 1 - used_ ? text.size() : room - 1 - used_;
  std::memcpy(text_ + used_, text.data(), size);
  used_ += size;
  return *this;
}

message& message::add_number(std::size_t number) noexcept {
  char digits[24];
  std::size_t first = sizeof digits;
  do {
    digits[--first] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  return add(std::string_view(digits + first, sizeof digits - first));
}

message& message::add_reason(int error) noexcept { return add(std::strerror(error)); }

namespace {

struct code_range {
  char32_t first;
  char32_t last;
};

// Characters that show nothing, or move or end the line, quoted by their
// code: the C1 controls, the soft hyphen, the zero-width and directional
// marks (the Arabic letter mark among them), the line and paragraph
// separators, the directional embeddings, overrides and isolates (which
// could make a message read otherwise than it is), the word joiner and
// invisible operators, and the byte order mark.
constexpr code_range quoted_by_code[] = {
    {0x0080, 0x009F}, {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x200B, 0x200F}, {0x2028, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF}};

bool is_quoted_by_code(char32_t c) noexcept {
  return std::ranges::any_of(quoted_by_code,
                             [c](const code_range& r) { return c >= r.first && c <= r.last; });
}

// The most bytes a character takes as shown: \uXXXX.
constexpr std::size_t max_shown_bytes = 6;

// Writes a backslash, `prefix` (x or u) and `c` in `digits` upper-case
// hexadecimal digits.
std::size_t quote_by_code(char32_t c, char prefix, std::size_t digits, char* out) noexcept {
  out[0] = '\\';
  out[1] = prefix;
  for (std::size_t i = 0; i < digits; ++i) {
    out[1 + digits - i] = "0123456789ABCDEF"[c & 0xFU];
    c >>= 4;
  }
  return 2 + digits;
}

// The characters quoted by a letter (or themselves, after a backslash).
struct named_char {
  char32_t c;
  char name;
};
constexpr named_char named[] = {
    {U'\t', 't'}, {U'\n', 'n'}, {U'\r', 'r'}, {U'\0', '0'}, {U'\\', '\\'}};

// Writes `c` as a message shows it and returns its length: the control
// characters and invisible ones quoted, so that each character of the item
// can be seen and counted, and a backslash doubled, so that the quoting
// cannot be mistaken.
std::size_t show(char32_t c, char* out) noexcept {
  const named_char* const n =
      std::ranges::find_if(named, [c](const named_char& x) { return x.c == c; });
  if (n != std::ranges::end(named)) {
    out[0] = '\\';
    out[1] = n->name;
    return 2;
  }
  if (c < 0x20 || c == 0x7F) {
    return quote_by_code(c, 'x', 2, out);
  }
  if (is_quoted_by_code(c)) {
    return quote_by_code(c, 'u', 4, out);
  }
  return detail::encode_utf8(c, out);
}

}  // namespace

message& message::add_shown_text(std::string_view text, bool cut) noexcept {
  const char* next = text.data();
  const char* const end = next + text.size();
  for (std::size_t shown = 0; next < end; ++shown) {
    if (shown == shown_item_chars) {
      cut = true;
      break;
    }
    const detail::decoded_char c = detail::decode_utf8(next, end);
    next += c.length;
    char bytes[max_shown_bytes];
    add(std::string_view(bytes, show(c.value, bytes)));
  }
  return cut ? add("...") : *this;
}

void message::send(const byte_sink& sink) noexcept {
  text_[used_++] = '\n';
  static_cast<void>(write_all(sink, text_, used_));
  --used_;
}

}  // namespace korean_numeral::app
