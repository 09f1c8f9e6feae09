// Compiled, not run, by null_text_warning_test: the compiler must warn that
// evaluate_numeral's text is null.
#include <korean_numeral.h>

int main() {
  const wchar_t* const text = nullptr;
  return korean_numeral::evaluate_numeral(text) > 0 ? 1 : 0;
}
