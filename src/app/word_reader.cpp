#include "word_reader.h"

#include <wctype.h>

#include <cerrno>
#include <cstring>

#include "utf8_decoder.h"

namespace korean_numeral::app {
namespace {

// The bytes of the input not yet decoded, and whether the input has ended.
struct read_ahead {
  static constexpr std::size_t size = 4096;
  char bytes[size];
  std::size_t first = 0;
  std::size_t last = 0;
  bool ended = false;
};

// Reads more bytes after those not yet decoded. Returns 0 or the errno of
// the failed read.
int read_more(const byte_source& input, read_ahead& ahead) {
  std::memmove(ahead.bytes, ahead.bytes + ahead.first, ahead.last - ahead.first);
  ahead.last -= ahead.first;
  ahead.first = 0;
  const ssize_t n = read_some(input, ahead.bytes + ahead.last, read_ahead::size - ahead.last);
  if (n < 0) {
    return errno;
  }
  ahead.last += static_cast<std::size_t>(n);
  ahead.ended = n == 0;
  return 0;
}

}  // namespace

read_word_result read_word(const byte_source& input, locale_t locale,
                           wchar_t (&word)[max_numeral_chars]) noexcept {
  // The rules of the standard extraction `std::wcin >> word` in the locale:
  // leading whitespace (as the locale classifies it) is skipped; then
  // characters are stored until whitespace, a NUL or the end of input, or
  // until 199 are stored, and a NUL follows them. What ends the word is
  // left unread. Unlike the stream, this stops reading as soon as the word
  // is complete: after the 199th character it waits for nothing more.
  read_ahead ahead;
  read_word_result result{0, 0};
  bool skipping = true;
  while (result.stored < max_numeral_chars - 1) {
    if (ahead.first == ahead.last && ahead.ended) {
      break;
    }
    detail::decoded_char c{};
    if (ahead.first < ahead.last) {
      c = detail::decode_utf8(ahead.bytes + ahead.first, ahead.bytes + ahead.last);
    }
    if (ahead.first == ahead.last || (c.truncated && !ahead.ended)) {
      result.error = read_more(input, ahead);
      if (result.error != 0) {
        break;
      }
      continue;
    }
    const bool space = iswspace_l(static_cast<wint_t>(c.value), locale) != 0;
    if (skipping && space) {
      ahead.first += c.length;
      continue;
    }
    skipping = false;
    if (space || c.value == 0) {
      break;
    }
    word[result.stored++] = static_cast<wchar_t>(c.value);
    ahead.first += c.length;
  }
  word[result.stored] = L'\0';
  if (ahead.last > ahead.first) {
    input.give_back(input.context, ahead.last - ahead.first);
  }
  return result;
}

}  // namespace korean_numeral::app
