// The texts the benchmarks evaluate, generated from fixed seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korean_numeral::bench {

// The spelling of `value` (below 10^16) that format_numeral writes, but
// for 공 for zero and 일 before a leading 만 (일만오천).
std::wstring canonical_numeral(std::uint64_t value);

// `count` values below 2^53 whose number of binary digits is spread evenly,
// so that short and long numerals are equally common.
std::vector<std::uint64_t> random_values(std::size_t count, std::uint64_t seed);

struct corpus {
  const char* name;
  std::vector<std::wstring> texts;
};

// Short numerals, canonical numerals of random values, the largest numeral,
// and full-length texts of mostly skipped characters.
std::vector<corpus> benchmark_corpora();

}  // namespace korean_numeral::bench
