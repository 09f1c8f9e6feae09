// korean-numeral: with no arguments, reads a Korean numeral from standard
// input, echoes it and prints its value; with options and arguments,
// converts numerals and numbers both ways, as numfmt converts units.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <span>

#include "command_line.h"
#include "console_driver.h"
#include "conversion_driver.h"
#include "diagnostics.h"
#include "korean_locale.h"

namespace {

using namespace korean_numeral::app;

// Closing standard output reports an error that no write showed (a full
// disk over NFS, say). Closed before the program started, it has nothing
// to report.
int close_output(int status, const byte_sink& diagnostics) {
  if (::close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR && status != 1) {
    message().add("write error: ").add_reason(errno).send(diagnostics);
    return 1;
  }
  return status;
}

int run(int argc, char** argv, const byte_source& input, const byte_sink& output,
        const byte_sink& diagnostics) {
  if (argc <= 1) {
    return run_console(korean_locale_names, input, output, diagnostics);
  }
  settings s;
  const parsed_command_line parsed = parse_command_line(argc, argv, s, output, diagnostics);
  if (parsed.status >= 0) {
    return parsed.status;
  }
  if (parsed.first_numeral < argc) {
    return run_arguments(
        s,
        std::span<const char* const>(argv + parsed.first_numeral,
                                     static_cast<std::size_t>(argc - parsed.first_numeral)),
        output, diagnostics);
  }
  return run_lines(s, input, output, diagnostics);
}

// Standard error, keeping account of a message that could not be written:
// the run then fails, as a lost warning must not look like success.
struct diagnostics_channel {
  int fd;
  bool failed = false;
};

ssize_t write_diagnostics(void* context, const char* bytes, std::size_t size) {
  auto& channel = *static_cast<diagnostics_channel*>(context);
  const ssize_t n = ::write(channel.fd, bytes, size);
  if (n == 0 || (n < 0 && errno != EINTR)) {
    channel.failed = true;
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  file_descriptor standard_input{STDIN_FILENO};
  file_descriptor standard_output{STDOUT_FILENO};
  diagnostics_channel standard_error{STDERR_FILENO};
  const byte_sink diagnostics{write_diagnostics, &standard_error};
  const int status = close_output(run(argc, argv, file_descriptor_source(standard_input),
                                      file_descriptor_sink(standard_output), diagnostics),
                                  diagnostics);
  return standard_error.failed ? 1 : status;
}
