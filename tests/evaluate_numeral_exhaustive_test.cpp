// Every text of up to max_length characters over the numeral alphabet and
// one skipped character, through every entry point and every UTF-8 walk,
// against the walk that follows the definition literally in double
// arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "evaluate/double_walk.h"
#include "korean_numeral.h"
#include "utf8/text_readers.h"
#include "utf8_text.h"
#include "evaluate/walk_registry.h"

namespace {

using korean_numeral::detail::evaluate_in_doubles;
using korean_numeral::detail::terminated_text;

// Every character with a meaning, both halves of 하나, and 가, which has
// none (the first syllable of the Hangul block).
constexpr std::wstring_view alphabet = L"공일이삼사오육칠팔구N십백천만억조경해하나가";

// Five characters make 5.4 million texts: under a second in an optimised
// build, but four seconds under the sanitizers, which check memory rather
// than arithmetic; four characters (245,411 texts) there.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t max_length = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t max_length = 4;
#else
constexpr std::size_t max_length = 5;
#endif
#else
constexpr std::size_t max_length = 5;
#endif

// Characters that follow a text's end without being part of it, so that an
// entry point reading past the end of a view changes the value.
constexpr std::wstring_view beyond_the_end = L"만";

// One text in each form the entry points read.
struct text_forms {
  std::size_t length = 0;
  std::array<wchar_t, max_length + 1> terminated{};                // NUL after the text
  std::array<wchar_t, max_length + beyond_the_end.size()> wide{};  // beyond_the_end after it
  std::string utf8;                                                // beyond_the_end after it
  std::size_t utf8_length = 0;
};

struct entry_point {
  const char* name;
  double (*evaluate)(const text_forms& text);
};

// To add an entry point (another walk, a faster reader), add it here.
constexpr entry_point entry_points[] = {
    {"evaluate_numeral(const wchar_t*)",
     [](const text_forms& t) { return korean_numeral::evaluate_numeral(t.terminated.data()); }},
    {"evaluate_numeral(std::wstring_view)",
     [](const text_forms& t) {
       return korean_numeral::evaluate_numeral(std::wstring_view(t.wide.data(), t.length));
     }},
    {"evaluate_numeral_utf8",
     [](const text_forms& t) {
       return korean_numeral::evaluate_numeral_utf8(std::string_view(t.utf8.data(), t.utf8_length));
     }},
};

// The UTF-8 form of each character of the alphabet, by an encoder
// independent of the library's.
std::array<std::string, alphabet.size()> encoded_alphabet() {
  std::array<std::string, alphabet.size()> encoded;
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    encoded[i] = to_utf8(alphabet.substr(i, 1));
  }
  return encoded;
}

TEST(evaluate_numeral_exhaustive, every_entry_point_agrees_with_the_definition) {
  const auto encoded = encoded_alphabet();
  const std::string encoded_beyond = to_utf8(beyond_the_end);
  std::array<std::size_t, max_length> digits{};  // the text, as indexes into the alphabet
  std::size_t texts = 0;
  std::size_t expected_texts = 0;
  int failures = 0;
  text_forms t;

  for (std::size_t length = 0; length <= max_length; ++length) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < length; ++i) {
      count *= alphabet.size();
    }
    expected_texts += count;
    digits.fill(0);
    for (std::size_t n = 0; n < count; ++n) {
      t.length = length;
      t.utf8.clear();
      for (std::size_t i = 0; i < length; ++i) {
        t.terminated[i] = t.wide[i] = alphabet[digits[i]];
        t.utf8 += encoded[digits[i]];
      }
      t.terminated[length] = L'\0';
      std::copy(beyond_the_end.begin(), beyond_the_end.end(),
                t.wide.begin() + static_cast<std::ptrdiff_t>(length));
      t.utf8_length = t.utf8.size();
      t.utf8 += encoded_beyond;

      const double expected = evaluate_in_doubles(terminated_text{t.terminated.data()});
      const auto check = [&](const char* name, double value) {
        if (value != expected && failures < 20) {
          ++failures;
          ADD_FAILURE() << name << " gives " << std::to_string(value) << " for \""
                        << to_utf8(std::wstring_view(t.terminated.data(), length))
                        << "\"; the definition gives " << std::to_string(expected);
        }
      };
      for (const entry_point& entry : entry_points) {
        check(entry.name, entry.evaluate(t));
      }
      // Each UTF-8 walk on its own.
      for (const korean_numeral::detail::utf8_walk_path& path :
           korean_numeral::detail::utf8_walk_paths) {
        check(path.name, path.evaluate(std::string_view(t.utf8.data(), t.utf8_length)));
      }
      ++texts;

      // The next text of this length: count up in base alphabet.size().
      for (std::size_t i = length; i-- > 0;) {
        if (++digits[i] < alphabet.size()) {
          break;
        }
        digits[i] = 0;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(texts, expected_texts);
}

}  // namespace
