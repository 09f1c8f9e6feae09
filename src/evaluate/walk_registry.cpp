// The UTF-8 walks one by one, for the tests and benchmarks; the library's
// own functions inline the paired walk.
#include "evaluate/walk_registry.h"

#include "evaluate/integer_walk.h"
#include "utf8/text_readers.h"
#include "evaluate/pair_walk.h"
#include "evaluate/utf8_walk.h"

namespace korean_numeral::detail {

double evaluate_utf8_decoded(std::string_view text) noexcept {
  return evaluate_text(utf8_decoded_text{text.data(), text.data() + text.size()});
}

double evaluate_utf8_reader(std::string_view text) noexcept {
  return evaluate_text(utf8_text{text.data(), text.data() + text.size()});
}

double evaluate_utf8_scalar(std::string_view text) noexcept {
  return evaluate_utf8(text.data(), text.data() + text.size());
}

double evaluate_utf8_paired(std::string_view text) noexcept {
  return paired_walk(text.data(), text.data() + text.size());
}

}  // namespace korean_numeral::detail
