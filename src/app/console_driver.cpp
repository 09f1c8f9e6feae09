#include "console_driver.h"

#include <wctype.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "diagnostics.h"
#include "korean_locale.h"
#include "korean_numeral.h"
#include "utf8_decoder.h"
#include "utf8_encoder.h"

namespace korean_numeral::app {
namespace {

int fail_to_make_locale(std::span<const char* const> names, const made_locale& made,
                        const byte_sink& diagnostics) {
  message m;
  if (made.name != nullptr) {
    m.add("cannot load the locale ").add(made.name).add(": ").add_reason(made.error);
  } else {
    // "cannot make" only for a locale the system does not have.
    m.add(made.error != 0 ? "cannot load a Korean locale (tried " : "cannot make a Korean locale (tried ");
    for (std::size_t i = 0; i < names.size(); ++i) {
      m.add(i == 0 ? "" : ", ").add(names[i]);
    }
    m.add(")");
    if (made.error != 0) {
      m.add(": ").add_reason(made.error);
    }
  }
  m.send(diagnostics);
  return 1;
}

int fail(std::string_view what, int error, const byte_sink& diagnostics) {
  message().add(what).add_reason(error).send(diagnostics);
  return 1;
}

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

int run_console(std::span<const char* const> locale_names, const byte_source& input,
                const byte_sink& output, const byte_sink& diagnostics) noexcept {
  const made_locale korean = make_first_locale(locale_names);
  if (korean.locale == locale_t{}) {
    return fail_to_make_locale(locale_names, korean, diagnostics);
  }

  // The rules of the standard extraction `std::wcin >> numeral_buffer`, in
  // the Korean locale: leading whitespace (as the locale classifies it) is
  // skipped; then characters are stored until whitespace, a NUL or the end
  // of input, or until 199 are stored, and a NUL follows them. What ends
  // the word is left unread. Unlike the stream, this stops reading as soon
  // as the word is complete: after the 199th character it waits for
  // nothing more. Each maximal ill-formed part of the UTF-8 input is one
  // U+FFFD; a character cut off by the end of input is one too, while one
  // split between two reads decodes whole.
  wchar_t numeral_buffer[max_numeral_chars] = {};
  read_ahead ahead;
  std::size_t stored = 0;
  bool skipping = true;
  while (stored < max_numeral_chars - 1) {
    if (ahead.first == ahead.last && ahead.ended) {
      break;
    }
    detail::decoded_char c{};
    if (ahead.first < ahead.last) {
      c = detail::decode_utf8(ahead.bytes + ahead.first, ahead.bytes + ahead.last);
    }
    if (ahead.first == ahead.last || (c.truncated && !ahead.ended)) {
      const int error = read_more(input, ahead);
      if (error != 0) {
        freelocale(korean.locale);
        return fail("read error: ", error, diagnostics);
      }
      continue;
    }
    const bool space = iswspace_l(static_cast<wint_t>(c.value), korean.locale) != 0;
    if (skipping && space) {
      ahead.first += c.length;
      continue;
    }
    skipping = false;
    if (space || c.value == 0) {
      break;
    }
    numeral_buffer[stored++] = static_cast<wchar_t>(c.value);
    ahead.first += c.length;
  }
  freelocale(korean.locale);
  if (ahead.last > ahead.first) {
    input.give_back(input.context, ahead.last - ahead.first);
  }

  const double value = evaluate_numeral(numeral_buffer);

  // The word, a line end and the value line, in one write.
  char text[(max_numeral_chars - 1) * detail::max_utf8_bytes + 1 + 64];
  std::size_t length = 0;
  for (std::size_t i = 0; i < stored; ++i) {
    length += detail::encode_utf8(static_cast<char32_t>(numeral_buffer[i]), text + length);
  }
  text[length++] = '\n';
  const std::size_t room = sizeof text - length;
  const int printed = std::snprintf(text + length, room, "%.0lf \n", value);
  if (printed < 0 || static_cast<std::size_t>(printed) >= room) {
    return fail("cannot format the value: ", printed < 0 ? errno : ERANGE, diagnostics);
  }
  length += static_cast<std::size_t>(printed);
  const int error = write_all(output, text, length);
  return error == 0 ? 0 : fail("write error: ", error, diagnostics);
}

}  // namespace korean_numeral::app
