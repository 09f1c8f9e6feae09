// Korean numerals written in Sino-Korean number syllables (Hangul), such as
// 만이천삼백십 (12310), in both directions: their values, read by the
// evaluator's skipping walk or by a strict parser, and numerals for values,
// in six styles.
#pragma once

#if __cplusplus < 202002L
#error "korean_numeral.h needs C++20 (-std=c++20 or later)"
#endif

#include <charconv>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>
#include <optional>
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

  // The value as a std::uint64_t or std::int64_t, where it fits; nothing
  // where it does not.
  [[nodiscard]] constexpr std::optional<std::uint64_t> to_uint64() const noexcept {
    return high_ == 0 ? std::optional<std::uint64_t>(low_) : std::nullopt;
  }
  [[nodiscard]] constexpr std::optional<std::int64_t> to_int64() const noexcept {
    return high_ == 0 && low_ <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::optional<std::int64_t>(static_cast<std::int64_t>(low_))
               : std::nullopt;
  }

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

// Writes the decimal digits of `value` to `out`.
KOREAN_NUMERAL_API std::ostream& operator<<(std::ostream& out, whole_number value);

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
  // From here on, numbers beyond Sino-Korean whole numerals (parse_number).
  misplaced_native,         // 십하나, 이십셋, 다섯백: native words after Sino tens or ones, or
                            // before a Sino unit
  cardinal_before_counter,  // 하나 개, 스물 살: the attributive form goes before a counter
  counter_takes_sino,       // 세 원: the counter takes Sino numerals
  counter_takes_native,     // 삼 개: the counter takes native numerals
  first_ordinal,            // 한 번째, 한째: the first is 첫 번째, 첫째
  needs_counter,            // 스무: a form that stands only before a counter
  misplaced_point,          // 3., 3.x: a decimal point without digits after it
  too_many_digits,          // more than max_fraction_digits digits after the point
  misplaced_fraction,       // 삼분의, 1/: a fraction without its numerator
  zero_denominator,         // 영분의 일, 1/0
  misplaced_sign,           // 마이너스, 플러스: a sign without a number after it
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
// Numbers as Korean writes them: native and Sino numerals, with counters,
// ordinals, signs, decimals and fractions, read strictly and exactly.

// Which numerals a counter takes: 세 개 but 삼 층.
enum class numeral_system : std::uint8_t {
  sino,    // 일 이 삼 ...: 삼 층, 이천 원
  native,  // 하나 둘 셋 ...: 세 개, 스무 살
};

// A counter (단위 명사, such as 개, 명, 원, 번째) of the library's table, by
// its number there, from 1 to counter_count(); 0 is none. A word with two
// senses that take different systems (분: 삼 분 minutes, 세 분 persons) has
// an entry for each, the usual sense first.
using counter_id = std::uint16_t;
inline constexpr counter_id no_counter = 0;

// How many counters the table holds.
KOREAN_NUMERAL_API std::size_t counter_count() noexcept;
// The counter `word` names, in its first sense; no_counter where the table
// has no such word.
KOREAN_NUMERAL_API counter_id find_counter(std::string_view word) noexcept;
// The counter's word in UTF-8, and the system it takes; "" and sino for
// an id out of range.
KOREAN_NUMERAL_API std::string_view counter_word(counter_id counter) noexcept;
KOREAN_NUMERAL_API numeral_system counter_system(counter_id counter) noexcept;
// Whether the counter stands only after the prefix 제 (제일 과, 제3조):
// format_number writes it with ordinal_form::je alone; false for an id out
// of range.
KOREAN_NUMERAL_API bool counter_after_je(counter_id counter) noexcept;

// The most digits after a decimal point that a number holds.
inline constexpr std::size_t max_fraction_digits = 40;

enum class number_kind : std::uint8_t {
  whole,     // 스물다섯, 15만 원
  decimal,   // 삼 점 일사, 2.5억 (250000000 is whole), 1.23456만 (12345.6)
  fraction,  // 삼분의 일, 이와 삼분의 일, 2 1/3
};

enum class ordinal_form : std::uint8_t {
  none,
  jjae,  // the suffix 째: 첫째, 열두째, 1째 (번째 is a counter of its own)
  je,    // the prefix 제 before Sino numerals or digits: 제삼 장, 제1과
};

