// format_numeral's native and ordinal styles: the table of
// tests/data/numerals.tsv, and over many values, that their hundreds and
// up are the hangul style's numeral, that they read back as their values,
// and that the room they are written into changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "case_table.h"
#include "korean_numeral.h"
#include "u128_reference.h"

namespace {

using korean_numeral::format_numeral;
using korean_numeral::max_formatted_bytes;
using korean_numeral::numeral_style;
using korean_numeral::whole_number;

constexpr std::array<numeral_style, 2> native_styles = {numeral_style::native,
                                                        numeral_style::ordinal};

std::optional<u128> decimal_value(std::string_view digits) {
  if (digits.empty() || digits.size() > 24) {
    return std::nullopt;
  }
  u128 value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

// The numeral through the buffer form with max_formatted_bytes of room;
// nothing where the formatter fails.
std::optional<std::string> formatted(u128 value, numeral_style style) {
  std::array<char, max_formatted_bytes> buffer{};
  const auto [end, ec] =
      format_numeral(buffer.data(), buffer.data() + buffer.size(), from_u128(value), style);
  if (ec != std::errc{}) {
    return std::nullopt;
  }
  return std::string(buffer.data(), end);
}

TEST(native_styles, write_the_table) {
  const case_table table = read_case_table("numerals.tsv");
  ASSERT_FALSE(table.rows.empty());
  for (const case_row& row : table.rows) {
    SCOPED_TRACE(table.where(row));
    const std::optional<u128> value = decimal_value(table.at(row, "value"));
    const std::optional<numeral_style> style = style_named(table.at(row, "style"));
    ASSERT_TRUE(value && style);
    const std::string& text = table.at(row, "text");
    EXPECT_EQ(format_numeral(from_u128(*value), *style), text);
    // Exactly the room it needs, and one byte less.
    std::string buffer(text.size(), 'x');
    const auto fits =
        format_numeral(buffer.data(), buffer.data() + buffer.size(), from_u128(*value), *style);
    EXPECT_EQ(fits.ec, std::errc{});
    EXPECT_EQ(fits.ptr, buffer.data() + buffer.size());
    EXPECT_EQ(buffer, text);
    const auto short_by_one = format_numeral(buffer.data(), buffer.data() + buffer.size() - 1,
                                             from_u128(*value), *style);
    EXPECT_EQ(short_by_one.ec, std::errc::value_too_large);
    EXPECT_EQ(short_by_one.ptr, buffer.data() + buffer.size() - 1);
  }
}

TEST(native_styles, have_no_ordinal_for_zero) {
  std::array<char, max_formatted_bytes> buffer{};
  buffer.fill('x');
  const auto result =
      format_numeral(buffer.data(), buffer.data() + buffer.size(), 0, numeral_style::ordinal);
  EXPECT_EQ(result.ec, std::errc::argument_out_of_domain);
  EXPECT_EQ(result.ptr, buffer.data());
  EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), std::string(buffer.size(), 'x'));
  EXPECT_THROW(static_cast<void>(format_numeral(0, numeral_style::ordinal)), std::out_of_range);
  EXPECT_EQ(format_numeral(0, numeral_style::native), "영");
}

TEST(native_styles, reject_values_from_ten_to_the_24) {
  for (const numeral_style style : native_styles) {
    std::array<char, max_formatted_bytes> buffer{};
    const auto result = format_numeral(buffer.data(), buffer.data() + buffer.size(),
                                       korean_numeral::numeral_limit, style);
    EXPECT_EQ(result.ec, std::errc::argument_out_of_domain);
  }
}

// Values with 1 to 24 digits equally often, each digit zero half the time.
u128 random_value(std::mt19937_64& random) {
  const auto length = static_cast<int>(random() % 24) + 1;
  u128 value = 0;
  for (int i = 0; i < length; ++i) {
    const std::uint64_t r = random();
    value = value * 10 + (i == 0 || r % 2 == 1 ? 1 + r / 2 % 9 : 0);
  }
  return value;
}

// Above 99 each native style writes the hangul style's numeral for
// value - value % 100, then words for value % 100 that depend on nothing
// else: those it writes after 백 for 100 + value % 100.
class hundreds_and_tail {
 public:
  explicit hundreds_and_tail(numeral_style style) : style_(style) {
    for (u128 last_two = 0; last_two < 100; ++last_two) {
      const std::string numeral = formatted(100 + last_two, style).value_or("");
      EXPECT_TRUE(numeral.starts_with("백")) << numeral;
      tails_[last_two] = numeral.substr(std::string_view("백").size());
    }
  }

  // Checks the numeral for `value`; true where it holds.
  bool check(u128 value) const {
    const std::optional<std::string> numeral = formatted(value, style_);
    if (style_ == numeral_style::ordinal && value == 0) {
      return !numeral.has_value();
    }
    if (!numeral || numeral->empty() || numeral->size() > max_formatted_bytes) {
      return false;
    }
    if (value < 100) {
      return true;  // the table's cases
    }
    const auto last_two = static_cast<std::size_t>(value % 100);
    return *numeral == formatted(value - last_two, numeral_style::hangul).value_or("?") +
                           tails_[last_two];
  }

 private:
  numeral_style style_;
  std::array<std::string, 100> tails_;
};

