// The locale in which the console's Korean text is read and written.
#pragma once

#include <array>
#include <locale>
#include <optional>
#include <span>

namespace korean_numeral::app {

// Korean locale names on this platform, the preferred first. The console
// streams decode and encode UTF-8 themselves, so each must be a UTF-8 locale;
// C.UTF-8 is always present on Debian. (Windows names its Korean locale "kor".)
inline constexpr std::array<const char*, 2> korean_locale_names = {"ko_KR.UTF-8", "C.UTF-8"};

// The first of `names` that the system can make, or nothing if it has none.
std::optional<std::locale> make_first_locale(std::span<const char* const> names);

}  // namespace korean_numeral::app