// A number as read: exact, every part as the text gave it. Never allocates.
struct numeral_value {
  // The whole number, or a decimal's or a mixed number's whole part.
  whole_number whole;
  // A fraction's, below numeral_limit; both 0 for a number that is none.
  whole_number numerator;
  whole_number denominator;
  // A decimal's digits after the point, in ASCII as read (일점삼영 keeps
  // "30"); fraction_digits of them are used.
  char fraction[max_fraction_digits] = {};
  std::uint8_t fraction_digits = 0;
  number_kind kind = number_kind::whole;
  bool negative = false;  // 마이너스, -
  ordinal_form ordinal = ordinal_form::none;
  counter_id counter = no_counter;
  // Where the counter stood: its first byte's offset from the start of the
  // text read, and its length in bytes; both 0 without a counter.
  std::uint32_t counter_offset = 0;
  std::uint32_t counter_length = 0;

  [[nodiscard]] constexpr std::string_view fraction_view() const noexcept {
    return {fraction, fraction_digits};
  }
  friend constexpr bool operator==(const numeral_value&, const numeral_value&) = default;
};

struct number_result {
  numeral_value value;  // where error is a counter's or ordinal's, what was read, for suggest()
  numeral_errc error = numeral_errc::ok;
  // Where it is not a number: the 1-based position, in characters, of the
  // first character that cannot stand where it does, as in parse_result.
  std::size_t position = 0;
  // Just past the number (the end of the text for parse_number_utf8);
  // the text's start where no number starts.
  const char* ptr = nullptr;

  [[nodiscard]] constexpr explicit operator bool() const noexcept {
    return error == numeral_errc::ok;
  }
};

// Reads `text` as exactly one number in any of the forms Koreans write:
// everything parse_numeral_utf8 reads, and native numerals 1 to 99 (스물다섯)
// and as the last two digits after Sino hundreds (백스물셋), attributive
// forms (한 두 세 네 스무, 서 석 너 넉) before counters, a counter after the
// numeral, spaced or attached (세 개, 3개, 15만 원), ordinals (첫째, 열두째,
// 세 번째, 제삼 장, 제1과), a sign (마이너스 오, -5), decimals (삼 점 일사,
// 3.14, 2.5억), fractions and mixed numbers (삼분의 일, 이와 삼분의 일,
// 1/3, 2 1/3), and fullwidth digits. A counter must agree with the
// numeral's system (세 원 is counter_takes_sino; suggest() says 삼 원).
// Blanks may stand around the number. Never allocates.
KOREAN_NUMERAL_API number_result parse_number_utf8(std::string_view text) noexcept;

// The longest number at the start of [first, last), as parse_numeral_prefix
// finds the longest numeral: a word after it that is no counter of the
// table is not part of it (세 개를 gives 세 개, 스무 고객님 스무).
KOREAN_NUMERAL_API number_result parse_number_prefix(const char* first,
                                                     const char* last) noexcept;

// For an error that has a better form (하나 개, 스물 살, 세 원, 삼 개, 한 번째,
// 한째), writes that form ("한 개", "스무 살", "삼 원") in UTF-8 at
// [first, last), as to_chars does; ec is std::errc::invalid_argument,
// with nothing written, for any other result.
KOREAN_NUMERAL_API std::to_chars_result suggest(char* first, char* last,
                                                const number_result& result) noexcept;

// ---------------------------------------------------------------------------
// Numbers in running text, found and rewritten both ways.

// What a number found in text is.
enum class found_kind : std::uint8_t {
  cardinal,      // 이천이십사, 2024
  ordinal,       // 첫 번째, 1번째, 제3장
  decimal,       // 삼 점 일사, 3.14
  fraction,      // 이분의 일, 1/2
  date,          // 2024년, 삼월, 십오 일: a year, a month or a day
  time,          // 두 시, 삼십 분, 14:05
  digit_string,  // 010-1234-5678, 공일공 일이삼사 오육칠팔
  money,         // 5,000원, 오천 원, ₩2,000
  measure,       // 50%, 오십 퍼센트, 5km, 영하 오 도
  quantity,      // 세 개, 3개, 스무 살
};

