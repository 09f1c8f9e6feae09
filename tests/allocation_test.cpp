// Shows that evaluating, parsing, formatting and the exact conversions
// allocate nothing, and that the std::string forms do, but not for short
// texts: this test binary replaces the global allocation functions with
// ones that count their calls.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "korean_numeral.h"

namespace {
// Initialised with a constant, so it is ready before any constructor that runs at start-up can
// call operator new. It counts from the start of the process, GoogleTest's own allocations
// included, so only the difference between two readings means anything. Frees don't lower it, so a
// temporary that is allocated and released between two readings still shows.
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken here for a failure; a request for zero bytes
  // therefore asks for one.
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  // The throwing form may not return null, because callers use its result unchecked.
  throw std::bad_alloc();
}

// The array forms forward to the single-object forms and add nothing themselves, so one array
// allocation counts once.
void* operator new[](std::size_t size) { return operator new(size); }
// Counts for itself instead of calling the throwing form, and hands malloc's null to the caller as
// its report of failure.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
// Every replaced operator new takes its memory from malloc, so each matching delete must give it
// back with free. The sized forms ignore the size, which free doesn't need.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::evaluate_numeral_utf8;
using korean_numeral::parse_numeral;
using korean_numeral::parse_numeral_utf8;

// Guards the tests that expect a count of zero, which would also pass if the replaced functions
// were never reached. It calls the operator functions directly because a compiler may leave out
// the allocation of a new-expression, but not these calls.
TEST(allocation, counting_sees_an_allocation) {
  const long before = allocations.load();
  ::operator delete(::operator new(16));
  EXPECT_EQ(allocations.load() - before, 1);
}

TEST(allocation, evaluating_allocates_nothing) {
  // Small numerals, one too large for integers, skipped and ill-formed text.
  constexpr std::array<std::wstring_view, 5> wide = {L"만이천삼백십", L"하나", L"구해",
                                                     L"칠abc십\uFFFD", L""};
  // Under decode_utf8, \xFF is one U+FFFD and the cut-off \xEA\xB3 another, while \xED\xA0\x80, a
  // surrogate's form, gives three: \xA0 is above the 0x9F allowed after \xED, so each byte falls
  // alone.
  constexpr std::array<std::string_view, 4> utf8 = {"만이천삼백십", "해\xFF\xEA\xB3",
                                                    "\xED\xA0\x80십", ""};
  std::array<double, wide.size() * 2 + utf8.size()> values{};

  const long before = allocations.load();
  std::size_t next = 0;
  for (const std::wstring_view text : wide) {
    // The pointer form reads up to a NUL, which is there because each view covers a whole string
    // literal.
    values[next++] = evaluate_numeral(text.data());
    values[next++] = evaluate_numeral(text);
  }
  for (const std::string_view text : utf8) {
    values[next++] = evaluate_numeral_utf8(text);
  }
  // Read before the first assertion, so that nothing the assertions allocate is counted.
  const long during = allocations.load() - before;

  EXPECT_EQ(during, 0);
  EXPECT_EQ(values[0], 12310);
  // Each wide text fills two slots, pointer form first, so slot 4 is the third text, 구해: 9 ×
  // 10^20, beyond 64-bit integers.
  EXPECT_EQ(values[4], 9e20);
  EXPECT_EQ(values[wide.size() * 2 + 1], 1e20);
}

TEST(allocation, parsing_allocates_nothing) {
  // Numerals of every kind, the largest, and failures of every kind.
  constexpr std::array<std::wstring_view, 6> wide = {
      L"만 이천삼백십", L"12억 3456만 7898", L"999,999,999,999,999,999,999,999", L"하나만",
      L"\uFFFD", L""};
  constexpr std::array<std::string_view, 5> utf8 = {
      "만 이천삼백십", "구천구백구십구해구천구백구십구경구천구백구십구조", "1,2345", "\xFF십",
      "1000000000000000000000000"};
  std::array<korean_numeral::parse_result, wide.size() + utf8.size()> results{};

  const long before = allocations.load();
  std::size_t next = 0;
  for (const std::wstring_view text : wide) {
    results[next++] = parse_numeral(text);
  }
  for (const std::string_view text : utf8) {
    results[next++] = parse_numeral_utf8(text);
  }
  const long during = allocations.load() - before;

  EXPECT_EQ(during, 0);
  EXPECT_EQ(results[0].value, 12310U);
  // 12 × 10^8 + 3456 × 10^4 + 7898 = 1234567898.
  EXPECT_EQ(results[1].value, 1234567898U);
  EXPECT_EQ(results[3].error, korean_numeral::numeral_errc::misplaced_native_one);
  // The third UTF-8 text, "1,2345"; the position equals its length of six bytes.
  EXPECT_EQ(results[wide.size() + 2].position, 6U);
}