TEST(native_styles, write_the_hundreds_and_up_as_the_hangul_style) {
  for (const numeral_style style : native_styles) {
    const hundreds_and_tail numerals(style);
    int failures = 0;
    for (u128 value = 0; value <= 100000 && failures < 10; ++value) {
      if (!numerals.check(value)) {
        ++failures;
        ADD_FAILURE() << reference_decimal(value) << " in style " << static_cast<int>(style);
      }
    }
    std::mt19937_64 random(24);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
    for (int i = 0; i < 1'000'000 && failures < 10; ++i) {
      const u128 value = random_value(random);
      if (!numerals.check(value)) {
        ++failures;
        ADD_FAILURE() << reference_decimal(value) << " in style " << static_cast<int>(style);
      }
    }
  }
}

// Below 100 a numeral of a native style is copied whole from a table where
// the room takes the copy, and written by the general path where it does
// not: a room of exactly its length.
TEST(native_styles, write_the_same_below_100_in_any_room_that_fits) {
  for (const numeral_style style : native_styles) {
    for (u128 value = style == numeral_style::ordinal ? 1 : 0; value < 100; ++value) {
      const std::string numeral = formatted(value, style).value_or("");
      std::string exact(numeral.size(), 'x');
      const auto [end, ec] =
          format_numeral(exact.data(), exact.data() + exact.size(), from_u128(value), style);
      EXPECT_EQ(ec, std::errc{});
      EXPECT_EQ(end, exact.data() + exact.size());
      EXPECT_EQ(exact, numeral) << reference_decimal(value);
      EXPECT_EQ(format_numeral(from_u128(value), style), numeral);
    }
  }
}

// The header's inline copy and the library's full path write the same
// bytes and errors, for every style (those out of range too) around the
// table's values, in every room from none to more than a numeral needs.
TEST(native_styles, inline_copy_writes_what_the_full_path_writes) {
  for (unsigned s = 0; s <= 7; ++s) {
    const auto style = static_cast<numeral_style>(s);
    for (std::uint64_t value = 0; value < 202; ++value) {
      for (std::size_t room = 0; room <= 48; ++room) {
        std::string inline_copy(room, 'x');
        std::string full(room, 'x');
        const auto a = format_numeral(inline_copy.data(), inline_copy.data() + room, value, style);
        const auto b = korean_numeral::detail::format_numeral_in_full(full.data(),
                                                                      full.data() + room, value,
                                                                      style);
        ASSERT_EQ(a.ec, b.ec) << value << " style " << s << " room " << room;
        ASSERT_EQ(a.ptr - inline_copy.data(), b.ptr - full.data())
            << value << " style " << s << " room " << room;
        if (a.ec == std::errc{}) {
          const auto length = static_cast<std::size_t>(a.ptr - inline_copy.data());
          ASSERT_EQ(inline_copy.substr(0, length), full.substr(0, length))
              << value << " style " << s << " room " << room;
        }
      }
    }
  }
}

// The table's way takes a value by its low half alone where the high half
// is 0: values of 2^64 and up whose low half is below 100 take the general
// path and its native tail, as do the styles out of range.
TEST(native_styles, write_values_whose_low_half_is_below_100_by_the_general_path) {
  for (const numeral_style style : native_styles) {
    const hundreds_and_tail numerals(style);
    for (const std::uint64_t high : {std::uint64_t{1}, std::uint64_t{54209}}) {
      for (u128 low = 0; low < 100; ++low) {
        const u128 value = (u128{high} << 64) | low;
        EXPECT_TRUE(numerals.check(value)) << reference_decimal(value);
      }
    }
  }
  std::array<char, max_formatted_bytes> buffer{};
  for (const unsigned style : {6U, 7U, 68U, 255U}) {
    const auto result = format_numeral(buffer.data(), buffer.data() + buffer.size(), 5,
                                       static_cast<numeral_style>(style));
    EXPECT_EQ(result.ec, std::errc::invalid_argument) << style;
  }
}

// Whether `numeral`, read back, is `value` in `style`: a whole number, with
// the ordinal suffix in the ordinal style.
bool reads_back(const std::string& numeral, u128 value, numeral_style style) {
  const korean_numeral::number_result r = korean_numeral::parse_number_utf8(numeral);
  const korean_numeral::ordinal_form ordinal = style == numeral_style::ordinal
                                                   ? korean_numeral::ordinal_form::jjae
                                                   : korean_numeral::ordinal_form::none;
  return r && r.value.kind == korean_numeral::number_kind::whole && !r.value.negative &&
         r.value.counter == korean_numeral::no_counter && r.value.ordinal == ordinal &&
         r.value.whole == from_u128(value);
}

TEST(native_styles, read_back_as_their_values_to_a_million_and_at_random) {
  for (const numeral_style style : native_styles) {
    int failures = 0;
    const auto check = [&](u128 value) {
      const std::optional<std::string> numeral = formatted(value, style);
      if (style == numeral_style::ordinal && value == 0) {
        return;  // 0 has no ordinal: have_no_ordinal_for_zero
      }
      if (!numeral || !reads_back(*numeral, value, style)) {
        ++failures;
        ADD_FAILURE() << reference_decimal(value) << " in style " << static_cast<int>(style)
                      << " gives " << numeral.value_or("(nothing)");
      }
    };
    for (u128 value = 0; value <= 1'000'000 && failures < 10; ++value) {
      check(value);
    }
    std::mt19937_64 random(1'000'024);  // NOLINT(cert-msc32-c,cert-msc51-cpp): failures repeat
    for (int i = 0; i < 1'000'000 && failures < 10; ++i) {
      check(random_value(random));
    }
  }
}

}  // namespace
