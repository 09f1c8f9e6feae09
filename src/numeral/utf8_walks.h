// The ways the library walks UTF-8 text, each callable on its own, so that
// tests can hold them to the same results and benchmarks can time them.
// evaluate_numeral_utf8 is the scalar walk.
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

#if defined(__x86_64__)
#define KOREAN_NUMERAL_AVX2_WALK 1
// Runs of numeral syllables recognised eight at a time with AVX2; only
// where avx2_supported().
double evaluate_utf8_avx2(std::string_view text) noexcept;
bool avx2_supported() noexcept;
#endif

struct utf8_walk_path {
  const char* name;
  utf8_walk evaluate;
  bool (*supported)() noexcept;
};

constexpr bool always_supported() noexcept { return true; }

// Every walk built for this architecture; each may run only where its
// `supported` says so.
inline constexpr std::array utf8_walk_paths = {
    utf8_walk_path{"decoded", evaluate_utf8_decoded, always_supported},
    utf8_walk_path{"reader", evaluate_utf8_reader, always_supported},
    utf8_walk_path{"scalar", evaluate_utf8_scalar, always_supported},
#ifdef KOREAN_NUMERAL_AVX2_WALK
    utf8_walk_path{"avx2", evaluate_utf8_avx2, avx2_supported},
#endif
};

}  // namespace korean_numeral::detail
