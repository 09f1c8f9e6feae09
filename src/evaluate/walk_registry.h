// The ways the library walks UTF-8 text, each callable on its own, so that
// tests can hold them to the same results and benchmarks can time them.
// evaluate_numeral_utf8 is the paired walk. Built for the tests and the
// benchmark only (korean_numeral_internal).
#pragma once

#include <array>
#include <string_view>

namespace korean_numeral::detail {

using utf8_walk = double (*)(std::string_view) noexcept;

// Every character through the general decoder.
double evaluate_utf8_decoded(std::string_view text) noexcept;
// Through utf8_text, the reader the other walks use: Hangul syllables read
// from their bytes, one character at a time.
double evaluate_utf8_reader(std::string_view text) noexcept;
// Numeral syllables recognised by a perfect hash of their bytes.
double evaluate_utf8_scalar(std::string_view text) noexcept;
// The same, two numeral syllables to a step.
double evaluate_utf8_paired(std::string_view text) noexcept;

struct utf8_walk_path {
  const char* name;
  utf8_walk evaluate;
};

inline constexpr std::array utf8_walk_paths = {
    utf8_walk_path{"decoded", evaluate_utf8_decoded},
    utf8_walk_path{"reader", evaluate_utf8_reader},
    utf8_walk_path{"scalar", evaluate_utf8_scalar},
    utf8_walk_path{"paired", evaluate_utf8_paired},
};

}  // namespace korean_numeral::detail
