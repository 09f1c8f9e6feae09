/*
 * Public lookups over the constexpr counter table: a word gives an id, and the id gives the
 * entry's properties.
 */
#include "lexicon/counters.h"

#include <cstddef>
#include <string_view>

#include "korean_numeral.h"

namespace korean_numeral {

std::size_t counter_count() noexcept { return detail::counters.size(); }

// 분 gives 4, its minutes sense; the persons sense is id 5.
counter_id find_counter(std::string_view word) noexcept { return detail::counter_named(word); }

std::string_view counter_word(counter_id counter) noexcept {
  // Ids are index + 1, and counter_of subtracts 1 unchecked, so both ends are tested first.
  return counter >= 1 && counter <= detail::counters.size() ? detail::counter_of(counter).word
                                                            : std::string_view();
}

// An id out of range also gives sino, so the result alone doesn't prove the id valid.
numeral_system counter_system(counter_id counter) noexcept {
  return counter >= 1 && counter <= detail::counters.size() ? detail::counter_of(counter).system
                                                            : numeral_system::sino;
}

bool counter_after_je(counter_id counter) noexcept {
  return counter >= 1 && counter <= detail::counters.size() &&
         (detail::counter_of(counter).flags & detail::after_je_only) != 0;
}

}  // namespace korean_numeral
