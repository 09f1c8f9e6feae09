/*
 * Evaluates Korean numerals given as wide and UTF-8 text and prints each value.
 */
#include <korean_numeral.h>

#include <cstdio>
#include <string_view>

int main() {
  using namespace korean_numeral;
  std::printf("%.0f\n", evaluate_numeral(L"만이천삼백십"));                  // 12310
  // The length 2 leaves out 사, so only 삼십 is read.
  std::printf("%.0f\n", evaluate_numeral(std::wstring_view(L"삼십사", 2)));  // 30
  std::printf("%.0f\n", evaluate_numeral_utf8("일억이천만"));                // 120000000
}
