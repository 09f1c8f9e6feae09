// Loads of several bytes of text at once, in the same order on every
// machine.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace korean_numeral::detail {

// The bytes at `p` as one number, the first byte lowest, on any machine.
template <typename Word>
Word little_endian_at(const char* p) noexcept {
  static_assert(std::endian::native == std::endian::little ||
                std::endian::native == std::endian::big);
  Word word = 0;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    if constexpr (sizeof word == 8) {
      word = __builtin_bswap64(word);
    } else {
      word = __builtin_bswap32(word);
    }
  }
  return word;
}

// The first three of the four bytes at `p`, as three_bytes forms them: the
// first byte highest.
inline std::uint32_t leading_three_bytes(const char* p) noexcept {
  return __builtin_bswap32(little_endian_at<std::uint32_t>(p)) >> 8;
}

}  // namespace korean_numeral::detail
