// The UTF-8 walk with AVX2: runs of numeral syllables are recognised eight
// at a time. Compiled for every x86-64; its functions carry their own target, so
// the rest of the library stays portable, and they run only where the
// processor has AVX2.
#include "utf8_walks.h"

#ifdef KOREAN_NUMERAL_AVX2_WALK

#include <immintrin.h>

#include <cstdint>

#include "hangul_syllable_utf8.h"
#include "integer_walk.h"
#include "utf8_walk.h"

namespace korean_numeral::detail {
namespace {

// Takes a run of numeral syllables eight at a time while 28 bytes remain:
// one vector of eight three-byte groups, the hash on every lane, and the
// steps of the syllables before the first lane that is not one. The run's
// end, where fewer bytes remain, is left to take_numeral_syllables.
struct avx2_syllables {
  // Two 16-byte loads, at 0 and 12, hold the 24 bytes of eight syllables.
  static constexpr std::ptrdiff_t block_bytes = 28;

  [[gnu::target("avx2")]] bool operator()(
      const char*& position, const char* end, std::size_t& read,
      integer_state& state) const noexcept {
    const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1,  //
                                           2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m256i multiplier = _mm256_set1_epi32(static_cast<int>(numeral_syllable_table::multiplier));
    const __m256i bytes_mask = _mm256_set1_epi32(numeral_syllable_table::bytes_mask);
    const auto* const entries = reinterpret_cast<const __m256i*>(numeral_syllables.entries().data());
    const __m256i entries_0 = _mm256_loadu_si256(entries);
    const __m256i entries_1 = _mm256_loadu_si256(entries + 1);
    const __m256i entries_2 = _mm256_loadu_si256(entries + 2);
    const __m256i entries_3 = _mm256_loadu_si256(entries + 3);
    alignas(32) std::uint32_t found[8];

    while (end - position >= block_bytes && max_numeral_chars - read >= 8) {
      const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(position));
      const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(position + 12));
      // Each 32-bit lane gets one three-byte group as three_bytes() forms
      // it: the first byte highest, the top byte zero.
      const __m256i v = _mm256_shuffle_epi8(
          _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1), order);
      // numeral_syllable_table::slot on every lane, and its entry: the low
      // three bits of the slot choose within each group of eight entries
      // (vpermd), bits 3 and 4, moved to the sign bit, choose the group.
      const __m256i slot = _mm256_srli_epi32(_mm256_mullo_epi32(v, multiplier), 32 - 5);
      const __m256 bit_3 = _mm256_castsi256_ps(_mm256_slli_epi32(slot, 28));
      const __m256 bit_4 = _mm256_castsi256_ps(_mm256_slli_epi32(slot, 27));
      const __m256 low_half = _mm256_blendv_ps(
          _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(entries_0, slot)),
          _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(entries_1, slot)), bit_3);
      const __m256 high_half = _mm256_blendv_ps(
          _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(entries_2, slot)),
          _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(entries_3, slot)), bit_3);
      const __m256i entry = _mm256_castps_si256(_mm256_blendv_ps(low_half, high_half, bit_4));
      const __m256i match = _mm256_cmpeq_epi32(_mm256_and_si256(entry, bytes_mask), v);
      const auto matched = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(match)));
      // The numeral syllables before the first lane that is not one.
      const auto run = static_cast<unsigned>(__builtin_ctz(~matched));
      _mm256_store_si256(reinterpret_cast<__m256i*>(found), _mm256_srli_epi32(entry, 24));
      for (unsigned k = 0; k < run; ++k) {
        if (!state.take(integer_steps[found[k]])) [[unlikely]] {
          return false;
        }
        position += 3;
        ++read;
      }
      if (run != 8) {
        return true;
      }
    }
    return take_numeral_syllables(position, end, read, state);
  }
};

}  // namespace

[[gnu::target("avx2")]] double evaluate_utf8_avx2(std::string_view text) noexcept {
  return evaluate_utf8(text.data(), text.data() + text.size(), avx2_syllables{});
}

bool avx2_supported() noexcept {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx2"));
}

}  // namespace korean_numeral::detail

#endif
