// The UTF-8 walk with AVX2: runs of Hangul syllables are decoded eight at a
// time. Compiled for every x86-64; its functions carry their own target, so
// the rest of the library stays portable, and they run only where the
// processor has AVX2.
#include "utf8_walks.h"

#ifdef KOREAN_NUMERAL_AVX2_WALK

#include <immintrin.h>

#include <cstdint>

#include "hangul_syllable_utf8.h"
#include "integer_walk.h"
#include "numeral_text.h"

namespace korean_numeral::detail {
namespace {

// UTF-8 read as utf8_text reads it, with the Hangul syllables that follow
// one another taken eight at a time into a buffer.
class avx2_utf8_text {
 public:
  avx2_utf8_text(const char* position, const char* end) noexcept : position_(position), end_(end) {}

  [[gnu::target("avx2")]] char32_t next() noexcept {
    if (head_ != count_) [[likely]] {
      return buffered_[head_++];
    }
    if (end_ - position_ >= block_bytes && refill() != 0) {
      return buffered_[head_++];
    }
    return next_utf8(position_, end_);
  }

 private:
  // Two 16-byte loads, at 0 and 12, give the 24 bytes of eight syllables.
  static constexpr std::ptrdiff_t block_bytes = 28;

  // Decodes the Hangul syllables at the start of the next 24 bytes, up to
  // eight, into the buffer; returns how many.
  [[gnu::target("avx2")]] unsigned refill() noexcept {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(position_));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(position_ + 12));
    const __m256i bytes = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    // Each 32-bit lane gets one three-byte group as three_bytes() forms it:
    // the first byte highest, the top byte zero.
    const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1,  //
                                           2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m256i v = _mm256_shuffle_epi8(bytes, order);

    // is_hangul_syllable_utf8 on every lane; the unsigned comparison of the
    // offset with the range's width is min(offset, width) == offset.
    const __m256i offset = _mm256_sub_epi32(v, _mm256_set1_epi32(hangul_bytes_first));
    const __m256i width = _mm256_set1_epi32(hangul_bytes_last - hangul_bytes_first);
    const __m256i in_range = _mm256_cmpeq_epi32(_mm256_min_epu32(offset, width), offset);
    const __m256i continuation = _mm256_cmpeq_epi32(
        _mm256_and_si256(v, _mm256_set1_epi32(0xC0C0)), _mm256_set1_epi32(0x8080));
    const auto syllables = static_cast<unsigned>(
        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(in_range, continuation))));
    // The syllables before the first lane that is not one (all eight: 8).
    const auto run = static_cast<unsigned>(__builtin_ctz(~syllables));

    // code_point_of_three_bytes on every lane.
    const __m256i code_points = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(v, 4), _mm256_set1_epi32(0xF000)),
                        _mm256_and_si256(_mm256_srli_epi32(v, 2), _mm256_set1_epi32(0x0FC0))),
        _mm256_and_si256(v, _mm256_set1_epi32(0x3F)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(buffered_), code_points);
    position_ += 3 * run;
    head_ = 0;
    count_ = run;
    return run;
  }

  const char* position_;
  const char* end_;
  unsigned head_ = 0;
  unsigned count_ = 0;
  char32_t buffered_[8] = {};
};

}  // namespace

[[gnu::target("avx2")]] double evaluate_utf8_avx2(std::string_view text) noexcept {
  return evaluate_text(avx2_utf8_text{text.data(), text.data() + text.size()});
}

bool avx2_supported() noexcept {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

}  // namespace korean_numeral::detail

#endif
