#include "console_driver.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "korean_locale.h"
#include "korean_numeral.h"
#include "utf8_input_buffer.h"
#include "utf8_output_buffer.h"

namespace korean_numeral::app {
namespace {

constexpr const char* program_name = "korean-numeral";

int fail(std::FILE* diagnostics, const std::string& message) {
  // If even the message cannot be written, the exit status still tells.
  static_cast<void>(std::fprintf(diagnostics, "%s: %s\n", program_name, message.c_str()));
  return 1;
}

std::string joined(std::span<const char* const> names) {
  std::string text;
  for (const char* name : names) {
    text += text.empty() ? "" : ", ";
    text += name;
  }
  return text;
}

}  // namespace

int run_console(std::span<const char* const> locale_names, const byte_source& input,
                std::FILE* output, std::FILE* diagnostics) {
  // One locale serves both streams: copies share it, so it is loaded once.
  const std::optional<std::locale> korean = make_first_locale(locale_names);
  if (!korean) {
    return fail(diagnostics, "cannot make a Korean locale (tried " + joined(locale_names) + ")");
  }

  utf8_output_buffer output_buffer(output);
  std::wostream wide_output(&output_buffer);
  wide_output.imbue(*korean);
  utf8_input_buffer input_buffer(input);
  std::wistream wide_input(&input_buffer);
  wide_input.imbue(*korean);

  // Zero-filled, so that it holds a terminated text even when the extraction
  // stores nothing. The extraction stores at most 199 characters and a NUL.
  wchar_t numeral_buffer[max_numeral_chars] = {};
  wide_input >> numeral_buffer;
  if (input_buffer.error() != 0) {
    return fail(diagnostics, std::string("read error: ") + std::strerror(input_buffer.error()));
  }

  const double value = evaluate_numeral(numeral_buffer);

  // Both lines go through the one C stream, so they keep this order. A
  // failed write leaves the stream's error flag set and errno telling why.
  errno = 0;
  wide_output << numeral_buffer << std::endl;
  static_cast<void>(std::fprintf(output, "%.0lf \n", value));
  if (std::fflush(output) != 0 || std::ferror(output) != 0) {
    return fail(diagnostics, errno != 0 ? std::string("write error: ") + std::strerror(errno)
                                        : std::string("write error"));
  }
  return 0;
}

}  // namespace korean_numeral::app
