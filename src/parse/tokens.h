// The characters of a strict numeral: what each means there (its token),
// and the readers that give a text's characters as token codes, one code a
// character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "lexicon/numeral_chars.h"
#include "lexicon/syllable_hash.h"
#include "lexicon/symbol_table.h"
#include "lexicon/words.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"
#include "utf8/text_readers.h"
#include "utf8/utf8_decoder.h"

namespace korean_numeral::detail {

// What a character can be in a strict numeral.
enum class token_kind : std::uint8_t {
  other,          // never part of a numeral
  space,          // space, tab, U+3000
  hangul_digit,   // 일 to 구
  zero_word,      // 공, 영
  arabic_digit,   // 0 to 9
  small_unit,     // 십 백 천
  large_unit,     // 만 억 조 경 해
  native_first,   // 하, which only 나 may follow
  native_second,  // 나
  separator,      // the comma between groups of three Arabic digits
};

struct token {
  token_kind kind = token_kind::other;
  std::uint8_t number = 0;  // a digit's value, a unit's power (of 10 or of 10000)
};

// A character's token as a small number: the symbol table's index for the
// characters that table knows (0, for none, is `other`), then codes for
// the characters only the strict form knows.
using token_code = std::uint8_t;

inline constexpr token_code native_first_code = symbol_table::indexes;
inline constexpr token_code native_second_code = native_first_code + 1;
inline constexpr token_code zero_word_code = native_first_code + 2;
inline constexpr token_code space_code = native_first_code + 3;
inline constexpr token_code separator_code = native_first_code + 4;
inline constexpr token_code arabic_zero_code = native_first_code + 5;  // then 1 to 9
inline constexpr std::size_t token_codes = arabic_zero_code + 10;

// The character the strict form knows beyond the lexicon's.
inline constexpr char32_t ideographic_space = U'\u3000';
inline constexpr char32_t fullwidth_zero = U'\uFF10';

using token_table = std::array<token, token_codes>;

constexpr token_table make_tokens() noexcept {
  token_table tokens{};
  for (std::size_t index = 1; index < symbol_table::indexes; ++index) {
    const symbol meaning = symbols.at(index);
    switch (meaning.kind) {
      case symbol_kind::digit:
        tokens[index] = token{
            meaning.number == 0 ? token_kind::zero_word : token_kind::hangul_digit, meaning.number};
        break;
      case symbol_kind::small_unit:
        // The filler N is no unit here; being ASCII, it never has this code.
        if (meaning.number != 0) {
          tokens[index] = token{token_kind::small_unit, meaning.number};
        }
        break;
      case symbol_kind::large_unit:
        tokens[index] = token{token_kind::large_unit, meaning.number};
        break;
      case symbol_kind::skipped:
        break;
    }
  }
  tokens[native_first_code] = token{token_kind::native_first};
  tokens[native_second_code] = token{token_kind::native_second};
  tokens[zero_word_code] = token{token_kind::zero_word};
  tokens[space_code] = token{token_kind::space};
  tokens[separator_code] = token{token_kind::separator};
  for (std::uint8_t digit = 0; digit < 10; ++digit) {
    tokens[arabic_zero_code + digit] = token{token_kind::arabic_digit, digit};
  }
  return tokens;
}

inline constexpr token_table token_meanings = make_tokens();

// The code of every character that is no part of a numeral.
inline constexpr token_code other_code = 0;
static_assert(token_meanings[other_code].kind == token_kind::other);

constexpr std::array<token_code, 128> make_ascii_codes() noexcept {
  std::array<token_code, 128> codes{};
  for (char32_t c = U'0'; c <= U'9'; ++c) {
    codes[c] = static_cast<token_code>(arabic_zero_code + (c - U'0'));
  }
  codes[U' '] = space_code;
  codes[U'\t'] = space_code;
  codes[U','] = separator_code;
  return codes;
}

inline constexpr std::array<token_code, 128> ascii_codes = make_ascii_codes();

constexpr token_code code_of(char32_t c) noexcept {
  if (c < ascii_codes.size()) {
    return ascii_codes[c];
  }
  const std::size_t index = symbols.index_of(c);
  if (index != 0) [[likely]] {
    return static_cast<token_code>(index);
  }
  switch (c) {
    case native_one_first:
      return native_first_code;
    case native_one_second:
      return native_second_code;
    case zero_word:
      return zero_word_code;
    case ideographic_space:
      return space_code;
    default:
      // Fullwidth digits (U+FF10 to U+FF19) are the ASCII digits.
      if (c >= fullwidth_zero && c <= fullwidth_zero + 9) {
        return static_cast<token_code>(arabic_zero_code + (c - fullwidth_zero));
      }
      return 0;
  }
}

// The codes of a text's characters; `Text` is a reader of utf8/text_readers.h.
template <typename Text>
struct codes_of {
  Text text;
  [[nodiscard]] bool at_end() const noexcept { return text.at_end(); }
  token_code next() noexcept { return code_of(text.next()); }
};

inline constexpr std::uint32_t native_one_first_bytes =
    numeral_syllable_table::bytes_of(native_one_first);
inline constexpr std::uint32_t native_one_second_bytes =
    numeral_syllable_table::bytes_of(native_one_second);
inline constexpr std::uint32_t zero_word_bytes = numeral_syllable_table::bytes_of(zero_word);

// The code of the Hangul syllable of the bytes `v` (three_bytes) where the
// syllable hash has none: 하, 나 and 영 have codes of their own (code_of),
// every other syllable none.
constexpr token_code code_of_other_syllable(std::uint32_t v) noexcept {
  if (v == native_one_first_bytes) {
    return native_first_code;
  }
  if (v == native_one_second_bytes) {
    return native_second_code;
  }
  return v == zero_word_bytes ? zero_word_code : other_code;
}

// The codes of UTF-8 text's characters: a numeral syllable's straight from
// its bytes by the evaluator's hash of them (which gives its symbol index,
// so its code), another Hangul syllable's from its bytes, any other
// character's through the decoder.
struct utf8_codes {
  const char* position;
  const char* end;
  [[nodiscard]] bool at_end() const noexcept { return position == end; }
  token_code next() noexcept {
    const std::ptrdiff_t left = end - position;
    if (left >= 3) {
      const std::uint32_t v = left >= 4 ? leading_three_bytes(position)
                                        : three_bytes_at(position);
      const std::uint32_t entry = numeral_syllables.entry(v);
      if ((entry & numeral_syllable_table::bytes_mask) == v) [[likely]] {
        position += 3;
        return static_cast<token_code>(entry >> 24);
      }
      if (is_hangul_syllable_utf8(v)) {
        position += 3;
        return code_of_other_syllable(v);
      }
    }
    const decoded_char c = decode_utf8(position, end);
    position += c.length;
    return code_of(c.value);
  }
};

}  // namespace korean_numeral::detail
