// Recognises a Hangul syllable (U+AC00 to U+D7A3) from its three UTF-8 bytes
// with one range check and one bit check, without the general decoder.
#pragma once

#include <cstdint>

namespace korean_numeral::detail {

// Three bytes b0 b1 b2 read as the number b0 << 16 | b1 << 8 | b2.
constexpr std::uint32_t three_bytes(unsigned char b0, unsigned char b1, unsigned char b2) noexcept {
  return static_cast<std::uint32_t>(b0) << 16 | static_cast<std::uint32_t>(b1) << 8 | b2;
}

// The three bytes at `p` as three_bytes forms them, read one by one, so
// that nothing past them is touched.
constexpr std::uint32_t three_bytes_at(const char* p) noexcept {
  return three_bytes(static_cast<unsigned char>(p[0]), static_cast<unsigned char>(p[1]),
                     static_cast<unsigned char>(p[2]));
}

inline constexpr std::uint32_t hangul_bytes_first = 0xEAB080;  // U+AC00
inline constexpr std::uint32_t hangul_bytes_last = 0xED9EA3;   // U+D7A3

// Whether the bytes `v` (three_bytes) are a well-formed Hangul syllable.
//
// Identity: for three bytes, "v lies in [EA B0 80, ED 9E A3] and both low
// bytes are continuation bytes (10xxxxxx)" holds exactly when they are the
// UTF-8 form of a character from U+AC00 to U+D7A3. The leads in the range
// are EA to ED, which need no overlong check (only E0 does); under ED the
// range stops at 9E, below the surrogates' A0. Among well-formed sequences
// the bytes and the code points are in the same order, so the two ends of
// the range bound exactly the block. A test checks every 24-bit v against
// the general decoder.
constexpr bool is_hangul_syllable_utf8(std::uint32_t v) noexcept {
  return v - hangul_bytes_first <= hangul_bytes_last - hangul_bytes_first &&
         (v & 0xC0C0U) == 0x8080U;
}

// The code point of the well-formed three-byte sequence `v`: the lead's low
// four bits, then six bits of each continuation byte.
constexpr char32_t code_point_of_three_bytes(std::uint32_t v) noexcept {
  return ((v >> 4) & 0xF000U) | ((v >> 2) & 0x0FC0U) | (v & 0x3FU);
}

}  // namespace korean_numeral::detail
