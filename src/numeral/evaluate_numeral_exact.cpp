#include "exact_walk.h"
#include "integer_walk.h"
#include "korean_numeral.h"
#include "numeral_text.h"
#include "utf8_walk.h"

namespace korean_numeral {

whole_number evaluate_numeral_exact(std::wstring_view text) noexcept {
  return detail::evaluate_text_exactly(
      detail::wide_view_text{text.data(), text.data() + text.size()});
}

namespace {

// Goes on from `cursor` in 128 bits, from the integer walk's state `from`.
[[gnu::noinline]] whole_number continue_utf8_exactly(detail::utf8_cursor cursor,
                                                     const detail::integer_state& from) noexcept {
  detail::exact_state state(from);
  detail::walk_utf8(cursor, state, detail::scalar_syllables{});
  return state.value();
}

}  // namespace

// The evaluator's UTF-8 walk, with its fast reading of numeral syllables:
// in integers, then, where the total would reach 2^53, on in 128 bits.
whole_number evaluate_numeral_exact_utf8(std::string_view text) noexcept {
  detail::utf8_cursor cursor{text.data(), text.data() + text.size()};
  detail::integer_state state;
  if (detail::walk_utf8(cursor, state, detail::scalar_syllables{})) [[likely]] {
    return detail::exact_value(state);
  }
  return continue_utf8_exactly(cursor, state);
}

}  // namespace korean_numeral