TEST(allocation, exact_values_and_numerals_allocate_nothing) {
  using korean_numeral::whole_number;
  constexpr std::array<korean_numeral::numeral_style, 4> styles = {
      korean_numeral::numeral_style::hangul, korean_numeral::numeral_style::spaced,
      korean_numeral::numeral_style::mixed, korean_numeral::numeral_style::financial};
  // 2^128 - 1, which has 39 digits.
  constexpr std::string_view digits = "340282366920938463463374607431768211455";
  std::array<char, korean_numeral::max_formatted_bytes> buffer{};
  // Room for a single Hangul syllable in UTF-8, so that each style also takes the path where the
  // buffer is too small.
  std::array<char, 3> short_buffer{};

  const long before = allocations.load();
  const whole_number exact = korean_numeral::evaluate_numeral_exact(L"구천구백구십구해만이천삼백십");
  const whole_number exact_utf8 = korean_numeral::evaluate_numeral_exact_utf8("만이천삼백십\xFF");
  whole_number parsed;
  const auto read = korean_numeral::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  const auto written = korean_numeral::to_chars(buffer.data(), buffer.data() + buffer.size(), parsed);
  const double rounded = parsed.to_double();
  std::size_t formatted_bytes = 0;
  for (const auto style : styles) {
    const auto numeral =
        korean_numeral::format_numeral(buffer.data(), buffer.data() + buffer.size(), exact, style);
    formatted_bytes += static_cast<std::size_t>(numeral.ptr - buffer.data());
    const auto too_short = korean_numeral::format_numeral(
        short_buffer.data(), short_buffer.data() + short_buffer.size(), exact, style);
    formatted_bytes += too_short.ec == std::errc::value_too_large ? 1 : 0;
  }
  const auto out_of_range = korean_numeral::format_numeral(
      buffer.data(), buffer.data() + buffer.size(), korean_numeral::numeral_limit);
  const long during = allocations.load() - before;

  EXPECT_EQ(during, 0);
  EXPECT_EQ(to_string(exact), "999900000000000000012310");
  EXPECT_EQ(exact_utf8, 12310);
  EXPECT_EQ(read.ec, std::errc{});
  EXPECT_EQ(written.ptr - buffer.data(), 39);
  // A double has 53 significant bits, so 2^128 - 1 rounds up to 2^128.
  EXPECT_EQ(rounded, 0x1p128);
  // The four calls with the short buffer add at most 4, so a larger sum shows that the full buffer
  // received text too.
  EXPECT_GT(formatted_bytes, 4U);
  EXPECT_EQ(out_of_range.ec, std::errc::argument_out_of_domain);
}

TEST(allocation, numbers_allocate_nothing) {
  // Two and a third kilograms. The values and their counters are set up before the first reading,
  // so find_counter is outside what is measured.
  korean_numeral::numeral_value mixed_number;
  mixed_number.kind = korean_numeral::number_kind::fraction;
  mixed_number.whole = 2;
  mixed_number.numerator = 1;
  mixed_number.denominator = 3;
  mixed_number.counter = korean_numeral::find_counter("킬로그램");
  korean_numeral::numeral_value native_count;
  native_count.whole = 123;
  native_count.counter = korean_numeral::find_counter("개");
  std::array<char, korean_numeral::max_number_bytes> buffer{};

  const long before = allocations.load();
  const auto native = korean_numeral::format_numeral(buffer.data(), buffer.data() + buffer.size(),
                                                     12310, korean_numeral::numeral_style::native);
  const auto ordinal = korean_numeral::format_numeral(
      buffer.data(), buffer.data() + buffer.size(), 121, korean_numeral::numeral_style::ordinal);
  const auto spoken = korean_numeral::format_number(buffer.data(), buffer.data() + buffer.size(),
                                                    mixed_number);
  const auto counted = korean_numeral::format_number(
      buffer.data(), buffer.data() + buffer.size(), native_count,
      korean_numeral::numeral_style::native);
  const auto digits =
      korean_numeral::format_number_digits(buffer.data(), buffer.data() + buffer.size(), mixed_number);
  const long during = allocations.load() - before;

  EXPECT_EQ(during, 0);
  // Every call wrote from the start of the same buffer, so only the error codes are left to
  // compare.
  for (const auto& result : {native, ordinal, spoken, counted, digits}) {
    EXPECT_EQ(result.ec, std::errc{});
  }
}

TEST(allocation, the_string_forms_allocate) {
  const long before = allocations.load();
  const std::string digits = korean_numeral::to_string(12310);
  // Six syllables of three bytes make 18 bytes, more than the 15 that the next test relies on; the
  // digits take only five.
  const std::string numeral = korean_numeral::format_numeral(12310);
  EXPECT_GT(allocations.load() - before, 0);
  EXPECT_EQ(digits, "12310");
  EXPECT_EQ(numeral, "만이천삼백십");
}

// A text of at most 15 bytes stays in the std::string's own buffer in the
// standard libraries this is built with (libstdc++ and libc++), and the
// string forms make their string once, of the text's length.
TEST(allocation, short_numerals_as_strings_allocate_nothing) {
  korean_numeral::numeral_value three_things;
  three_things.whole = 3;
  three_things.counter = korean_numeral::find_counter("개");

  const long before = allocations.load();
  // The four texts take 12, 9, 9 and 7 bytes, all within those 15. A longer example here could
  // allocate and fail the test.
  const std::string native =
      korean_numeral::format_numeral(25, korean_numeral::numeral_style::native);
  const std::string ordinal =
      korean_numeral::format_numeral(20, korean_numeral::numeral_style::ordinal);
  const std::string sino =
      korean_numeral::format_numeral(12310, korean_numeral::numeral_style::mixed);
  const std::string counted = korean_numeral::format_number(three_things);
  const long during = allocations.load() - before;

  EXPECT_EQ(during, 0);
  EXPECT_EQ(native, "스물다섯");
  EXPECT_EQ(ordinal, "스무째");
  EXPECT_EQ(sino, "1만 2310");
  EXPECT_EQ(counted, "세 개");
}

}  // namespace
