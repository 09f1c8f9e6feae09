// A wide stream buffer that writes UTF-8 to a C stream.
#pragma once

#include <cstdio>
#include <streambuf>

namespace korean_numeral::app {

// Encodes wide characters as UTF-8 and hands the bytes straight to a C
// stream, so that text written through it and through the C stream's own
// functions comes out in the order it was written. A value that is not a
// Unicode scalar value is written as U+FFFD, so the output is always
// well-formed. Write errors are left on the C stream (ferror).
class utf8_output_buffer : public std::wstreambuf {
 public:
  explicit utf8_output_buffer(std::FILE* out) noexcept : out_(out) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char_type* s, std::streamsize n) override;

 private:
  std::FILE* out_;
};

}  // namespace korean_numeral::app
