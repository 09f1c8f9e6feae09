#include <atomic>
#include <cstddef>

#include "integer_walk.h"
#include "korean_numeral.h"
#include "numeral_text.h"
#include "utf8_walks.h"

namespace korean_numeral {
namespace detail {

double evaluate_utf8_decoded(std::string_view text) noexcept {
  return evaluate_text(utf8_decoded_text{text.data(), text.data() + text.size()});
}

double evaluate_utf8_scalar(std::string_view text) noexcept {
  return evaluate_text(utf8_text{text.data(), text.data() + text.size()});
}

namespace {

// From this length on, a text is long enough for a SIMD walk to pay.
constexpr std::size_t simd_min_bytes = 48;

double choose_long_utf8_walk(std::string_view text) noexcept;

// The walk for long texts: chosen on the first call, by what the processor
// supports. Constant-initialised, so no guard is needed; threads that race
// on the first call all store the same choice.
constinit std::atomic<utf8_walk> long_utf8_walk{choose_long_utf8_walk};

double choose_long_utf8_walk(std::string_view text) noexcept {
  utf8_walk walk = evaluate_utf8_scalar;
#ifdef KOREAN_NUMERAL_AVX2_WALK
  if (avx2_supported()) {
    walk = evaluate_utf8_avx2;
  }
#endif
  long_utf8_walk.store(walk, std::memory_order_relaxed);
  return walk(text);
}

}  // namespace
}  // namespace detail

double evaluate_numeral(const wchar_t* text) noexcept {
  return detail::evaluate_text(detail::terminated_text{text});
}

double evaluate_numeral(std::wstring_view text) noexcept {
  return detail::evaluate_text(detail::wide_view_text{text.data(), text.data() + text.size()});
}

double evaluate_numeral_utf8(std::string_view text) noexcept {
  if (text.size() >= detail::simd_min_bytes) {
    return detail::long_utf8_walk.load(std::memory_order_relaxed)(text);
  }
  return detail::evaluate_text(detail::utf8_text{text.data(), text.data() + text.size()});
}

}  // namespace korean_numeral
