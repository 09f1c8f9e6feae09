// For the fuzzers: a byte_source that hands out a text in pieces of sizes
// drawn from a seed, as a pipe or a terminal might.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>

#include "byte_source.h"

inline korean_numeral::app::byte_source piecewise_source(std::string_view text,
                                                         std::uint64_t seed) {
  std::minstd_rand random(static_cast<std::minstd_rand::result_type>(seed));
  const std::size_t largest = 1 + seed % 17;
  return [text, random, largest](char* buffer, std::size_t size) mutable {
    std::uniform_int_distribution<std::size_t> piece(1, largest);
    const std::size_t count = std::min({text.size(), size, piece(random)});
    std::memcpy(buffer, text.data(), count);
    text.remove_prefix(count);
    return korean_numeral::app::read_result{count, 0};
  };
}
