// Fuzzes the strict parser with UTF-8 text, well-formed or not, and with
// raw wchar_t values. A text is allocated at exactly its length, so that
// reading past it is caught. Checks: a failure lies within the text or just
// after it and a numeral has position 0; every numeral is below 10^24, reads
// the same as wide text, and comes back from the formatter in every style;
// a numeral of Sino syllables and whitespace has the exact walk's value; the
// prefix reader stays within the text, its prefix reads as a whole numeral
// of the same value, and it reads a text to its end (its blanks aside)
// exactly where the whole-text parser accepts it; numbers in every form
// keep within the text and their limits, are written back both ways, and
// agree with the numerals.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_check.h"
#include "korean_numeral.h"
#include "utf8/utf8_decoder.h"
#include "utf8/utf8_encoder.h"

namespace {

using korean_numeral::numeral_style;
using korean_numeral::parse_numeral;
using korean_numeral::parse_numeral_utf8;
using korean_numeral::parse_result;

// The longest text the fuzzer makes, in bytes or in wchar_t.
constexpr std::size_t most_elements = 400;

bool same_result(const parse_result& a, const parse_result& b) {
  return a.error == b.error && a.position == b.position && a.value == b.value;
}

// The characters of Sino numerals (and 하나, 영, blanks), which the
// evaluator's walk reads as the strict parser does; native words are the
// strict parser's alone.
bool is_sino_or_space(char32_t c) {
  constexpr std::u32string_view sino = U"공일이삼사오육칠팔구십백천만억조경해하나영 \t\u3000";
  return sino.find(c) != std::u32string_view::npos;
}

void check_result(const parse_result& r, std::size_t characters) {
  if (r) {
    FUZZ_CHECK(r.position == 0);
    FUZZ_CHECK(r.value < korean_numeral::numeral_limit);
  } else {
    FUZZ_CHECK(r.position >= 1 && r.position <= characters + 1);
    FUZZ_CHECK(r.value == korean_numeral::whole_number{});
  }
}

void check_numeral(const parse_result& r) {
  for (const numeral_style style : {numeral_style::hangul, numeral_style::spaced,
                                    numeral_style::mixed, numeral_style::financial}) {
    std::array<char, korean_numeral::max_formatted_bytes> buffer{};
    const auto [end, ec] =
        korean_numeral::format_numeral(buffer.data(), buffer.data() + buffer.size(), r.value, style);
    FUZZ_CHECK(ec == std::errc{});
    const parse_result back = parse_numeral_utf8(
        std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
    FUZZ_CHECK(back && back.value == r.value);
  }
}

bool is_blank_byte(char c) { return c == ' ' || c == '\t'; }

// The prefix reader on `utf8`, whose whole-text reading is `whole`.
void check_prefix(std::string_view utf8, const parse_result& whole) {
  const char* const first = utf8.data();
  const char* const last = first + utf8.size();
  const korean_numeral::prefix_result prefix = korean_numeral::parse_numeral_prefix(first, last);
  FUZZ_CHECK(prefix.ptr >= first && prefix.ptr <= last);
  if (prefix) {
    FUZZ_CHECK(prefix.ptr > first && !is_blank_byte(prefix.ptr[-1]));
    const parse_result again = parse_numeral_utf8(
        std::string_view(first, static_cast<std::size_t>(prefix.ptr - first)));
    FUZZ_CHECK(again && again.value == prefix.value);
  } else {
    FUZZ_CHECK(prefix.ptr == first && prefix.position != 0);
  }
  // With no blank at either end, the whole text is a numeral exactly when
  // it is its own prefix.
  const bool blank_at_an_end =
      !utf8.empty() && (is_blank_byte(utf8.front()) || is_blank_byte(utf8.back()) ||
                        utf8.starts_with("\u3000") || utf8.ends_with("\u3000"));
  if (!blank_at_an_end) {
    FUZZ_CHECK(static_cast<bool>(whole) == (prefix && prefix.ptr == last));
    FUZZ_CHECK(!whole || prefix.value == whole.value);
  }
}

// Numbers in every form: a failure within the text, a number's parts in
// range, the prefix within the text and reading back whole, and a numeral
// a number of the same value.
void check_number(std::string_view utf8, const parse_result& numeral) {
  const char* const first = utf8.data();
  const char* const last = first + utf8.size();
  const korean_numeral::number_result whole = korean_numeral::parse_number_utf8(utf8);
  if (whole) {
    const korean_numeral::numeral_value& v = whole.value;
    FUZZ_CHECK(v.whole < korean_numeral::numeral_limit);
    FUZZ_CHECK(v.numerator < korean_numeral::numeral_limit);
    FUZZ_CHECK(v.denominator < korean_numeral::numeral_limit);
    FUZZ_CHECK(v.fraction_digits <= korean_numeral::max_fraction_digits);
    FUZZ_CHECK(v.counter <= korean_numeral::counter_count());
    FUZZ_CHECK(v.counter_offset + v.counter_length <= utf8.size());
    // Every number read has words and digits of its own.
    char text[korean_numeral::max_number_bytes];
    FUZZ_CHECK(korean_numeral::format_number(text, text + sizeof text, v).ec == std::errc{});
    FUZZ_CHECK(korean_numeral::format_number_digits(text, text + sizeof text, v).ec ==
               std::errc{});
  } else {
    FUZZ_CHECK(whole.position >= 1);
  }
  if (numeral) {
    FUZZ_CHECK(whole && whole.value.whole == numeral.value);
  }
  const korean_numeral::number_result prefix = korean_numeral::parse_number_prefix(first, last);
  FUZZ_CHECK(prefix.ptr >= first && prefix.ptr <= last);
  if (prefix) {
    const korean_numeral::number_result again = korean_numeral::parse_number_utf8(
        std::string_view(first, static_cast<std::size_t>(prefix.ptr - first)));
    // 스무 before a noun is 20 there, and alone no number.
    FUZZ_CHECK(again || again.error == korean_numeral::numeral_errc::needs_counter);
  }
}

// UTF-8 text: its characters as wide text must read the same.
void check_utf8(std::string_view bytes) {
  const auto text = std::make_unique<char[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), text.get());
  const std::string_view utf8(text.get(), bytes.size());
  const parse_result r = parse_numeral_utf8(utf8);

  std::wstring wide;
  bool sino_and_spaces = true;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = korean_numeral::detail::decode_utf8(utf8.data() + i, utf8.data() + utf8.size());
    wide += static_cast<wchar_t>(c.value);
    sino_and_spaces = sino_and_spaces && is_sino_or_space(c.value);
    i += c.length;
  }
  check_result(r, wide.size());
  check_prefix(utf8, r);
  check_number(utf8, r);
  const auto wide_text = std::make_unique<wchar_t[]>(wide.size());
  std::copy(wide.begin(), wide.end(), wide_text.get());
  FUZZ_CHECK(same_result(r, parse_numeral(std::wstring_view(wide_text.get(), wide.size()))));

