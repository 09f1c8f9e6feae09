// Numeral syllables recognised straight from their three UTF-8 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexicon/compile_time_failure.h"
#include "lexicon/numeral_chars.h"
#include "lexicon/symbol_table.h"
#include "utf8/hangul_syllable_utf8.h"
#include "utf8/utf8_encoder.h"

namespace korean_numeral::detail {

// A perfect hash of the numeral syllables' bytes (three_bytes): a slot for
// each, and in it the bytes and the syllable's symbol index.
//
// Identity: slot(v) = (v x multiplier mod 2^32) >> 27 takes the 18 numeral
// syllables to 18 different slots of 32 (the constructor fails to compile
// otherwise). So a text's three bytes v are a numeral syllable exactly when
// the slot's bytes equal v: equal bytes are that syllable, and a syllable's
// bytes are found in its own slot. A slot no syllable takes holds the bytes
// of a syllable that hashes elsewhere, which therefore never match there.
// A test checks every 24-bit v.
class numeral_syllable_table {
 public:
  static constexpr std::uint32_t multiplier = 0xA4BA3161;
  static constexpr int slot_bits = 5;
  static constexpr std::uint32_t bytes_mask = 0xFFFFFF;
  static constexpr std::size_t slots = std::size_t{1} << slot_bits;

  static constexpr std::size_t slot(std::uint32_t v) noexcept {
    return static_cast<std::uint32_t>(v * multiplier) >> (32 - slot_bits);
  }

  constexpr numeral_syllable_table() {
    std::array<bool, slots> taken{};
    std::uint32_t some_entry = 0;
    for (const std::u32string_view chars : {digit_chars, small_unit_chars, large_unit_chars}) {
      for (const char32_t c : chars) {
        const std::size_t index = symbols.index_of(c);
        if (c < symbol_table::hangul_first || symbols.at(index).kind == symbol_kind::skipped) {
          continue;  // the filler N, in ASCII; a character already placed
        }
        const std::uint32_t v = bytes_of(c);
        if (taken[slot(v)]) {
          compile_time_failure("two numeral syllables in one slot: choose another multiplier");
        }
        taken[slot(v)] = true;
        some_entry = static_cast<std::uint32_t>(index) << 24 | v;
        entries_[slot(v)] = some_entry;
      }
    }
    for (std::size_t s = 0; s < slots; ++s) {
      if (!taken[s]) {
        entries_[s] = some_entry;
      }
    }
  }

  // The slot's entry for `v`: the symbol index in the top byte, the bytes
  // below it, which are v exactly when v is a numeral syllable.
  [[nodiscard]] constexpr std::uint32_t entry(std::uint32_t v) const noexcept {
    return entries_[slot(v)];
  }

  [[nodiscard]] constexpr const std::array<std::uint32_t, slots>& entries() const noexcept {
    return entries_;
  }

  // The UTF-8 bytes of a character of the Hangul block, as three_bytes.
  static constexpr std::uint32_t bytes_of(char32_t c) noexcept {
    std::array<char, max_utf8_bytes> bytes{};
    if (encode_utf8(c, bytes.data()) != 3) {
      compile_time_failure("a numeral syllable outside the Hangul Syllables block");
    }
    return three_bytes(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]),
                       static_cast<unsigned char>(bytes[2]));
  }

 private:
  std::array<std::uint32_t, slots> entries_{};
};

inline constexpr numeral_syllable_table numeral_syllables;

}  // namespace korean_numeral::detail
