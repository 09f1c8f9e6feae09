// Fuzzes the formatter: a value and a style from the input's bytes, written
// into buffers of every size from none up, each allocated at exactly its
// size so that writing past it is caught, and read back by the strict
// parser and the evaluator.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>

#include "fuzz_check.h"
#include "korean_numeral.h"
#include "utf8_validation.h"

namespace {

using korean_numeral::max_formatted_bytes;
using korean_numeral::numeral_style;
using korean_numeral::whole_number;

__extension__ typedef unsigned __int128 u128;  // NOLINT(modernize-use-using)

whole_number from_u128(u128 v) {
  return whole_number::from_halves(static_cast<std::uint64_t>(v >> 64),
                                   static_cast<std::uint64_t>(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte: the style, and whether the value is any 128-bit number
  // or one with at most (byte / 8) % 25 digits, which is below 10^24.
  const auto style = static_cast<numeral_style>(data[0] % 4);
  const bool any_value = (data[0] & 4) != 0;
  u128 raw = 0;
  std::memcpy(&raw, data + 1, std::min(size - 1, sizeof raw));
  u128 bound = 1;
  for (int digits = data[0] / 8 % 25; digits > 0; --digits) {
    bound *= 10;
  }
  const u128 v = any_value ? raw : raw % bound;
  const whole_number value = from_u128(v);

  char numeral[max_formatted_bytes];
  const auto [end, ec] = korean_numeral::format_numeral(numeral, numeral + max_formatted_bytes, value, style);
  if (value >= korean_numeral::numeral_limit) {
    FUZZ_CHECK(ec == std::errc::argument_out_of_domain);
    return 0;
  }
  FUZZ_CHECK(ec == std::errc{});
  const std::string_view text(numeral, static_cast<std::size_t>(end - numeral));
  FUZZ_CHECK(!text.empty() && text.size() <= max_formatted_bytes);
  FUZZ_CHECK(is_well_formed_utf8(text));

  // Every buffer size: too small is value_too_large, large enough gives the
  // same bytes.
  for (std::size_t room = 0; room <= max_formatted_bytes + 32; ++room) {
    const auto buffer = std::make_unique<char[]>(room);
    const auto result = korean_numeral::format_numeral(buffer.get(), buffer.get() + room, value, style);
    if (room < text.size()) {
      FUZZ_CHECK(result.ec == std::errc::value_too_large && result.ptr == buffer.get() + room);
    } else {
      FUZZ_CHECK(result.ec == std::errc{} && result.ptr == buffer.get() + text.size());
      FUZZ_CHECK(std::string_view(buffer.get(), text.size()) == text);
    }
  }

  // The strict parser reads every style back.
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
  return 0;
}
