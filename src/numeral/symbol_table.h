// Finds what a character means in a numeral with one multiply, one shift and
// one comparison, whatever the character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeral_chars.h"

namespace korean_numeral::detail {

enum class symbol_kind : std::uint8_t { skipped, digit, small_unit, large_unit };

struct symbol {
  symbol_kind kind = symbol_kind::skipped;
  // The character's position in its table: a digit's value, a unit's power.
  std::uint8_t position = 0;
};

// A hash table of the characters that have a meaning. Each has a slot,
// numbered below `slots`; index_of gives it, and for any other character an
// index whose meaning is skipped (from `slots` up, or an empty slot for NUL).
class symbol_table {
  static constexpr int slot_bits = 5;

 public:
  static constexpr std::size_t slots = std::size_t{1} << slot_bits;

  // Fills the table from the character tables, searched in the order digits,
  // small units, large units, so that a character in two tables (the filler
  // N) takes the meaning of the first.
  constexpr symbol_table() {
    place(digit_chars, symbol_kind::digit);
    place(small_unit_chars, symbol_kind::small_unit);
    place(large_unit_chars, symbol_kind::large_unit);
  }

  [[nodiscard]] constexpr std::size_t index_of(char32_t c) const noexcept {
    const std::size_t slot = slot_of(c);
    // Computed rather than chosen, so that no branch depends on the text:
    // the slot itself for its own character, slots + slot for any other.
    return slot | (static_cast<std::size_t>(slots_[slot].key != c) << slot_bits);
  }

  // Meaning of each index below 2 x slots.
  [[nodiscard]] constexpr symbol at(std::size_t index) const noexcept {
    return index < slots ? slots_[index].meaning : symbol{};
  }

  [[nodiscard]] constexpr symbol find(char32_t c) const noexcept { return at(index_of(c)); }

 private:
  struct slot {
    char32_t key = 0;
    symbol meaning;
  };

  // Multiplicative hashing. The multiplier was found by search as one that
  // gives every character with a meaning a slot of its own; the constructor
  // refuses to compile if a change of tables breaks that.
  static constexpr std::uint32_t multiplier = 0x1FCDFD;

  static constexpr std::size_t slot_of(char32_t c) noexcept {
    return static_cast<std::uint32_t>(c * multiplier) >> (32 - slot_bits);
  }

  constexpr void place(std::u32string_view chars, symbol_kind kind) {
    for (std::size_t position = 0; position < chars.size(); ++position) {
      const char32_t c = chars[position];
      if (find(c).kind != symbol_kind::skipped) {
        continue;  // already taken by an earlier table
      }
      slot& s = slots_[slot_of(c)];
      if (s.meaning.kind != symbol_kind::skipped) {
        throw "two numeral characters share a slot: choose another multiplier";
      }
      s = slot{c, symbol{kind, static_cast<std::uint8_t>(position)}};
    }
  }

  std::array<slot, slots> slots_{};
};

inline constexpr symbol_table symbols;

}  // namespace korean_numeral::detail