struct found_number {
  // The number's bytes in the text: [start, end), a particle after it
  // (세 개를) left out.
  std::size_t start = 0;
  std::size_t end = 0;
  // Its value: for 14:05 the hour, for a digit string its digits as one
  // number (its leading zeros are in the text); the counter, where one
  // follows, in value.counter.
  numeral_value value;
  found_kind kind = found_kind::cardinal;
  // Written in Hangul words (to_written converts it), not with digits
  // (to_spoken converts those).
  bool spoken = false;
  // A written unit's symbol (km, %, ℃, ₩), as the text has it; empty for
  // none.
  std::string_view unit;
};

// Finds the first number in the UTF-8 text [first, last) that starts at or
// after the byte offset `from`: true and `found` filled, or false where
// there is none. A numeral's syllable inside a word (사과, 만났다, 천사,
// 조용히) is never a number, nor is a single syllable that is also a word
// (이, 일, 만, 세, 한 …) without a counter of its system after it; a
// doubtful reading is no number. Dates and times are found part by part
// (2024년, 3월, 15일). A line break (LF or CR) ends every number and
// begins the text anew, so that each line of a text is read, and by
// to_written and to_spoken rewritten, as if it stood alone. Never
// allocates.
KOREAN_NUMERAL_API bool find_number(const char* first, const char* last, std::size_t from,
                                    found_number& found) noexcept;

// Writes [first, last) at [out_first, out_last) with every spoken number it
// finds written with digits, as Korean news and forms write them (세 개 →
// 3개, 이천이십사 년 → 2024년, 두 시 삼십 분 → 2시 30분, 오천 원 → 5,000원,
// 십이억 삼천만 원 → 12억 3,000만 원, 오십 퍼센트 → 50%, 공일공 일이삼사
// 오육칠팔 → 010-1234-5678), and every other byte as it was. On success
// ptr is one past the last byte written; ec is std::errc::value_too_large
// where the room is too small (max_rewritten_bytes always suffices).
KOREAN_NUMERAL_API std::to_chars_result to_written(const char* first, const char* last,
                                                   char* out_first, char* out_last) noexcept;

// The other way: every written number spelled out as spoken, native or
// Sino by its counter (3개 → 세 개, 20세기 → 이십 세기, 6월 → 유월, 14:05 →
// 십사 시 오 분, 010-1234-5678 → 공일공 일이삼사 오육칠팔, ₩2,000 → 이천 원,
// 50% → 오십 퍼센트, -3℃ → 영하 삼 도, 1번째 → 첫 번째, 123,456,789원 →
// 일억 이천삼백사십오만 육천칠백팔십구 원).
KOREAN_NUMERAL_API std::to_chars_result to_spoken(const char* first, const char* last,
                                                  char* out_first, char* out_last) noexcept;

// Room that always suffices for to_written or to_spoken of `bytes` bytes.
constexpr std::size_t max_rewritten_bytes(std::size_t bytes) noexcept { return 12 * bytes + 64; }

// ---------------------------------------------------------------------------
// The formatter: a numeral for a value.

enum class numeral_style : std::uint8_t {
  hangul,     // 만이천삼백십
  spaced,     // 만 이천삼백십: a space after each large unit (orthography, article 44)
  mixed,      // 1만 2310: Arabic digits for the groups
  financial,  // 일만이천삼백일십: 일 before every unit, as on cheques
  native,     // 스물다섯; above 99 the hundreds and up in Sino, the rest native (백스물셋)
  ordinal,    // 첫째, 둘째, 열두째, 스무째, 백한째
};

// The most bytes format_numeral writes, in any style.
inline constexpr std::size_t max_formatted_bytes = 147;

