#include "korean_locale.h"

#include <stdexcept>

namespace korean_numeral::app {

std::optional<std::locale> make_first_locale(std::span<const char* const> names) {
  for (const char* name : names) {
    try {
      return std::locale(name);
    } catch (const std::runtime_error&) {
      // Not on this system: try the next name.
    }
  }
  return std::nullopt;
}

}  // namespace korean_numeral::app
