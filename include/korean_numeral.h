// Korean numerals written in Sino-Korean number syllables (Hangul), such as
// 만이천삼백십 (12310), in both directions: their values, read by the
// evaluator's skipping walk or by a strict parser, and numerals for values,
// in four styles.
#pragma once

#if __cplusplus < 202002L
#error "korean_numeral.h needs C++20 (-std=c++20 or later)"
#endif

#include <charconv>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Marks the library's functions. Where the library is built as a shared
// object, everything else in it is hidden (-fvisibility=hidden), and these
// alone are exported. Empty for everyone who uses the header.
#ifdef KOREAN_NUMERAL_BUILDING_SHARED
#define KOREAN_NUMERAL_API [[gnu::visibility("default")]]
#else
#define KOREAN_NUMERAL_API
#endif

namespace korean_numeral {

// ---------------------------------------------------------------------------
// The evaluator: the value of any text, skipping what is not a numeral.

// The evaluator examines at most this many characters of a text; anything
// beyond them is ignored.
inline constexpr std::size_t max_numeral_chars = 200;

// Every function below walks its text once, examining at most
// max_numeral_chars characters, and skips characters that are not part of a
// numeral, so every text has a value: a non-negative whole number. Equal
// texts give equal values, whichever function reads them. None allocates.

// The value of the NUL-terminated wide text `text`, whose NUL must lie within
// its first max_numeral_chars elements unless it is at least that long.
// `text` must not be null (the compiler warns where it sees a null).
//   evaluate_numeral(L"만이천삼백십") == 12310.0
KOREAN_NUMERAL_API [[gnu::nonnull]] double evaluate_numeral(const wchar_t* text) noexcept;

// The value of the wide text `text`, which ends at its end or at a NUL.
//   evaluate_numeral(std::wstring_view(L"삼십사", 2)) == 30.0
KOREAN_NUMERAL_API double evaluate_numeral(std::wstring_view text) noexcept;

// The value of the UTF-8 text `text`, which ends at its end or at a NUL;
// positions are counted in characters. Ill-formed bytes are skipped like
// any other character that is not part of a numeral.
//   evaluate_numeral_utf8("만이천삼백십") == 12310.0
KOREAN_NUMERAL_API double evaluate_numeral_utf8(std::string_view text) noexcept;

// ---------------------------------------------------------------------------
// Exact whole numbers.

// A whole number from 0 to 2^128 - 1, held exactly as two 64-bit halves:
// every value the evaluator's walk can reach (a text of max_numeral_chars
// characters stays far below 2^128) and every value of a strict numeral.
class whole_number {
 public:
  constexpr whole_number() noexcept = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a uint64_t is a whole number
  constexpr whole_number(std::uint64_t value) noexcept : low_(value) {}

  // high x 2^64 + low.
  static constexpr whole_number from_halves(std::uint64_t high, std::uint64_t low) noexcept {
    whole_number n;
    n.high_ = high;
    n.low_ = low;
    return n;
  }

  [[nodiscard]] constexpr std::uint64_t high() const noexcept { return high_; }
  [[nodiscard]] constexpr std::uint64_t low() const noexcept { return low_; }

  friend constexpr bool operator==(whole_number a, whole_number b) noexcept {
    return a.high_ == b.high_ && a.low_ == b.low_;
  }
  friend constexpr std::strong_ordering operator<=>(whole_number a, whole_number b) noexcept {
    return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
  }

  // The double nearest to the value (ties to even), as a conversion from an
  // integer type rounds.
  [[nodiscard]] KOREAN_NUMERAL_API double to_double() const noexcept;

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

// 10^24: strict numerals and the formatter cover the values below it.
inline constexpr whole_number numeral_limit =
    whole_number::from_halves(54210, 2003764205206896640);

// The most decimal digits a whole_number takes (2^128 - 1 has 39).
inline constexpr std::size_t max_decimal_digits = 39;

// Writes `value` in decimal ASCII digits at [first, last), as std::to_chars
// does for an unsigned integer: on success ptr is one past the last digit
// and ec is std::errc{}; when the digits do not fit, ec is
// std::errc::value_too_large, ptr is last, and the buffer's contents are
// unspecified. Never allocates.
KOREAN_NUMERAL_API std::to_chars_result to_chars(char* first, char* last,
                                                 whole_number value) noexcept;

// Reads decimal ASCII digits at [first, last), as std::from_chars does for
// an unsigned integer (no sign, no separators, no leading whitespace): ec is
// std::errc::invalid_argument when there is no digit, and
// std::errc::result_out_of_range (value unchanged, ptr past the digits) when
// the number is 2^128 or more.
KOREAN_NUMERAL_API std::from_chars_result from_chars(const char* first, const char* last,
                                                     whole_number& value) noexcept;

// The decimal digits of `value`.
KOREAN_NUMERAL_API std::string to_string(whole_number value);

// ---------------------------------------------------------------------------
// The evaluator's walk, in exact arithmetic.

// The value the evaluator's walk gives `text`, exactly: the same characters,
// the same skipping, the same max_numeral_chars limit and the same rules as
// evaluate_numeral, but whole-number arithmetic where evaluate_numeral
// rounds as doubles do. Wherever evaluate_numeral's value is below 2^53 the
// two agree. Never allocates.
//   evaluate_numeral_exact(L"구천구백구십구해...구천구백구십구")
//     == 999999999999999999999999
KOREAN_NUMERAL_API whole_number evaluate_numeral_exact(std::wstring_view text) noexcept;
KOREAN_NUMERAL_API whole_number evaluate_numeral_exact_utf8(std::string_view text) noexcept;

// ---------------------------------------------------------------------------
// The strict parser: one numeral, its exact value or what is wrong and where.

// Why a text is not a numeral.
enum class numeral_errc : std::uint8_t {
  ok = 0,
  empty,                 // no numeral at all: an empty or blank text
  unexpected_character,  // 칠abc십, 스물: a character that no numeral has, ill-formed UTF-8, NUL
  digit_after_digit,     // 일이삼, 2 3, 12삼: a digit where the group has its digit already
  misplaced_small_unit,  // 천천, 십백, 12천: 천, 백, 십 at most once each, in that order,
                         // bare or after one digit
  misplaced_large_unit,  // 만억, 억억: each large unit at most once, falling
  misplaced_zero,        // 이천공백, 공십, 0만, 0012: zero stands only alone
  misplaced_native_one,  // 하나만: 하나 only as the last ones digit
  group_too_large,       // 12310만: a group before or after a large unit is 1 to 9999
  misplaced_separator,   // 1,2345: thousands separators every three digits
  incomplete,            // 하, 하만, 1,2: 하 without 나, a separator without three digits after it
  too_large,             // the value is 10^24 or more
};

// A short English phrase for `error`, such as "a digit cannot follow a
// digit"; "ok" for numeral_errc::ok.
KOREAN_NUMERAL_API std::string_view describe(numeral_errc error) noexcept;

struct parse_result {
  whole_number value;  // the numeral's value; 0 when it is not a numeral
  numeral_errc error = numeral_errc::ok;
  // Where it is not a numeral: the 1-based position, in characters, of the
  // first character that cannot belong to a numeral there (the text's
  // length + 1 when the text ends too soon). 0 for a numeral.
  std::size_t position = 0;

