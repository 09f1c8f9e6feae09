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
  // UTF-8 text for a person to read: each ill-formed part, control
  // character, line separator and default-ignorable character (invisible,
  // such as U+FEFF and the bidirectional controls) shown as U+FFFD,
  // at most shown_item_chars characters, then "..." if more follow (or
  // `cut` says the text goes on).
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
