// One-line messages on standard error, composed without allocating, so that
// they can be given when memory has run out.
#pragma once

#include <cstddef>
#include <string_view>

#include "byte_source.h"

namespace korean_numeral::app {

inline constexpr std::string_view program_name = "korean-numeral";

// An item shown in a message has at most this many characters, then "...".
inline constexpr std::size_t shown_item_chars = 40;

// "korean-numeral: " followed by what is added; sent as one write with a
// line end. What does not fit in its fixed room is left out.
class message {
 public:
  message() noexcept;

  message& add(std::string_view text) noexcept;
  message& add_number(std::size_t number) noexcept;
  // The strerror text of `error`.
  message& add_reason(int error) noexcept;
  // UTF-8 text for a person to read, each character as one thing seen:
  // tab, newline, CR and NUL as \t \n \r \0, a backslash as \\, any other
  // ASCII control or DEL as \xHH, the C1 controls and the invisible
  // characters (U+00AD, U+200B-U+200F, U+2028-U+202E, U+2060-U+2064,
  // U+FEFF) as \uXXXX, and each ill-formed part as U+FFFD; at most
  // shown_item_chars characters, then "..." if more follow (or `cut` says
  // the text goes on).
  message& add_shown_text(std::string_view text, bool cut = false) noexcept;

  // Writes the message. A failure to write it is left to the sink to keep
  // account of: there is nowhere left to report it.
  void send(const byte_sink& sink) noexcept;

 private:
  static constexpr std::size_t room = 1024;
  char text_[room];
  std::size_t used_ = 0;
};

}  // namespace korean_numeral::app
