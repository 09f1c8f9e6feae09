// Numerals for values: the value's groups of four decimal digits, from the
// highest, each spelled digit by digit and closed by its large unit.
#include <array>
#include <cstdint>
#include <cstring>

#include "korean_numeral.h"
#include "numeral_chars.h"
#include "utf8_encoder.h"

namespace korean_numeral {
namespace {

// Every syllable written is a Hangul syllable: three bytes of UTF-8.
constexpr std::size_t syllable_bytes = 3;
using syllable = std::array<char, syllable_bytes>;

constexpr syllable utf8_of(char32_t c) {
  std::array<char, detail::max_utf8_bytes> bytes{};
  if (detail::encode_utf8(c, bytes.data()) != syllable_bytes) {
    throw "a numeral syllable outside the Hangul Syllables block";
  }
  return {bytes[0], bytes[1], bytes[2]};
}

// The word for zero alone: 영, the standard dictionary's word (공 is for
// codes and telephone numbers).
constexpr char32_t zero_word = U'영';

struct syllables {
  std::array<syllable, 10> digits{};  // digits[0] is the word for zero
  std::array<syllable, 4> small_units{};  // [0] unused: the ones take none
  std::array<syllable, 6> large_units{};  // [0] unused: the lowest group takes none
};

constexpr syllables syllables_of = [] {
  syllables s{};
  s.digits[0] = utf8_of(zero_word);
  for (std::size_t k = 1; k < s.digits.size(); ++k) {
    s.digits[k] = utf8_of(detail::digit_chars[k]);
  }
  for (std::size_t p = 1; p < s.small_units.size(); ++p) {
    s.small_units[p] = utf8_of(detail::small_unit_chars[p]);
  }
  for (std::size_t q = 1; q < s.large_units.size(); ++q) {
    s.large_units[q] = utf8_of(detail::large_unit_chars[q]);
  }
  return s;
}();

constexpr std::size_t group_count = 6;  // ones up to 해, 10^24 in all
constexpr std::uint64_t ten_to_8 = 1'0000'0000;
constexpr std::uint64_t ten_to_16 = ten_to_8 * ten_to_8;

// The groups of four digits of `value` (below 10^24), lowest first.
std::array<std::uint32_t, group_count> groups_of(whole_number value) noexcept {
  std::uint64_t upper = 0;  // the value / 10^16, below 10^8
  std::uint64_t lower = 0;  // the value % 10^16
  if (value.high() == 0) {
    upper = value.low() / ten_to_16;
    lower = value.low() % ten_to_16;
  } else {
    // Divided by 10^8 twice, in 32-bit limbs: the value is below 2^80, so
    // its high half has one limb, and every partial dividend fits in 64 bits.
    std::array<std::uint32_t, 3> limbs = {static_cast<std::uint32_t>(value.high()),
                                          static_cast<std::uint32_t>(value.low() >> 32),
                                          static_cast<std::uint32_t>(value.low())};
    std::array<std::uint64_t, 2> remainders{};
    for (std::uint64_t& remainder : remainders) {
      for (std::uint32_t& limb : limbs) {
        const std::uint64_t current = (remainder << 32) | limb;
        limb = static_cast<std::uint32_t>(current / ten_to_8);
        remainder = current % ten_to_8;
      }
    }
    upper = limbs[2];
    lower = remainders[1] * ten_to_8 + remainders[0];
  }
  return {static_cast<std::uint32_t>(lower % 10000),
          static_cast<std::uint32_t>(lower / 10000 % 10000),
          static_cast<std::uint32_t>(lower / ten_to_8 % 10000),
          static_cast<std::uint32_t>(lower / (ten_to_8 * 10000)),
          static_cast<std::uint32_t>(upper % 10000),
          static_cast<std::uint32_t>(upper / 10000)};
}

char* put(char* out, const syllable& s) noexcept {
  std::memcpy(out, s.data(), s.size());
  return out + s.size();
}

// A group of 1 to 9999 in syllables: each nonzero digit, with its small
// unit, and 일 before a unit only where `one_before_units`.
char* put_group(char* out, std::uint32_t group, bool one_before_units) noexcept {
  constexpr std::array<std::uint32_t, 4> worths = {1, 10, 100, 1000};
  for (std::size_t p = worths.size(); p-- > 1;) {
    const std::uint32_t digit = group / worths[p] % 10;
    if (digit == 0) {
      continue;
    }
    if (digit != 1 || one_before_units) {
      out = put(out, syllables_of.digits[digit]);
    }
    out = put(out, syllables_of.small_units[p]);
  }
  const std::uint32_t ones = group % 10;
  return ones == 0 ? out : put(out, syllables_of.digits[ones]);
}

// A group of 1 to 9999 in ASCII digits, without leading zeros.
char* put_arabic_group(char* out, std::uint32_t group) noexcept {
  std::array<char, 4> digits{};
  std::size_t length = 0;
  for (; group != 0; group /= 10) {
    digits[length++] = static_cast<char>('0' + group % 10);
  }
  while (length > 0) {
    *out++ = digits[--length];
  }
  return out;
}

// Writes the numeral for `value` (below 10^24) at `out`, which has room
// for max_formatted_bytes, and returns its end.
char* put_numeral(char* out, whole_number value, numeral_style style) noexcept {
  const bool arabic = style == numeral_style::mixed;
  if (value == 0) {
    if (arabic) {
      *out++ = '0';
      return out;
    }
    return put(out, syllables_of.digits[0]);
  }
  const bool spaces = style == numeral_style::spaced || arabic;
  const bool one_before_units = style == numeral_style::financial;
  const std::array<std::uint32_t, group_count> groups = groups_of(value);
  bool leading = true;
  for (std::size_t q = group_count; q-- > 0;) {
    const std::uint32_t group = groups[q];
    if (group == 0) {
      continue;
    }
    if (!leading && spaces) {
      *out++ = ' ';
    }
    // 만 leading the numeral stands alone (만오천, not 일만오천); the
    // other large units, and a 만 after another group, keep their 일.
    const bool bare_man = group == 1 && q == 1 && leading && !one_before_units;
    if (arabic) {
      out = put_arabic_group(out, group);
    } else if (!bare_man) {
      out = put_group(out, group, one_before_units);
    }
    if (q > 0) {
      out = put(out, syllables_of.large_units[q]);
    }
    leading = false;
  }
  return out;
}

}  // namespace

std::to_chars_result format_numeral(char* first, char* last, whole_number value,
                                    numeral_style style) noexcept {
  if (value >= numeral_limit) {
    return {first, std::errc::argument_out_of_domain};
  }
  const auto room = static_cast<std::size_t>(last - first);
  if (room >= max_formatted_bytes) {
    return {put_numeral(first, value, style), std::errc{}};
  }
  // Too little room to write in place: write it aside, then copy what fits.
  std::array<char, max_formatted_bytes> numeral;
  const auto length =
      static_cast<std::size_t>(put_numeral(numeral.data(), value, style) - numeral.data());
  if (length > room) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, numeral.data(), length);
  return {first + length, std::errc{}};
}

}  // namespace korean_numeral