  if (r) {
    check_numeral(r);
    // The exact walk examines only the first max_numeral_chars characters.
    if (sino_and_spaces && wide.size() <= korean_numeral::max_numeral_chars) {
      FUZZ_CHECK(r.value == korean_numeral::evaluate_numeral_exact_utf8(utf8));
    }
  }
}

// Raw wchar_t values, characters or not; where all are Unicode scalar
// values, their UTF-8 form must read the same.
void check_wide(const std::uint8_t* data, std::size_t size) {
  const std::size_t count = std::min(size / sizeof(wchar_t), most_elements);
  const auto text = std::make_unique<wchar_t[]>(count);
  std::memcpy(text.get(), data, count * sizeof(wchar_t));
  const std::wstring_view wide(text.get(), count);
  const parse_result r = parse_numeral(wide);
  check_result(r, count);

  std::string utf8;
  for (const wchar_t element : wide) {
    const auto c = static_cast<char32_t>(element);
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      return;
    }
    char encoded[korean_numeral::detail::max_utf8_bytes];
    utf8.append(encoded, korean_numeral::detail::encode_utf8(c, encoded));
  }
  FUZZ_CHECK(same_result(r, parse_numeral_utf8(utf8)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    check_utf8({});
    return 0;
  }
  const std::uint8_t mode = data[0] % 3;
  ++data;
  --size;
  if (mode == 0) {
    // Each byte picks a character that matters to a numeral, so that most
    // inputs come near a numeral, as raw bytes seldom do.
    static constexpr std::array<std::string_view, 52> alphabet = {
        "공", "일", "이", "삼", "오", "구", "십", "백", "천", "만", "억", "조", "경",
        "해", "하", "나", "영", "0", "1", "2", "5", "9", ",", " ", "\t", "　", "x",
        "N", "스", {"\0", 1}, "\xFF", "\xEC", "스물", "스무", "열", "다섯", "세", "한", "첫",
        "째", "번째", "개", "살", "원", "점", "분의", "와", "제", "마이너스", "-", ".", "/"};
    std::string text;
    for (std::size_t i = 0; i < size && text.size() < most_elements; ++i) {
      text += alphabet[data[i] % alphabet.size()];
    }
    check_utf8(text);
  } else if (mode == 1) {
    check_utf8(std::string_view(reinterpret_cast<const char*>(data), std::min(size, most_elements)));
  } else {
    check_wide(data, size);
  }
  return 0;
}