  [[nodiscard]] constexpr explicit operator bool() const noexcept {
    return error == numeral_errc::ok;
  }
};

// Reads `text` as exactly one numeral and nothing else: Sino-Korean groups
// (천 백 십 and a digit, each at most once and in that order, closed by 만 억
// 조 경 해, each at most once and falling), Arabic digits for a group or one
// for a digit of a group (12억 3456만, 2천3백, 천2, 1,234,567), 영, 공 or 0
// alone for zero, 하나 as the last ones digit, and whitespace (space, tab,
// U+3000) around and between its parts. Skips nothing. Never allocates.
//   parse_numeral_utf8("만 이천삼백십").value == 12310
//   parse_numeral_utf8("천천") gives misplaced_small_unit at position 2
KOREAN_NUMERAL_API parse_result parse_numeral(std::wstring_view text) noexcept;
KOREAN_NUMERAL_API parse_result parse_numeral_utf8(std::string_view text) noexcept;

// What parse_numeral_prefix gives, in the manner of std::from_chars_result.
struct prefix_result {
  // Just past the numeral's last character (spaces after it are not part
  // of it); `first` where no numeral starts.
  const char* ptr = nullptr;
  whole_number value;  // the numeral's value; 0 where no numeral starts
  numeral_errc error = numeral_errc::ok;
  // Where no numeral starts: the 1-based position, in characters, at which
  // the parser stopped, as in parse_result. 0 for a numeral.
  std::size_t position = 0;

  [[nodiscard]] constexpr explicit operator bool() const noexcept {
    return error == numeral_errc::ok;
  }
};

// Reads the longest numeral at the start of the UTF-8 text [first, last),
// as parse_numeral_utf8 reads a whole one, and says where it ends: where
// parse_numeral_utf8 accepts a text, the prefix of the text without its
// leading and trailing blanks is all of it, with the same value. The
// numeral ends before the first character that cannot belong to it, or
// at the last place before it where a numeral could end (천천 gives 천,
// 만원 만). Across a space it goes on only by whole words: where a later
// word cannot continue it because a numeral character stands out of place
// there, that word begins another numeral (삼십 사십 gives 삼십, ending
// before the space). No numeral starts at a blank or at a character that
// cannot begin one: error is then what parse_numeral_utf8 would say at
// that point, and ptr is `first`. Never allocates; `first` and `last` may
// be null together.
//   parse_numeral_prefix(t, t + n) for t = "만원" gives ptr == t + 3, value 10000
KOREAN_NUMERAL_API prefix_result parse_numeral_prefix(const char* first,
                                                      const char* last) noexcept;

// ---------------------------------------------------------------------------
// The formatter: a numeral for a value.

enum class numeral_style : std::uint8_t {
  hangul,     // 만이천삼백십
  spaced,     // 만 이천삼백십: a space after each large unit (orthography, article 44)
  mixed,      // 1만 2310: Arabic digits for the groups
  financial,  // 일만이천삼백일십: 일 before every unit, as on cheques
};

// The most bytes format_numeral writes, in any style.
inline constexpr std::size_t max_formatted_bytes = 146;

// Writes the numeral for `value` in UTF-8 at [first, last), as to_chars
// does: on success ptr is one past the last byte and ec is std::errc{}.
// ec is std::errc::argument_out_of_domain (nothing written) when `value` is
// numeral_limit or more, and std::errc::value_too_large (ptr is last,
// contents unspecified) when the numeral does not fit, and
// std::errc::invalid_argument (nothing written) when `style` is none of the
// four. Never allocates; max_formatted_bytes always suffice.
KOREAN_NUMERAL_API std::to_chars_result format_numeral(
    char* first, char* last, whole_number value,
    numeral_style style = numeral_style::hangul) noexcept;

// The numeral for `value`; throws std::out_of_range when `value` is
// numeral_limit or more, std::invalid_argument when `style` is none of the
// four.
KOREAN_NUMERAL_API std::string format_numeral(whole_number value,
                                              numeral_style style = numeral_style::hangul);

}  // namespace korean_numeral
