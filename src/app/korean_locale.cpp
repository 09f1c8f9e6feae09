#include "korean_locale.h"

#include <locale.h>

#include <stdexcept>

namespace korean_numeral::app {
namespace {

// Whether the C library has the locale `name`. Asking it first spares a
// failed std::locale construction, which reports by throwing; unwinding is
// slow enough to show in the program's start-up, most of all when linked
// statically. Only the character classes are loaded for the question;
// std::locale then loads every category, and fails as before if one is
// missing.
bool system_has_locale(const char* name) {
  const locale_t probe = newlocale(LC_CTYPE_MASK, name, locale_t{});
  if (probe == locale_t{}) {
    return false;
  }
  freelocale(probe);
  return true;
}

}  // namespace

std::optional<std::locale> make_first_locale(std::span<const char* const> names) {
  for (const char* name : names) {
    if (!system_has_locale(name)) {
      continue;
    }
    try {
      return std::locale(name);
    } catch (const std::runtime_error&) {
      // The C library has it, the C++ library cannot use it: try the next.
    }
  }
  return std::nullopt;
}

}  // namespace korean_numeral::app
