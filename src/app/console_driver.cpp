/*
 * Turns one word of input into two lines of output: the word itself and its value. A locale made
 * from the candidates governs only the reading, which fills a fixed wide-character buffer; that
 * buffer is then evaluated and encoded back to UTF-8. Every failure is reported by one message and
 * ends the run with status 1.
 */
#include "console_driver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "diagnostics.h"
#include "korean_locale.h"
#include "korean_numeral.h"
#include "utf8_encoder.h"
#include "word_reader.h"

namespace korean_numeral::app {
namespace {

// A set made.name means that one locale failed to load, and only it is named. Otherwise all
// candidates are listed: for names a and b with error 0 the text ends "(tried a, b)".
int fail_to_make_locale(std::span<const char* const> names, const made_locale& made,
                        const byte_sink& diagnostics) {
  message m;
  if (made.name != nullptr) {
    m.add("cannot load the locale ").add(made.name).add(": ").add_reason(made.error);
  } else {
    // "cannot make" only for a locale the system does not have.
    m.add(made.error != 0 ? "cannot load a Korean locale (tried "
                          : "cannot make a Korean locale (tried ");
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

}  // namespace

int run_console(std::span<const char* const> locale_names, const byte_source& input,
                const byte_sink& output, const byte_sink& diagnostics) noexcept {
  const made_locale korean = make_first_locale(locale_names);
  if (korean.locale == locale_t{}) {
    return fail_to_make_locale(locale_names, korean, diagnostics);
  }

  // Zero-filled, so that it holds a terminated text whatever happens.
  wchar_t numeral_buffer[max_numeral_chars] = {};
  const read_word_result word = read_word(input, korean.locale, numeral_buffer);
  // Released before the error check, so that the failing path frees it too.
  freelocale(korean.locale);
  if (word.error != 0) {
    return fail("read error: ", word.error, diagnostics);
  }
  const std::size_t stored = word.stored;

  const double value = evaluate_numeral(numeral_buffer);

  // The word, a line end and the value line, in one write.
  char text[(max_numeral_chars - 1) * detail::max_utf8_bytes + 1 + 64];
  std::size_t length = 0;
  for (std::size_t i = 0; i < stored; ++i) {
    length += detail::encode_utf8(static_cast<char32_t>(numeral_buffer[i]), text + length);
  }
  text[length++] = '\n';
  const std::size_t room = sizeof text - length;
  // snprintf returns the length without the terminating NUL, so 1000 gives 6 ("1000 \n"). A result
  // equal to room already means a cut text, hence >= in the check below.
  const int printed = std::snprintf(text + length, room, "%.0lf \n", value);
  if (printed < 0 || static_cast<std::size_t>(printed) >= room) {
    return fail("cannot format the value: ", printed < 0 ? errno : ERANGE, diagnostics);
  }
  length += static_cast<std::size_t>(printed);
  const int error = write_all(output, text, length);
  return error == 0 ? 0 : fail("write error: ", error, diagnostics);
}

}  // namespace korean_numeral::app
