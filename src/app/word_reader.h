// Reads one whitespace-delimited word of UTF-8, as the standard extraction
// of a wide string does.
#pragma once

#include <locale.h>

#include <cstddef>

#include "byte_source.h"
#include "korean_numeral.h"

namespace korean_numeral::app {

struct read_word_result {
  std::size_t stored;  // characters stored, at most max_numeral_chars - 1
  int error;           // errno of a failed read before the word was complete, else 0
};

// Reads a word from `input` into `word`, classifying whitespace in
// `locale`, and hands back to `input` the bytes read beyond it. Each
// maximal ill-formed part of the UTF-8 input is one U+FFFD; a character cut
// off by the end of input is one too, while one split between two reads
// decodes whole. Stores the characters and a NUL after them; on a read
// error, what was stored so far.
read_word_result read_word(const byte_source& input, locale_t locale,
                           wchar_t (&word)[max_numeral_chars]) noexcept;

}  // namespace korean_numeral::app
