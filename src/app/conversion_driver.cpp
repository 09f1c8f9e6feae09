/*
 * Both runs pass their items through a line_transformer into an output_buffer, and both end in
 * finish, which flushes and settles the exit status. run_arguments gives the transformer one
 * complete record at a time. run_lines works on a window of bytes: it reads behind the tail kept
 * from the last round, transforms what is there and moves the unused rest to the front.
 */
#include "conversion_driver.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "diagnostics.h"
#include "item_conversion.h"
#include "line_transformer.h"
#include "output_buffer.h"

namespace korean_numeral::app {
namespace {

int fail(std::string_view what, int error, const byte_sink& diagnostics) {
  message().add(what).add_reason(error).send(diagnostics);
  return 1;
}

// The output buffer's size: `wanted`, or more where any one converted item
// needs more.
std::size_t output_room(const settings& s, std::size_t wanted) {
  const std::size_t largest = largest_converted_bytes(s);
  return wanted > largest ? wanted : largest;
}

// A failed write outranks the status given: 2 after an invalid item becomes 1. The loops break on
// a write error without a message, leaving the report to this call.
int finish(output_buffer& output, int status, const byte_sink& diagnostics) {
  if (!output.flush()) {
    return fail("write error: ", output.error(), diagnostics);
  }
  return status;
}

}  // namespace

int run_arguments(const settings& s, std::span<const char* const> items, const byte_sink& output,
                  const byte_sink& diagnostics) noexcept {
  // Room for the largest converted item: with --text too much for the stack.
  const std::size_t size = output_room(s, buffer_sizes{}.output);
  char* const storage = static_cast<char*>(std::malloc(size));
  if (storage == nullptr) {
    return fail("cannot allocate the buffers: ", ENOMEM, diagnostics);
  }
  output_buffer out(output, storage, size);
  // Arguments have no header, so 0 is passed instead of s.header_lines.
  line_transformer transformer(s, 0, out, diagnostics);
  for (const char* item : items) {
    transformer.transform_record(item);
    if (transformer.aborted() || out.error() != 0) {
      break;
    }
  }
  const int result = finish(out, transformer.status(), diagnostics);
  std::free(storage);
  return result;
}

int run_lines(const settings& s, const byte_source& input, const byte_sink& output,
              const byte_sink& diagnostics, buffer_sizes sizes) noexcept {
  // What a transform may leave to be given again, and room to read after it.
  const std::size_t input_size = item_limit(s) + 3 + (sizes.read > 0 ? sizes.read : 1);
  const std::size_t output_size = output_room(s, sizes.output);
  // One block holds both buffers, input first, so a single free releases them.
  char* const memory = static_cast<char*>(std::malloc(input_size + output_size));
  if (memory == nullptr) {
    return fail("cannot allocate the buffers: ", ENOMEM, diagnostics);
  }
  char* const buffer = memory;
  output_buffer out(output, memory + input_size, output_size);
  line_transformer transformer(s, s.header_lines, out, diagnostics);
  std::size_t kept = 0;
  int status = 0;
  for (;;) {
    if (out.pending() && !out.flush()) {
      break;
    }
    // The length must stay above 0, or the 0 returned would pass for the end of input; the extra
    // read room in input_size provides for that.
    const ssize_t n = read_some(input, buffer + kept, input_size - kept);
    if (n < 0) {
      // Saved first, since flush and free may change errno.
      const int error = errno;
      static_cast<void>(out.flush());
      std::free(memory);
      return fail("read error: ", error, diagnostics);
    }
    const bool ended = n == 0;
    const char* const last = buffer + kept + n;
    const char* const stop = transformer.transform(buffer, last, ended);
    if (out.error() != 0) {
      break;
    }
    if (transformer.aborted()) {
      input.give_back(input.context, static_cast<std::size_t>(last - stop));
    }
    if (transformer.aborted() || ended) {
      status = transformer.status();
      break;
    }
    kept = static_cast<std::size_t>(last - stop);
    // The two areas can overlap: with 10 bytes held and stop at offset 4, 6 bytes move to the
    // front and the next read starts at buffer + 6.
    std::memmove(buffer, stop, kept);
  }
  const int result = finish(out, status, diagnostics);
  std::free(memory);
  return result;
}

}  // namespace korean_numeral::app
