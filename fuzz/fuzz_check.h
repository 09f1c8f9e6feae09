// For the fuzzers: stops the run, so that libFuzzer keeps the input, when a
// property does not hold.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                    \
  do {                                                                                           \
    if (!(condition)) {                                                                          \
      static_cast<void>(                                                                         \
          std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition)); \
      std::abort();                                                                              \
    }                                                                                            \
  } while (false)
