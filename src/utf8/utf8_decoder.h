// Strict UTF-8 decoding. Each maximal ill-formed subpart of the input (a
// byte that cannot start a character, or the longest prefix of a character
// that cannot be completed) decodes as one U+FFFD, as the Unicode Standard
// (section 3.9) and the WHATWG Encoding Standard prescribe. Surrogates and
// values above U+10FFFF are ill-formed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korean_numeral::detail {

inline constexpr char32_t replacement_char = U'\uFFFD';

struct decoded_char {
  char32_t value;       // the character, or U+FFFD
  std::uint8_t length;  // bytes consumed: 1 to 4
  // The bytes up to `last` begin a character that more bytes could still
  // complete. value is then U+FFFD and length counts those bytes, which is
  // the right reading only if no more bytes follow.
  bool truncated;
};

// Decodes the character that starts at `first`; first < last.
constexpr decoded_char decode_utf8(const char* first, const char* last) noexcept {
  const auto lead = static_cast<unsigned char>(*first);
  if (lead < 0x80) {
    return {lead, 1, false};
  }
  // For a valid lead byte: how many continuation bytes follow, the bits the
  // lead contributes, and the range of the first continuation byte, which
  // excludes overlong forms, surrogates and values above U+10FFFF.
  std::size_t continuation = 0;
  char32_t value = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
    value = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    value = lead & 0x0FU;
    if (lead == 0xE0) {
      low = 0xA0;
    } else if (lead == 0xED) {
      high = 0x9F;
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    value = lead & 0x07U;
    if (lead == 0xF0) {
      low = 0x90;
    } else if (lead == 0xF4) {
      high = 0x8F;
    }
  } else {
    return {replacement_char, 1, false};
  }
  for (std::size_t i = 1; i <= continuation; ++i) {
    if (first + i == last) {
      return {replacement_char, static_cast<std::uint8_t>(i), true};
    }
    const auto byte = static_cast<unsigned char>(first[i]);
    if (byte < low || byte > high) {
      // The subpart ends before this byte, which starts the next character.
      return {replacement_char, static_cast<std::uint8_t>(i), false};
    }
    value = (value << 6) | (byte & 0x3FU);
    low = 0x80;
    high = 0xBF;
  }
  return {value, static_cast<std::uint8_t>(continuation + 1), false};
}

}  // namespace korean_numeral::detail
