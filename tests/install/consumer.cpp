// A program that uses the installed library, as a user's would.
#include <korean_numeral.h>

#include <cstdio>
#include <string_view>

int main() {
  using namespace korean_numeral;
  std::printf("%.0f %.0f %.0f\n", evaluate_numeral(L"만이천삼백십"),
              evaluate_numeral(std::wstring_view(L"삼십사", 2)),
              evaluate_numeral_utf8("일억이천만"));
}
