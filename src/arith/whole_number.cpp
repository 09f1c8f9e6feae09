// Conversions of whole_number, in portable 64-bit arithmetic: a 128-bit
// number is handled as 32-bit limbs where it must be divided or multiplied,
// so that every division is of a 64-bit number by a constant, which
// compilers turn into a multiplication.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "arith/wide_arith.h"
#include "korean_numeral.h"

namespace korean_numeral {
namespace {

// 2^64 as a double: a 128-bit number is high x 2^64 + low.
constexpr double two_to_64 = 18446744073709551616.0;

// 10^9 is the largest power of ten below 2^32, so one limb and a remainder
// below it fit in 64 bits.
constexpr std::uint32_t limb_base_digits = 9;
constexpr std::uint64_t limb_divisor = 1'000'000'000;


// "00" to "99", so that digits are written two at a time.
constexpr std::array<char, 200> make_digit_pairs() {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}

constexpr std::array<char, 200> digit_pairs = make_digit_pairs();

// 10^0 to 10^19, the powers of ten a uint64_t holds.
constexpr std::array<std::uint64_t, 20> make_powers_of_ten() {
  std::array<std::uint64_t, 20> powers{};
  for (std::size_t e = 0; e < powers.size(); ++e) {
    powers[e] = detail::power<std::uint64_t>(10, e);
  }
  return powers;
}

constexpr std::array<std::uint64_t, 20> powers_of_ten = make_powers_of_ten();

// The number of decimal digits of x. For y = x | 1 (which has as many
// digits as x, 0 included) of b bits, t = b x 1233 / 4096 (1233 / 4096 lies
// just below log10 2) is floor(log10(y)) or one more, and y < 10^t tells
// which. The tests check every power of two and of ten, where the answer
// can change.
std::size_t decimal_length(std::uint64_t x) noexcept {
  const std::uint64_t y = x | 1;
  const auto bits = static_cast<std::size_t>(std::bit_width(y));
  const std::size_t t = bits * 1233 >> 12;
  return t + (y >= powers_of_ten[t] ? 1 : 0);
}

// Writes the `length` lowest decimal digits of `x` ending just before `end`,
// four at a time while it can: one division by 10^4, then two by 100 on a
// number below 10^4, which compilers turn into multiplications.
void write_digits(std::uint64_t x, char* end, std::size_t length) noexcept {
  while (length >= 4) {
    const std::size_t four = x % 10000;
    x /= 10000;
    end -= 4;
    std::memcpy(end, &digit_pairs[2 * (four / 100)], 2);
    std::memcpy(end + 2, &digit_pairs[2 * (four % 100)], 2);
    length -= 4;
  }
  while (length >= 2) {
    end -= 2;
    std::memcpy(end, &digit_pairs[2 * (x % 100)], 2);
    x /= 100;
    length -= 2;
  }
  if (length == 1) {
    *--end = static_cast<char>('0' + x % 10);
  }
}

// Divides the number held in `limbs` (most significant first) by 10^9 in
// place and returns the remainder.
std::uint32_t divide_by_limb_base(std::array<std::uint32_t, 4>& limbs) noexcept {
  std::uint64_t remainder = 0;
  for (std::uint32_t& limb : limbs) {
    const std::uint64_t current = (remainder << 32) | limb;
    limb = static_cast<std::uint32_t>(current / limb_divisor);
    remainder = current % limb_divisor;
  }
  return static_cast<std::uint32_t>(remainder);
}

}  // namespace

double whole_number::to_double() const noexcept {
  if (high_ == 0) {
    return static_cast<double>(low_);
  }
  // Keep the 64 leading bits and fold the bits below them into the last
  // one: the conversion of those 64 bits then rounds as the conversion of
  // all 128 would, since the folded bit lies below the rounding position.
  const int shift = 64 - std::countl_zero(high_);  // 1 to 64
  const std::uint64_t lost = shift == 64 ? low_ : low_ & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t leading =
      shift == 64 ? high_ : (high_ << (64 - shift)) | (low_ >> shift);
  const double scale = shift == 64 ? two_to_64 : static_cast<double>(std::uint64_t{1} << shift);
  return static_cast<double>(leading | (lost != 0 ? 1 : 0)) * scale;
}

std::to_chars_result to_chars(char* first, char* last, whole_number value) noexcept {
  // The number is split into a leading part below 2^64 and up to three
  // parts of nine digits each, written zero-padded after it.
  std::array<std::uint32_t, 3> tails{};
  std::size_t tail_count = 0;
  std::uint64_t leading = value.low();
  if (value.high() != 0) {
    std::array<std::uint32_t, 4> limbs = {
        static_cast<std::uint32_t>(value.high() >> 32), static_cast<std::uint32_t>(value.high()),
        static_cast<std::uint32_t>(value.low() >> 32), static_cast<std::uint32_t>(value.low())};
    while (limbs[0] != 0 || limbs[1] != 0) {
      tails[tail_count++] = divide_by_limb_base(limbs);
    }
    leading = (std::uint64_t{limbs[2]} << 32) | limbs[3];
  }
  const std::size_t leading_length = decimal_length(leading);
  const std::size_t length = leading_length + tail_count * limb_base_digits;
  if (static_cast<std::size_t>(last - first) < length) {
    return {last, std::errc::value_too_large};
  }
  char* end = first + leading_length;
  write_digits(leading, end, leading_length);
  for (std::size_t i = tail_count; i-- > 0;) {
    end += limb_base_digits;
    write_digits(tails[i], end, limb_base_digits);
  }
  return {end, std::errc{}};
}

std::from_chars_result from_chars(const char* first, const char* last,
                                  whole_number& value) noexcept {
  const char* p = first;
  // Up to 19 digits always fit in 64 bits; only the digits after them need
  // the wider arithmetic.
  std::uint64_t leading = 0;
  for (int taken = 0; taken < 19 && p != last && *p >= '0' && *p <= '9'; ++taken, ++p) {
    leading = leading * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p == first) {
    return {first, std::errc::invalid_argument};
  }
  whole_number result = leading;
  bool fits = true;
  for (; p != last && *p >= '0' && *p <= '9'; ++p) {
    if (fits) {
      const detail::wide_sum next =
          detail::multiply_add(result, 10, static_cast<std::uint64_t>(*p - '0'));
      fits = !next.overflow;
      result = fits ? next.value : result;
    }
  }
  if (!fits) {
    return {p, std::errc::result_out_of_range};
  }
  value = result;
  return {p, std::errc{}};
}

}  // namespace korean_numeral
