// The locale in which the no-argument run classifies whitespace.
#pragma once

#include <locale.h>

#include <array>
#include <span>

namespace korean_numeral::app {

// Korean locale names on this platform, the preferred first. The program
// decodes and encodes UTF-8 itself, so each must be a UTF-8 locale; C.UTF-8
// is always present on Debian. (Windows names its Korean locale "kor".)
inline constexpr std::array<const char*, 2> korean_locale_names = {"ko_KR.UTF-8", "C.UTF-8"};

struct made_locale {
  locale_t locale;  // (locale_t)0 when none could be made
  // When none could be made: 0 if the system has none of the names, else
  // why not (such as ENOMEM), and the name tried when one failed for
  // another reason than being missing (else nullptr).
  int error;
  const char* name;
};

// Makes the character classes (LC_CTYPE) of the first of `names` that the
// system has; free the locale with freelocale(3).
made_locale make_first_locale(std::span<const char* const> names) noexcept;

}  // namespace korean_numeral::app
