#include "korean_locale.h"

#include <sys/mman.h>

#include <cerrno>

namespace korean_numeral::app {
namespace {

// Whether the memory to load a locale's character classes could be had:
// glibc's files for them take about 350 KiB, mapped, and a little more
// from malloc.
bool memory_for_a_locale() {
  constexpr std::size_t size = std::size_t{1} << 20;
  void* const probe =
      mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) {
    return false;
  }
  munmap(probe, size);
  return true;
}

}  // namespace

made_locale make_first_locale(std::span<const char* const> names) noexcept {
  made_locale made{locale_t{}, 0, nullptr};
  for (const char* name : names) {
    errno = 0;
    made.locale = newlocale(LC_CTYPE_MASK, name, locale_t{});
    if (made.locale != locale_t{}) {
      made.error = 0;
      return made;
    }
    // ENOENT: no such locale; EINVAL: a name the C library cannot use.
    if (errno != ENOENT && errno != EINVAL && made.error == 0) {
      made.error = errno;
      made.name = name;
    }
  }
  // The C library reports a locale it could not load for want of memory as
  // missing (ENOENT): tell the two apart.
  if (made.error == 0 && !memory_for_a_locale()) {
    made.error = ENOMEM;
  }
  return made;
}

}  // namespace korean_numeral::app
