#include "diagnostics.h"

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

// Control characters, the line and paragraph separators (which end a
// line), the controls of bidirectional text (which could make a message
// read otherwise than it is), and the invisible characters that have a
// position but no width (U+200B, the word joiner and invisible operators,
// the byte order mark) are shown as U+FFFD.
bool is_shown_as_is(char32_t c) noexcept {
  return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && !(c >= 0x2028 && c <= 0x202E) &&
         !(c >= 0x2060 && c <= 0x2064) && !(c >= 0x2066 && c <= 0x2069) && c != 0x200B &&
         c != 0x200E && c != 0x200F && c != 0x061C && c != 0xFEFF;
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
    detail::decoded_char c = detail::decode_utf8(next, end);
    next += c.length;
    if (!is_shown_as_is(c.value)) {
      c.value = detail::replacement_char;
    }
    char bytes[detail::max_utf8_bytes];
    add(std::string_view(bytes, detail::encode_utf8(c.value, bytes)));
  }
  return cut ? add("...") : *this;
}

void message::send(const byte_sink& sink) noexcept {
  text_[used_++] = '\n';
  static_cast<void>(write_all(sink, text_, used_));
  --used_;
}

}  // namespace korean_numeral::app
