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

// Unicode's default-ignorable code points (15.0, as ICU 72 lists them):
// characters that take a position but show nothing, such as the byte
// order mark, U+200B, the Hangul fillers and the bidirectional controls
// (which could make a message read otherwise than it is).
constexpr code_range invisible[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},  {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},  {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},  {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};

// Control characters, the line and paragraph separators (which end a
// line) and the invisible characters are shown as U+FFFD, so that the
// item in a message is what the position in it counts.
bool is_shown_as_is(char32_t c) noexcept {
  return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && c != 0x2028 && c != 0x2029 &&
         std::ranges::none_of(invisible,
                              [c](const code_range& r) { return c >= r.first && c <= r.last; });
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
