#include <cmath>
#include <cstddef>

#include "korean_numeral.h"
#include "symbol_table.h"
#include "utf8_decoder.h"

namespace korean_numeral {
namespace {

using detail::symbol;
using detail::symbol_kind;

// How one character changes the running state. Every character applies the
// same straight-line update, steered by these fields, so a numeral costs no
// branch that depends on the order of its digits and units. Each product is
// by 0 or 1 or adds a zero term, which is exact in double arithmetic, so the
// result is bit for bit that of handling each kind of character separately.
struct step {
  double digit = 0;           // becomes the pending digit
  double pending_weight = 0;  // 1 where the pending digit joins the group
  double small_worth = 0;     // 10^p: a small unit adds worth x digit
  double large_worth = 0;     // 10000^q: a large unit adds worth x group
  bool closes_group = false;  // a large unit starts a new group
  bool keeps_pending = true;  // only a skipped character leaves it alone
};

constexpr std::size_t kinds = 4;
constexpr std::size_t positions = 10;

struct step_table {
  step steps[kinds][positions];

  [[nodiscard]] const step& of(symbol s) const noexcept {
    return steps[static_cast<std::size_t>(s.kind)][s.position];
  }
};

step_table make_step_table() noexcept {
  step_table table;
  for (std::size_t k = 0; k < positions; ++k) {
    step& digit = table.steps[static_cast<std::size_t>(symbol_kind::digit)][k];
    digit.digit = static_cast<double>(k);
    digit.pending_weight = 1;  // a digit after a digit: the earlier one counts as it is
    digit.keeps_pending = false;

    step& small = table.steps[static_cast<std::size_t>(symbol_kind::small_unit)][k];
    small.small_worth = std::pow(10.0, static_cast<double>(k));
    small.keeps_pending = false;

    step& large = table.steps[static_cast<std::size_t>(symbol_kind::large_unit)][k];
    large.pending_weight = 1;
    large.large_worth = std::pow(10000.0, static_cast<double>(k));
    large.closes_group = true;
    large.keeps_pending = false;
  }
  return table;
}

const step_table& step_table_instance() noexcept {
  static const step_table table = make_step_table();
  return table;
}

// The texts the walk reads: each gives the character at the next position,
// as char32_t, or 0 once the text has ended. next() is called only while the
// text has not ended.
struct terminated_text {
  const wchar_t* position;
  char32_t next() noexcept { return static_cast<char32_t>(*position++); }
};

struct wide_view_text {
  const wchar_t* position;
  const wchar_t* end;
  char32_t next() noexcept { return position == end ? 0 : static_cast<char32_t>(*position++); }
};

struct utf8_text {
  const char* position;
  const char* end;
  char32_t next() noexcept {
    if (position == end) {
      return 0;
    }
    const detail::decoded_char c = detail::decode_utf8(position, end);
    position += c.length;
    return c.value;
  }
};

template <typename Text>
double evaluate_text(Text text) noexcept {
  const step_table& table = step_table_instance();
  double group_value = 0;    // the group below the next large unit
  double total_value = 0;    // the groups already closed by a large unit
  double pending_digit = 0;  // a digit not yet attached to a unit; 0 for none

  char32_t c = text.next();
  for (std::size_t i = 0; c != 0; ++i) {
    // Looking one ahead is needed for 하나; it stays within the characters
    // the walk may examine.
    const char32_t next = i + 1 < max_numeral_chars ? text.next() : 0;
    const symbol meaning = c == detail::native_one_first && next == detail::native_one_second
                               ? symbol{symbol_kind::digit, 1}
                               : detail::symbols.find(c);
    const step& s = table.of(meaning);

    const double counted = pending_digit != 0 ? pending_digit : 1.0;  // a bare unit counts once
    group_value += pending_digit * s.pending_weight + counted * s.small_worth;
    const double closed = group_value != 0 ? group_value : 1.0;
    total_value += closed * s.large_worth;
    group_value = s.closes_group ? 0.0 : group_value;
    pending_digit = s.keeps_pending ? pending_digit : s.digit;

    c = next;
  }
  return (group_value + total_value) + pending_digit;
}

}  // namespace

double evaluate_numeral(const wchar_t* text) noexcept {
  return evaluate_text(terminated_text{text});
}

double evaluate_numeral(std::wstring_view text) noexcept {
  return evaluate_text(wide_view_text{text.data(), text.data() + text.size()});
}

double evaluate_numeral_utf8(std::string_view text) noexcept {
  return evaluate_text(utf8_text{text.data(), text.data() + text.size()});
}

}  // namespace korean_numeral
