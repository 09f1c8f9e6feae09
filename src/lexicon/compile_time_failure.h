// How the tables built at compile time refuse what they cannot hold.
#pragma once

#include <cstdlib>

namespace korean_numeral::detail {

// Not constexpr, so a constant evaluation that reaches it fails to compile,
// the compiler pointing at the call and its reason. Exceptions would do the
// same, but the library is built without them (see CMakeLists.txt). The
// tables are built only at compile time, so it is never called.
[[noreturn]] inline void compile_time_failure(const char* reason) noexcept {
  static_cast<void>(reason);
  std::abort();
}

}  // namespace korean_numeral::detail
