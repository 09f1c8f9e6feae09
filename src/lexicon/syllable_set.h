// Sets of Hangul syllables, one bit each, built at compile time from the
// lexicon's words: a reader asks one bit before it compares any word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace korean_numeral::detail {

// A set of Hangul syllables, one bit each.
class syllable_set {
 public:
  // Every syllable of `other` too.
  constexpr void add_all(const syllable_set& other) noexcept {
    for (std::size_t i = 0; i < std::size(bits_); ++i) {
      bits_[i] |= other.bits_[i];
    }
  }

  constexpr void add(char32_t c) noexcept {
    if (c >= hangul_first && c < hangul_first + hangul_count) {
      bits_[(c - hangul_first) / 64] |= std::uint64_t{1} << ((c - hangul_first) % 64);
    }
  }
  // The syllables of the UTF-8 `word`, or only its first.
  constexpr void add_syllables(std::string_view word, bool first_only) noexcept {
    for (std::size_t i = 0; i + 3 <= word.size(); i += 3) {
      add(((static_cast<char32_t>(static_cast<unsigned char>(word[i])) & 0x0F) << 12) |
          ((static_cast<char32_t>(static_cast<unsigned char>(word[i + 1])) & 0x3F) << 6) |
          (static_cast<char32_t>(static_cast<unsigned char>(word[i + 2])) & 0x3F));
      if (first_only) {
        break;
      }
    }
  }
  [[nodiscard]] constexpr bool has(char32_t c) const noexcept {
    return c >= hangul_first && c < hangul_first + hangul_count &&
           (bits_[(c - hangul_first) / 64] >> ((c - hangul_first) % 64) & 1) != 0;
  }

 private:
  static constexpr char32_t hangul_first = 0xAC00;
  static constexpr std::size_t hangul_count = 11172;
  std::uint64_t bits_[(hangul_count + 63) / 64] = {};
};

}  // namespace korean_numeral::detail
