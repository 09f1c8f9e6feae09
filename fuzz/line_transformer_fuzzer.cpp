// Fuzzes the conversion of standard input's records with arbitrary
// settings, bytes arriving in pieces and small buffers: how the bytes
// arrive and the buffers' sizes make no difference to the output, the
// status or where the input is left, and unless an invalid item stops the
// run every record comes out.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "conversion_driver.h"
#include "fuzz_check.h"
#include "item_conversion.h"
#include "piecewise_source.h"
#include "settings.h"

namespace {

using namespace korean_numeral::app;

struct outcome {
  std::string output;
  int status;
  std::size_t consumed;
};

outcome convert(const settings& s, piecewise_input input, std::uint64_t seed, buffer_sizes sizes) {
  memory_output output(seed);
  memory_output diagnostics(seed + 1);
  const int status = run_lines(s, input.source(), output.sink(), diagnostics.sink(), sizes);
  FUZZ_CHECK(status == 0 || status == 2);
  FUZZ_CHECK((s.invalid == invalid_mode::ignore) == diagnostics.text().empty() || status == 0);
  return {output.text(), status, input.consumed()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  settings s;
  s.mode =
      provider.PickValueInArray({direction::strict, direction::lenient, direction::to_numeral});
  // Running text goes both ways, not leniently.
  s.text = s.mode != direction::lenient && provider.ConsumeBool();
  s.style = provider.PickValueInArray(
      {korean_numeral::numeral_style::hangul, korean_numeral::numeral_style::spaced,
       korean_numeral::numeral_style::mixed, korean_numeral::numeral_style::financial});
  s.invalid = provider.PickValueInArray(
      {invalid_mode::abort, invalid_mode::fail, invalid_mode::warn, invalid_mode::ignore});
  s.terminator = provider.ConsumeBool() ? '\n' : '\0';
  s.header_lines = provider.ConsumeIntegralInRange<std::size_t>(0, 2);
  struct field_list {
    field_range ranges[2];
    std::size_t count;
  };
  static constexpr field_list field_lists[] = {
      {{{1, 1}}, 1}, {{{2, 2}}, 1}, {{{1, 2}, {4, SIZE_MAX}}, 2}, {{{2, SIZE_MAX}}, 1}};
  const int fields = provider.ConsumeIntegralInRange(-1, 3);
  if (fields >= 0) {
    s.fields = field_lists[fields].ranges;
    s.field_count = field_lists[fields].count;
    switch (provider.ConsumeIntegralInRange(0, 3)) {
      case 1:
        s.delimiter[0] = ',';
        s.delimiter_size = 1;
        break;
      case 2:
        std::copy_n("\xc2\xb7", 2, s.delimiter);  // U+00B7 MIDDLE DOT
        s.delimiter_size = 2;
        break;
      case 3:
        std::copy_n("\xf0\x9f\x98\x80", 4, s.delimiter);  // U+1F600, four bytes
        s.delimiter_size = 4;
        break;
      default:
        break;
    }
  }
  const auto seed = provider.ConsumeIntegral<std::uint64_t>();
  const std::string bytes = provider.ConsumeRemainingBytesAsString();

  // Small buffers, which fill and go round, against one read of the whole
  // input into buffers that hold it. The program's own, a quarter of a
  // megabyte each, would cost every run more than most inputs do: under
  // the sanitizer they are mapped and poisoned afresh each time.
  const buffer_sizes small{1 + (seed >> 32) % 256, max_converted_bytes + (seed >> 48) % 1024};
  const outcome pieces = convert(s, piecewise_input(bytes, seed), seed, small);
  const buffer_sizes large{bytes.size() + 1, 4 * bytes.size() + 1};
  const outcome whole = convert(s, piecewise_input::whole(bytes), 0, large);
  FUZZ_CHECK(pieces.output == whole.output);
  FUZZ_CHECK(pieces.status == whole.status);
  FUZZ_CHECK(pieces.consumed == whole.consumed);
  if (s.invalid != invalid_mode::abort || pieces.status == 0) {
    FUZZ_CHECK(pieces.consumed == bytes.size());
    FUZZ_CHECK(std::count(pieces.output.begin(), pieces.output.end(), s.terminator) ==
               std::count(bytes.begin(), bytes.end(), s.terminator));
  }
  return 0;
}
