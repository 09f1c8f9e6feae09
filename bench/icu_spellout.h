// The peer the benchmark compares with: ICU's Korean spell-out rules,
// parsing leniently.
#pragma once

#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <vector>

namespace korean_numeral::bench {

class icu_spellout {
 public:
  icu_spellout();  // throws std::runtime_error when ICU has no such rules
  // Formatting by one of the rule sets, such as "%spellout-cardinal-native";
  // throws std::runtime_error when ICU has no rule set of that name.
  explicit icu_spellout(const char* rule_set);

  // The names of ICU's Korean spell-out rule sets.
  [[nodiscard]] static std::vector<std::string> rule_set_names();

  [[nodiscard]] icu::UnicodeString format(double value) const;
  // The value of `text`, or -1 when ICU cannot parse it.
  [[nodiscard]] double parse(const icu::UnicodeString& text) const;

 private:
  std::unique_ptr<icu::RuleBasedNumberFormat> rules_;
};

}  // namespace korean_numeral::bench
