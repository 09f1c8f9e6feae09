// Test helper: the compiler's 128-bit arithmetic, as a reference for
// whole_number that is independent of the library's own.
#pragma once

#include <cstdint>
#include <string>

#include "korean_numeral.h"

__extension__ typedef unsigned __int128 u128;  // NOLINT(modernize-use-using)

inline u128 to_u128(korean_numeral::whole_number n) { return (u128{n.high()} << 64) | n.low(); }

inline korean_numeral::whole_number from_u128(u128 v) {
  return korean_numeral::whole_number::from_halves(static_cast<std::uint64_t>(v >> 64),
                                                   static_cast<std::uint64_t>(v));
}

// The decimal digits of `v`, one division at a time.
inline std::string reference_decimal(u128 v) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v != 0);
  return digits;
}