// Writes `value` as Korean speaks it, in UTF-8 at [first, last), as
// format_numeral does: the number in `style`, in its counter's system and
// form (세 개, 스무 살, 이십 세, 첫 번째, 백한 번째, 제삼 장, 삼월, 유월),
// spaced as Korean orthography asks (a space before a counter, article
// 43); a sign (마이너스 오), a decimal (삼 점 일사, 영 점 영영일), a
// fraction (삼분의 일, 이와 삼분의 일). A native counter takes native
// numerals to 99 and, from 100 on, Sino ones (백이십삼 개), or with the
// native style a native tail (백스물세 개). ec is
// std::errc::argument_out_of_domain (nothing written) for a value that
// parse_number_utf8 cannot give (a whole part, numerator or denominator
// of numeral_limit or more, a denominator of 0, a counter out of range),
// std::errc::invalid_argument for a style out of range, and
// std::errc::value_too_large where the text does not fit;
// max_number_bytes always suffice. As with format_numeral, bytes of
// [ptr, last) may be written over.
KOREAN_NUMERAL_API std::to_chars_result format_number(
    char* first, char* last, const numeral_value& value,
    numeral_style style = numeral_style::hangul) noexcept;

// Writes `value` as Korean writes it with digits, the counter right after
// them: 3개, 20살, 1번째, 1째, 제3장, -5, 3.14, 1/3, 2 1/3, 150000원. The
// errors are format_number's.
KOREAN_NUMERAL_API std::to_chars_result format_number_digits(char* first, char* last,
                                                             const numeral_value& value) noexcept;

// The most bytes format_number or format_number_digits writes.
inline constexpr std::size_t max_number_bytes = 475;

// The text of format_number; throws std::out_of_range or
// std::invalid_argument where that gives argument_out_of_domain or
// invalid_argument.
KOREAN_NUMERAL_API std::string format_number(const numeral_value& value,
                                             numeral_style style = numeral_style::hangul);

namespace detail {

// The native numerals 0 to 99 (words[v], 영 for 0) and the ordinals 1 to
// 99 (words[128 + v]), each in 16 bytes: its UTF-8, then its length in the
// last byte (아흔아홉째, the longest, has 15); a length of 0 where no word
// is (ordinal 0, and 100 to 127). format_numeral copies one whole. Callers
// compile this layout in, so it changes only with the library's major
// version.
struct alignas(16) small_numeral {
  char bytes[16];
};
struct small_numeral_table {
  small_numeral words[256];
};
KOREAN_NUMERAL_API extern const small_numeral_table small_numerals;

// format_numeral's every other case.
KOREAN_NUMERAL_API std::to_chars_result format_numeral_in_full(char* first, char* last,
                                                               whole_number value,
                                                               numeral_style style) noexcept;

}  // namespace detail

// Writes the numeral for `value` in UTF-8 at [first, last), as to_chars
// does: on success ptr is one past the last byte and ec is std::errc{};
// where the room allows, words are copied in stores of 16 bytes, so bytes
// of [ptr, last) may be written over too.
// ec is std::errc::argument_out_of_domain (nothing written) when `value` is
// numeral_limit or more, and std::errc::value_too_large (ptr is last,
// contents unspecified) when the numeral does not fit, and
// std::errc::invalid_argument (nothing written) when `style` is none of the
// six. Never allocates; max_formatted_bytes always suffice.
//
// Inline for the native styles below 100, the commonest numerals of all
// (counts of people, things, hours, ages), so that a caller's loop holds
// their checks and one copy, with no call: the style's distance from
// native is 0 or 1 for those two alone (the unsigned difference wraps for
// the Sino styles), and with a value below 128 it indexes the table,
// whose empty words send the rest to the full path.
inline std::to_chars_result format_numeral(char* first, char* last, whole_number value,
                                           numeral_style style = numeral_style::hangul) noexcept {
  const unsigned distance =
      static_cast<unsigned>(style) - static_cast<unsigned>(numeral_style::native);
  if (distance < 2 && value.high() == 0 && value.low() < 128 &&
      last - first >= static_cast<std::ptrdiff_t>(sizeof(detail::small_numeral))) {
    const detail::small_numeral& word = detail::small_numerals.words[distance << 7 | value.low()];
    const auto length = static_cast<unsigned char>(word.bytes[15]);
    if (length != 0) {
      std::memcpy(first, word.bytes, sizeof word);
      return {first + length, std::errc{}};
    }
  }
  return detail::format_numeral_in_full(first, last, value, style);
}

// The numeral for `value`; throws std::out_of_range when `value` is
// numeral_limit or more, std::invalid_argument when `style` is none of the
// six.
KOREAN_NUMERAL_API std::string format_numeral(whole_number value,
                                              numeral_style style = numeral_style::hangul);

}  // namespace korean_numeral
