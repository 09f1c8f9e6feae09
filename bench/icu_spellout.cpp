/*
 * Formats and parses Korean numerals through one ICU rule-based formatter, which the constructors
 * load and the const methods then use. Failures in setting up throw, while a text that cannot be
 * parsed gives -1.
 */
#include "icu_spellout.h"

#include <stdexcept>
#include <string>

namespace korean_numeral::bench {

icu_spellout::icu_spellout() {
  UErrorCode status = U_ZERO_ERROR;
  rules_ =
      std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ko"), status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("ICU spell-out rules for Korean: ") + u_errorName(status));
  }
  // Set in this constructor so that the other, which delegates to it, parses leniently too.
  rules_->setLenient(true);
}

icu_spellout::icu_spellout(const char* rule_set) : icu_spellout() {
  UErrorCode status = U_ZERO_ERROR;
  rules_->setDefaultRuleSet(icu::UnicodeString::fromUTF8(rule_set), status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("ICU's Korean rule set ") + rule_set + ": " +
                             u_errorName(status));
  }
}

std::vector<std::string> icu_spellout::rule_set_names() {
  const icu_spellout spellout;
  std::vector<std::string> names;
  for (int32_t i = 0; i < spellout.rules_->getNumberOfRuleSetNames(); ++i) {
    // toUTF8String appends to the empty string that emplace_back has just added.
    spellout.rules_->getRuleSetName(i).toUTF8String(names.emplace_back());
  }
  return names;
}

icu::UnicodeString icu_spellout::format(double value) const {
  icu::UnicodeString text;
  rules_->format(value, text);
  return text;
}

double icu_spellout::parse(const icu::UnicodeString& text) const {
  icu::Formattable value;
  UErrorCode status = U_ZERO_ERROR;
  rules_->parse(text, value, status);
  if (U_FAILURE(status)) {
    return -1;
  }
  // Parsing can succeed with a result that has no numeric value, so the status is checked again
  // after the conversion.
  const double number = value.getDouble(status);
  return U_FAILURE(status) ? -1 : number;
}

}  // namespace korean_numeral::bench
