// An oracle for the fuzzers: whether bytes are well-formed UTF-8, checked
// against the Unicode Standard's table of well-formed byte sequences
// (Table 3-7), independently of the decoder under test.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

inline bool is_well_formed_utf8(std::string_view text) {
  struct byte_range {
    unsigned char low, high;
  };
  struct sequence_form {
    byte_range bytes[4];
    std::size_t length;
  };
  static constexpr sequence_form forms[] = {
      {{{0x00, 0x7F}}, 1},
      {{{0xC2, 0xDF}, {0x80, 0xBF}}, 2},
      {{{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}, 3},
      {{{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}, 3},
      {{{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}, 3},
      {{{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}, 3},
      {{{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
      {{{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
      {{{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
  };
  const auto matches = [&](std::size_t at, const sequence_form& form) {
    if (text.size() - at < form.length) {
      return false;
    }
    for (std::size_t i = 0; i < form.length; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      if (byte < form.bytes[i].low || byte > form.bytes[i].high) {
        return false;
      }
    }
    return true;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    const sequence_form* found = nullptr;
    for (const sequence_form& form : forms) {
      if (matches(at, form)) {
        found = &form;
        break;
      }
    }
    if (found == nullptr) {
      return false;
    }
    at += found->length;
  }
  return true;
}

// The number of characters in well-formed UTF-8: the bytes that are not
// continuation bytes.
inline std::size_t utf8_length(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}
