#include "evaluate/exact_walk.h"
#include "evaluate/integer_walk.h"
#include "korean_numeral.h"
#include "utf8/text_readers.h"
#include "evaluate/pair_walk.h"
#include "evaluate/utf8_walk.h"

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
  detail::walk_utf8(cursor, state);
  return state.value();
}

// The paired walk's way on (see paired_walk): in integers, then,
// where the total would reach 2^53, in 128 bits.
struct exact_result {
  static whole_number value(const detail::integer_state& state) noexcept {
    return detail::exact_value(state);
  }
  [[gnu::noinline]] static whole_number walk_on(detail::utf8_cursor cursor,
                                                detail::integer_state state) noexcept {
    if (detail::walk_utf8(cursor, state)) [[likely]] {
      return detail::exact_value(state);
    }
    return continue_utf8_exactly(cursor, state);
  }
  static whole_number hand_over(const detail::utf8_cursor& cursor,
                                const detail::integer_state& state) noexcept {
    return continue_utf8_exactly(cursor, state);
  }
};

}  // namespace

// The evaluator's UTF-8 walk, two numeral syllables at a time, in
// integers, then, where the total would reach 2^53, on in 128 bits.
whole_number evaluate_numeral_exact_utf8(std::string_view text) noexcept {
  return detail::paired_walk<exact_result>(text.data(), text.data() + text.size());
}

}  // namespace korean_numeral
