/*
 * Refills the wide get area from the byte source: underflow() reads in behind the carried bytes,
 * and decode_bytes() decodes them and moves an unfinished tail to the front.
 */
#include "utf8_input_buffer.h"

#include <cstring>
#include <utility>

#include "utf8_decoder.h"

namespace korean_numeral::app {

utf8_input_buffer::utf8_input_buffer(byte_source source) : source_(std::move(source)) {}

utf8_input_buffer::int_type utf8_input_buffer::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  while (!ended_) {
    const read_result got = source_(bytes_.data() + carried_, bytes_.size() - carried_);
    if (got.error != 0) {
      error_ = got.error;
      ended_ = true;
      break;
    }
    // Set before decoding, because decode_bytes() keeps a cut-off character only while more input
    // may follow.
    ended_ = got.count == 0;
    const std::size_t decoded = decode_bytes(carried_ + got.count);
    // A read may complete no character, as when it brings 2 bytes of a 3-byte one; the loop then
    // reads again.
    if (decoded > 0) {
      setg(chars_.data(), chars_.data(), chars_.data() + decoded);
      return traits_type::to_int_type(chars_[0]);
    }
  }
  return traits_type::eof();
}

std::size_t utf8_input_buffer::decode_bytes(std::size_t available) {
  const char* next = bytes_.data();
  const char* const end = next + available;
  std::size_t decoded = 0;
  while (next < end) {
    const detail::decoded_char c = detail::decode_utf8(next, end);
    if (c.truncated && !ended_) {
      break;
    }
    chars_[decoded++] = static_cast<wchar_t>(c.value);
    next += c.length;
  }
  carried_ = static_cast<std::size_t>(end - next);
  std::memmove(bytes_.data(), next, carried_);
  return decoded;
}

}  // namespace korean_numeral::app
