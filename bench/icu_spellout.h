// The peer the benchmark compares with: ICU's Korean spell-out rules,
// parsing leniently.
#pragma once

#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>

namespace korean_numeral::bench {

class icu_spellout {
 public:
  icu_spellout();  // throws std::runtime_error when ICU has no such rules

  [[nodiscard]] icu::UnicodeString format(double value) const;
  // The value of `text`, or -1 when ICU cannot parse it.
  [[nodiscard]] double parse(const icu::UnicodeString& text) const;

 private:
  std::unique_ptr<icu::RuleBasedNumberFormat> rules_;
};

}  // namespace korean_numeral::bench
