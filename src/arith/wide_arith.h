// The arithmetic every conversion shares: powers, the worths of the units,
// and whole_number's multiply-add, in portable 64-bit arithmetic (32-bit
// halves where a product needs more than 64 bits).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "korean_numeral.h"

namespace korean_numeral::detail {

// base^exponent, by repeated multiplication: for the tables built at
// compile time, where every power used is exact in T.
template <typename T>
constexpr T power(T base, std::size_t exponent) noexcept {
  T result = 1;
  for (std::size_t i = 0; i < exponent; ++i) {
    result *= base;
  }
  return result;
}

// a x b as 128 bits, from four 32-bit products.
constexpr whole_number multiply(std::uint64_t a, std::uint64_t b) noexcept {
  constexpr std::uint64_t half = 0xFFFF'FFFF;
  const std::uint64_t low_low = (a & half) * (b & half);
  const std::uint64_t high_low = (a >> 32) * (b & half);
  const std::uint64_t low_high = (a & half) * (b >> 32);
  const std::uint64_t high_high = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (low_low >> 32) + (high_low & half) + low_high;
  return whole_number::from_halves(high_high + (high_low >> 32) + (middle >> 32),
                                   (middle << 32) | (low_low & half));
}

// a + b, and whether the sum reached 2^128 (it is then taken mod 2^128).
struct wide_sum {
  whole_number value;
  bool overflow = false;
};

constexpr wide_sum add(whole_number a, whole_number b) noexcept {
  const std::uint64_t low = a.low() + b.low();
  const std::uint64_t carry = low < a.low() ? 1 : 0;
  const std::uint64_t high = a.high() + b.high() + carry;
  const bool overflow = high < a.high() || (carry != 0 && high == a.high());
  return wide_sum{whole_number::from_halves(high, low), overflow};
}

// a x b + c, and whether it reached 2^128 (the value is then unspecified).
constexpr wide_sum multiply_add(whole_number a, std::uint64_t b, whole_number c) noexcept {
  const whole_number low_product = multiply(a.low(), b);
  const whole_number high_product = multiply(a.high(), b);  // times 2^64
  const wide_sum shifted = add(low_product, whole_number::from_halves(high_product.low(), 0));
  const wide_sum sum = add(shifted.value, c);
  return wide_sum{sum.value, high_product.high() != 0 || shifted.overflow || sum.overflow};
}

// The units' worths by their power: a small unit of power p is worth 10^p
// (십 백 천, and the evaluator's filler N at p = 0), a large unit of power
// q 10000^q (만 억 조 경 해), which from q = 5 needs more than 64 bits.
inline constexpr std::size_t small_unit_powers = 4;
inline constexpr std::size_t large_unit_powers = 6;

constexpr std::array<std::uint32_t, small_unit_powers> make_small_unit_worths() noexcept {
  std::array<std::uint32_t, small_unit_powers> worths{};
  for (std::size_t p = 0; p < worths.size(); ++p) {
    worths[p] = power<std::uint32_t>(10, p);
  }
  return worths;
}

constexpr std::array<whole_number, large_unit_powers> make_large_unit_worths() noexcept {
  std::array<whole_number, large_unit_powers> worths{};
  worths[0] = 1;
  for (std::size_t q = 1; q < worths.size(); ++q) {
    worths[q] = multiply_add(worths[q - 1], 10000, 0).value;
  }
  return worths;
}

inline constexpr std::array<std::uint32_t, small_unit_powers> small_unit_worths =
    make_small_unit_worths();
inline constexpr std::array<whole_number, large_unit_powers> large_unit_worths =
    make_large_unit_worths();

static_assert(large_unit_worths[5] == whole_number::from_halves(5, 0x6BC7'5E2D'6310'0000),
              "해 is worth 10^20");
static_assert(multiply_add(large_unit_worths[5], 10000, 0).value == numeral_limit,
              "the numerals end at 10000 해, 10^24");

// The digits of a number below numeral_limit, at most.
inline constexpr std::size_t numeral_limit_digits = 24;

static_assert(
    [] {
      whole_number limit = 1;
      for (std::size_t digit = 0; digit < numeral_limit_digits; ++digit) {
        limit = multiply_add(limit, 10, 0).value;
      }
      return limit == numeral_limit;
    }(),
    "numeral_limit is 10^numeral_limit_digits");

}  // namespace korean_numeral::detail
