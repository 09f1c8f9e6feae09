// Fuzzes the formatter: a value and a style from the input's bytes, written
// into buffers of every size from none up, each allocated at exactly its
// size so that writing past it is caught, and read back by the strict
// parser and the evaluator; then a number of any kind built from the
// bytes after them, written by format_number and format_number_digits.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_check.h"
#include "korean_numeral.h"
#include "utf8_validation.h"

namespace {

using korean_numeral::max_formatted_bytes;
using korean_numeral::max_number_bytes;
using korean_numeral::numeral_style;
using korean_numeral::numeral_value;
using korean_numeral::whole_number;

__extension__ typedef unsigned __int128 u128;  // NOLINT(modernize-use-using)

whole_number from_u128(u128 v) {
  return whole_number::from_halves(static_cast<std::uint64_t>(v >> 64),
                                   static_cast<std::uint64_t>(v));
}

// The input's bytes one at a time, 0 past its end.
class byte_reader {
 public:
  byte_reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

  // A value from a byte and 16 more: any 128-bit number where the byte's
  // bit 2 is set, else one with at most (byte / 8) % 25 digits, which is
  // below 10^24.
  u128 value() {
    const std::uint8_t form = next();
    u128 raw = 0;
    for (int i = 0; i < 16; ++i) {
      raw |= u128{next()} << (8 * i);
    }
    if ((form & 4) != 0) {
      return raw;
    }
    u128 bound = 1;
    for (int digits = form / 8 % 25; digits > 0; --digits) {
      bound *= 10;
    }
    return raw % bound;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::string formatted(u128 value, numeral_style style) {
  std::array<char, max_formatted_bytes> numeral{};
  const auto [end, ec] =
      korean_numeral::format_numeral(numeral.data(), numeral.data() + numeral.size(),
                                     from_u128(value), style);
  FUZZ_CHECK(ec == std::errc{});
  return {numeral.data(), end};
}

void check_numeral(u128 v, numeral_style style) {
  const whole_number value = from_u128(v);
  std::array<char, max_formatted_bytes> numeral{};
  const auto [end, ec] =
      korean_numeral::format_numeral(numeral.data(), numeral.data() + numeral.size(), value, style);
  if (value >= korean_numeral::numeral_limit ||
      (style == numeral_style::ordinal && value == 0)) {
    FUZZ_CHECK(ec == std::errc::argument_out_of_domain);
    return;
  }
  if (style > numeral_style::ordinal) {
    FUZZ_CHECK(ec == std::errc::invalid_argument);
    return;
  }
  FUZZ_CHECK(ec == std::errc{});
  const std::string_view text(numeral.data(), static_cast<std::size_t>(end - numeral.data()));
  FUZZ_CHECK(!text.empty() && text.size() <= max_formatted_bytes);
  FUZZ_CHECK(is_well_formed_utf8(text));

  // Every buffer size: too small is value_too_large, large enough gives the
  // same bytes.
  for (std::size_t room = 0; room <= max_formatted_bytes + 32; ++room) {
    const auto buffer = std::make_unique<char[]>(room);
    const auto result =
        korean_numeral::format_numeral(buffer.get(), buffer.get() + room, value, style);
    if (room < text.size()) {
      FUZZ_CHECK(result.ec == std::errc::value_too_large && result.ptr == buffer.get() + room);
    } else {
      FUZZ_CHECK(result.ec == std::errc{} && result.ptr == buffer.get() + text.size());
      FUZZ_CHECK(std::string_view(buffer.get(), text.size()) == text);
    }
  }

  // The native styles: above 99 the hangul numeral of value - value % 100,
  // then what follows 백 for 100 + value % 100.
  if (style == numeral_style::native || style == numeral_style::ordinal) {
    if (v >= 100) {
      const u128 last_two = v % 100;
      const std::string tail =
          formatted(100 + last_two, style).substr(std::string_view("백").size());
      FUZZ_CHECK(text == formatted(v - last_two, numeral_style::hangul) + tail);
    }
    return;
  }

  // The strict parser reads every Sino style back.
  const korean_numeral::parse_result parsed = korean_numeral::parse_numeral_utf8(text);
  FUZZ_CHECK(parsed && parsed.value == value);

  // The evaluator reads back every style written in syllables (skipping the
  // spaces); below 2^53 the double walk does too.
  if (style != numeral_style::mixed) {
    FUZZ_CHECK(korean_numeral::evaluate_numeral_exact_utf8(text) == value);
    if (v < u128{1} << 53) {
      FUZZ_CHECK(korean_numeral::evaluate_numeral_utf8(text) == static_cast<double>(v));
    }
  }
}

// A number of any kind, form and counter, in or out of range.
numeral_value number_from(byte_reader& in) {
  numeral_value value;
  const std::uint8_t form = in.next();
  value.kind = static_cast<korean_numeral::number_kind>(form % 4);
  value.negative = (form & 4) != 0;
  value.ordinal = static_cast<korean_numeral::ordinal_form>(form / 8 % 4);
  const std::size_t counter_low = in.next();
  const std::size_t counter = counter_low | std::size_t{in.next()} << 8;
  value.counter =
      static_cast<korean_numeral::counter_id>(counter % (korean_numeral::counter_count() + 3));
  value.whole = from_u128(in.value());
  value.numerator = from_u128(in.value());
  value.denominator = from_u128(in.value());
  value.fraction_digits =
      static_cast<std::uint8_t>(in.next() % (korean_numeral::max_fraction_digits + 2));
  for (char& digit : value.fraction) {
    const std::uint8_t byte = in.next();
    digit = static_cast<char>(byte < 0xF0 ? '0' + byte % 10 : byte);
  }
  return value;
}

void check_number(const numeral_value& value, numeral_style style) {
  std::array<char, max_number_bytes> text{};
  const auto [end, ec] =
      korean_numeral::format_number(text.data(), text.data() + text.size(), value, style);
  std::array<char, max_number_bytes> digits{};
  const auto digits_result =
      korean_numeral::format_number_digits(digits.data(), digits.data() + digits.size(), value);
  // Both have the same numbers, and the styles take the same numbers but
  // for the ordinal style's words.
  std::array<char, max_number_bytes> hangul{};
  const auto hangul_result = korean_numeral::format_number(
      hangul.data(), hangul.data() + hangul.size(), value, numeral_style::hangul);
  FUZZ_CHECK((digits_result.ec == std::errc{}) == (hangul_result.ec == std::errc{}));
  FUZZ_CHECK(hangul_result.ec == std::errc{} ||
             hangul_result.ec == std::errc::argument_out_of_domain);
  if (digits_result.ec == std::errc{}) {
    const std::string_view written(digits.data(),
                                   static_cast<std::size_t>(digits_result.ptr - digits.data()));
    FUZZ_CHECK(!written.empty() && is_well_formed_utf8(written));
  }
  if (style > numeral_style::ordinal) {
    FUZZ_CHECK(ec == (hangul_result.ec == std::errc{} ? std::errc::invalid_argument
                                                       : std::errc::argument_out_of_domain));
    return;
  }
  if (style != numeral_style::ordinal) {
    FUZZ_CHECK(ec == hangul_result.ec);
  }
  if (ec != std::errc{}) {
    FUZZ_CHECK(ec == std::errc::argument_out_of_domain && end == text.data());
    return;
  }
  const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
  FUZZ_CHECK(!written.empty() && is_well_formed_utf8(written));
  FUZZ_CHECK(written.front() != ' ' && written.back() != ' ' &&
             written.find("  ") == std::string_view::npos);
  FUZZ_CHECK(korean_numeral::format_number(value, style) == written);

  // One byte short, and exactly enough room.
  for (const std::size_t room : {written.size() - 1, written.size()}) {
    const auto buffer = std::make_unique<char[]>(room);
    const auto result =
        korean_numeral::format_number(buffer.get(), buffer.get() + room, value, style);
    if (room < written.size()) {
      FUZZ_CHECK(result.ec == std::errc::value_too_large && result.ptr == buffer.get() + room);
    } else {
      FUZZ_CHECK(result.ec == std::errc{} && std::string_view(buffer.get(), room) == written);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  byte_reader in(data, size);
  // The first byte's low bits and the 18th byte's lowest: the style,
  // including two numbers that are none.
  const std::uint8_t first = data[0];
  const u128 value = in.value();
  const auto style = static_cast<numeral_style>((first & 3) | (in.next() & 1) << 2);
  check_numeral(value, style);
  if (size > 18) {
    check_number(number_from(in), style);
  }
  return 0;
}
