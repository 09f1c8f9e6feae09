/*
 * Encodes wide characters block by block into a local array and passes each block to fwrite;
 * overflow() sends its one character the same way.
 */
#include "utf8_output_buffer.h"

#include <algorithm>
#include <array>

#include "utf8_encoder.h"

namespace korean_numeral::app {

utf8_output_buffer::int_type utf8_output_buffer::overflow(int_type c) {
  // With eof() there is no character to write, and not_eof() reports success.
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  const char_type ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize utf8_output_buffer::xsputn(const char_type* s, std::streamsize n) {
  // Encodes in blocks, so that a long text costs few calls into the C stream.
  constexpr std::streamsize block_chars = 64;
  std::array<char, block_chars * detail::max_utf8_bytes> bytes;
  std::streamsize written = 0;
  while (written < n) {
    const std::streamsize block_end = std::min(n, written + block_chars);
    std::size_t length = 0;
    for (std::streamsize i = written; i < block_end; ++i) {
      length += detail::encode_utf8(static_cast<char32_t>(s[i]), bytes.data() + length);
    }
    // A block written short is not counted: if the second block of 100 characters fails, the
    // result is 64, though some later bytes may have been accepted.
    if (std::fwrite(bytes.data(), 1, length, out_) != length) {
      break;
    }
    written = block_end;
  }
  return written;
}

}  // namespace korean_numeral::app
