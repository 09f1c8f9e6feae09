// The library's entry points for JavaScript, over the WebAssembly module's
// memory. JavaScript writes a text as UTF-16 code units where kn_input
// says, calls one function, and reads what it gives from kn_result() or,
// for a text, from kn_output(). Positions and spans are given in UTF-16
// units, as JavaScript strings count, so that the module alone maps them.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

#include "korean_numeral.h"

namespace kn = korean_numeral;

#define KN_EXPORT(name) extern "C" [[clang::export_name(#name)]]

namespace {

// What a call leaves for JavaScript to read, at fixed offsets (the ES
// module reads them by these names, in this order).
struct js_result {
  std::uint64_t whole[2];  // low, high
  std::uint64_t numerator[2];
  std::uint64_t denominator[2];
  std::uint32_t error;
  std::uint32_t position;  // UTF-16 index where the reading stopped
  std::uint32_t kind;
  std::uint32_t negative;
  std::uint32_t ordinal;
  std::uint32_t counter;
  std::uint32_t end;  // UTF-16 index just past the number read as a prefix, or found
  std::uint32_t fraction_digits;
  std::uint32_t character;  // the library's position: 1-based, in characters
  char fraction[kn::max_fraction_digits];
  // A number found in text: where it starts (UTF-16), its found_kind, 1
  // where it is spoken, its unit's length in `output` (0 for none).
  std::uint32_t start;
  std::uint32_t found;
  std::uint32_t spoken;
  std::uint32_t unit_length;
  std::uint32_t rewritten;  // where a rewritten text is, in UTF-8
};

static_assert(offsetof(js_result, error) == 48 && offsetof(js_result, character) == 80 &&
                  offsetof(js_result, fraction) == 84 && offsetof(js_result, start) == 124 &&
                  offsetof(js_result, rewritten) == 140,
              "the offsets the ES module reads");

js_result result;

// The last number read, for suggest().
kn::number_result last_reading;

// A formatted text as UTF-16 units; a counter word or a reason is shorter.
char16_t output[kn::max_number_bytes];
char formatted[kn::max_number_bytes];

// The text in UTF-16 from JavaScript, and the same in UTF-8 (at most three
// bytes for each unit: a pair of surrogates takes four), in memory from
// the heap's base on, grown as a longer text comes.
char16_t* input_units = nullptr;
char* input_bytes = nullptr;
std::size_t input_bytes_length = 0;
std::size_t capacity = 0;

constexpr std::uint64_t page_bytes = 65536;

// Grows the memory to hold every byte below `end`; false where it cannot:
// wasm32's memory ends at 4 GiB, and a pointer to the end must be one.
bool reach(std::uint64_t end) {
  if (end >= std::uint64_t{1} << 32) {
    return false;
  }
  const std::uint64_t held = std::uint64_t{__builtin_wasm_memory_size(0)} * page_bytes;
  if (end <= held) {
    return true;
  }
  const auto pages = static_cast<std::size_t>((end - held + page_bytes - 1) / page_bytes);
  return __builtin_wasm_memory_grow(0, pages) != static_cast<std::size_t>(-1);
}

bool is_high_surrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// UTF-16 to UTF-8, a lone surrogate as U+FFFD, as TextEncoder writes it:
// one character then in either form.
std::size_t to_utf8(const char16_t* units, std::size_t count, char* out) {
  char* const start = out;
  for (std::size_t i = 0; i < count; ++i) {
    char32_t c = units[i];
    if (is_high_surrogate(units[i]) && i + 1 < count && is_low_surrogate(units[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (c >> 18));
      *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return static_cast<std::size_t>(out - start);
}

// The UTF-16 units of the `count` bytes of UTF-8 at `bytes`: one for each
// character, two for each of four bytes.
std::uint32_t units_in(const char* bytes, std::size_t count) {
  std::uint32_t units = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    units += (b & 0xC0) != 0x80;
    units += b >= 0xF0;
  }
  return units;
}

// The UTF-16 index of the 1-based character `position` of the text.
std::uint32_t units_of_position(const char* bytes, std::size_t length, std::size_t position) {
  std::size_t i = 0;
  for (std::size_t characters = 1; characters < position && i < length; ++characters) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    i += b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  }
  return units_in(bytes, i);
}

std::string_view input_text() { return {input_bytes, input_bytes_length}; }

void set_whole(std::uint64_t* halves, kn::whole_number value) {
  halves[0] = value.low();
  halves[1] = value.high();
}

void set_value(const kn::numeral_value& v) {
  set_whole(result.whole, v.whole);
  set_whole(result.numerator, v.numerator);
  set_whole(result.denominator, v.denominator);
  result.kind = static_cast<std::uint32_t>(v.kind);
  result.negative = v.negative;
  result.ordinal = static_cast<std::uint32_t>(v.ordinal);
  result.counter = v.counter;
  result.fraction_digits = v.fraction_digits;
  for (std::size_t i = 0; i < v.fraction_digits; ++i) {
    result.fraction[i] = v.fraction[i];
  }
}

// UTF-8 (well formed, as the library writes it) to UTF-16 in `output`:
// ASCII and three-byte characters (Hangul) first, as numerals hold them.
std::int32_t put_output(std::string_view text) {
  const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t n = 0;
  for (std::size_t i = 0; i < size;) {
    const unsigned lead = bytes[i];
    if (lead < 0x80) {
      output[n++] = static_cast<char16_t>(lead);
      i += 1;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      output[n++] = static_cast<char16_t>(((lead & 0x0FU) << 12) | ((bytes[i + 1] & 0x3FU) << 6) |
                                          (bytes[i + 2] & 0x3FU));
      i += 3;
    } else if (lead < 0xE0) {
      output[n++] = static_cast<char16_t>(((lead & 0x1FU) << 6) | (bytes[i + 1] & 0x3FU));
      i += 2;
    } else {
      const char32_t c = ((lead & 0x07U) << 18) | ((bytes[i + 1] & 0x3FU) << 12) |
                         ((bytes[i + 2] & 0x3FU) << 6) | (bytes[i + 3] & 0x3FU);
      output[n++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      output[n++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      i += 4;
    }
  }
  return static_cast<std::int32_t>(n);
}

// A formatting call's result: the text's length in `output`, or the error
// as a negative number.
enum format_failure : std::int32_t {
  out_of_domain = -1,
  bad_style = -2,
};

// The styles as JavaScript numbers them: the library's, then the digits.
constexpr std::uint32_t digits_style = 6;

std::int32_t formatted_length(std::to_chars_result r) {
  if (r.ec == std::errc::argument_out_of_domain) {
    return out_of_domain;
  }
  if (r.ec != std::errc{}) {
    return bad_style;
  }
  return put_output(std::string_view(formatted, static_cast<std::size_t>(r.ptr - formatted)));
}

std::int32_t format_value(kn::numeral_value value, std::uint32_t style, std::uint32_t counter,
                          std::uint32_t ordinal) {
  value.counter = static_cast<kn::counter_id>(counter);
  value.ordinal = static_cast<kn::ordinal_form>(ordinal);
  value.counter_offset = 0;
  value.counter_length = 0;
  char* const last = formatted + sizeof formatted;
  return formatted_length(style == digits_style
                              ? kn::format_number_digits(formatted, last, value)
                              : kn::format_number(formatted, last, value,
                                                  static_cast<kn::numeral_style>(style)));
}

std::int32_t format_whole(kn::whole_number whole, std::uint32_t negative, std::uint32_t style,
                          std::uint32_t counter, std::uint32_t ordinal) {
  if (negative == 0 && counter == kn::no_counter && ordinal == 0 && style != digits_style) {
    // A bare numeral, which format_number writes as format_numeral does;
    // this writes it in place, where format_number writes it aside first.
    return formatted_length(kn::format_numeral(formatted, formatted + sizeof formatted, whole,
                                               static_cast<kn::numeral_style>(style)));
  }
  kn::numeral_value value;
  value.whole = whole;
  value.negative = negative != 0;
  return format_value(value, style, counter, ordinal);
}

}  // namespace

// Room for a text of `units` UTF-16 units; null where memory cannot grow
// that far.
KN_EXPORT(kn_input) char16_t* kn_input(std::uint32_t units) {
  // Past this, the five bytes a unit takes would not fit in 32 bits.
  constexpr std::uint32_t most_units = std::uint32_t{1} << 28;
  if (units > most_units) {
    return nullptr;
  }
  if (units > capacity || input_units == nullptr) {
    extern unsigned char __heap_base;
    const std::size_t base = reinterpret_cast<std::uintptr_t>(&__heap_base);
    const std::size_t wanted = units + units / 2 + 64;
    if (!reach(base + std::uint64_t{wanted} * 5)) {
      return nullptr;
    }
    input_units = reinterpret_cast<char16_t*>(base);
    input_bytes = reinterpret_cast<char*>(base + wanted * 2);
    capacity = wanted;
  }
  return input_units;
}

KN_EXPORT(kn_result) js_result* kn_result() { return &result; }
KN_EXPORT(kn_output) char16_t* kn_output() { return output; }

// Reads the `units` units written at kn_input as one number (prefix 0) or
// as the longest number at their start (prefix 1); returns the error.
KN_EXPORT(kn_parse) std::uint32_t kn_parse(std::uint32_t units, std::uint32_t prefix) {
  input_bytes_length = to_utf8(input_units, units, input_bytes);
  const char* const first = input_bytes;
  const char* const last = input_bytes + input_bytes_length;
  last_reading = prefix != 0 ? kn::parse_number_prefix(first, last)
                             : kn::parse_number_utf8(input_text());
  const kn::number_result& r = last_reading;
  result.error = static_cast<std::uint32_t>(r.error);
  if (!r) {
    result.character = static_cast<std::uint32_t>(r.position);
    result.position = units_of_position(first, input_bytes_length, r.position);
    return result.error;
  }
  set_value(r.value);
  result.end = prefix != 0 ? units_in(first, static_cast<std::size_t>(r.ptr - first)) : 0;
  return result.error;
}

// The lenient reading of the text at kn_input, exactly, in result.whole.
KN_EXPORT(kn_evaluate) void kn_evaluate(std::uint32_t units) {
  input_bytes_length = to_utf8(input_units, units, input_bytes);
  set_whole(result.whole, kn::evaluate_numeral_exact_utf8(input_text()));
}

// The lenient reading in doubles, as evaluate_numeral gives it.
KN_EXPORT(kn_evaluate_float) double kn_evaluate_float(std::uint32_t units) {
  input_bytes_length = to_utf8(input_units, units, input_bytes);
  return kn::evaluate_numeral_utf8(input_text());
}

// The reason for `error` in English, in `output`; its length.
KN_EXPORT(kn_describe) std::int32_t kn_describe(std::uint32_t error) {
  return put_output(kn::describe(static_cast<kn::numeral_errc>(error)));
}

// The number for a whole number below 2^53, given as a double, in `style`
// (digits_style for format_number_digits), with the counter and ordinal
// form given; its length in `output`, or a format_failure.
KN_EXPORT(kn_format_small)
std::int32_t kn_format_small(double value, std::uint32_t negative, std::uint32_t style,
                             std::uint32_t counter, std::uint32_t ordinal) {
  return format_whole(static_cast<std::uint64_t>(value), negative, style, counter, ordinal);
}

// The same for high x 2^64 + low.
KN_EXPORT(kn_format_whole)
std::int32_t kn_format_whole(std::uint64_t high, std::uint64_t low, std::uint32_t negative,
                             std::uint32_t style, std::uint32_t counter, std::uint32_t ordinal) {
  return format_whole(kn::whole_number::from_halves(high, low), negative, style, counter, ordinal);
}

// The same for the number kn_parse read last.
KN_EXPORT(kn_format_read)
std::int32_t kn_format_read(std::uint32_t style, std::uint32_t counter, std::uint32_t ordinal) {
  return format_value(last_reading.value, style, counter, ordinal);
}

// The form to write for the error kn_parse found last, in `output`; its
// length, or -1 where there is none.
KN_EXPORT(kn_suggest) std::int32_t kn_suggest() {
  const std::to_chars_result r = kn::suggest(formatted, formatted + sizeof formatted, last_reading);
  if (r.ec != std::errc{}) {
    return -1;
  }
  return put_output(std::string_view(formatted, static_cast<std::size_t>(r.ptr - formatted)));
}

KN_EXPORT(kn_counter_count) std::uint32_t kn_counter_count() {
  return static_cast<std::uint32_t>(kn::counter_count());
}

// The counter whose word is the text at kn_input and whose system is
// `system` (1 native, 0 Sino, 2 the first sense); 0 where there is none.
KN_EXPORT(kn_find_counter) std::uint32_t kn_find_counter(std::uint32_t units, std::uint32_t system) {
  input_bytes_length = to_utf8(input_units, units, input_bytes);
  const kn::counter_id first = kn::find_counter(input_text());
  if (first == kn::no_counter || system > 1) {
    return first;
  }
  for (std::size_t id = first; id <= kn::counter_count(); ++id) {
    const auto counter = static_cast<kn::counter_id>(id);
    if (kn::counter_word(counter) == input_text() &&
        kn::counter_system(counter) == static_cast<kn::numeral_system>(system)) {
      return counter;
    }
  }
  return kn::no_counter;
}

// The counter's word in `output`; its length.
KN_EXPORT(kn_counter_word) std::int32_t kn_counter_word(std::uint32_t counter) {
  return put_output(kn::counter_word(static_cast<kn::counter_id>(counter)));
}

KN_EXPORT(kn_counter_system) std::uint32_t kn_counter_system(std::uint32_t counter) {
  return static_cast<std::uint32_t>(kn::counter_system(static_cast<kn::counter_id>(counter)));
}

KN_EXPORT(kn_counter_after_je) std::uint32_t kn_counter_after_je(std::uint32_t counter) {
  return kn::counter_after_je(static_cast<kn::counter_id>(counter)) ? 1 : 0;
}

namespace {

// How far kn_find_next has gone in the text kn_find took: in bytes, and
// in UTF-16 units, counted once however many numbers it holds.
std::size_t scanned_bytes = 0;
std::uint32_t scanned_units = 0;

// The UTF-16 index of the byte at `offset`, at or after scanned_bytes.
std::uint32_t scan_to(std::size_t offset) {
  scanned_units += units_in(input_bytes + scanned_bytes, offset - scanned_bytes);
  scanned_bytes = offset;
  return scanned_units;
}

}  // namespace

// Takes the text at kn_input for kn_find_next to look through from its start.
KN_EXPORT(kn_find) void kn_find(std::uint32_t units) {
  input_bytes_length = to_utf8(input_units, units, input_bytes);
  scanned_bytes = 0;
  scanned_units = 0;
}

// The next number of that text, in `result` (its unit's symbol in
// `output`): 1, or 0 where there is none.
KN_EXPORT(kn_find_next) std::uint32_t kn_find_next() {
  kn::found_number f;
  if (!kn::find_number(input_bytes, input_bytes + input_bytes_length, scanned_bytes, f)) {
    return 0;
  }
  result.start = scan_to(f.start);
  result.end = scan_to(f.end);
  set_value(f.value);
  result.found = static_cast<std::uint32_t>(f.kind);
  result.spoken = f.spoken;
  result.unit_length = static_cast<std::uint32_t>(put_output(f.unit));
  return 1;
}

// max_rewritten_bytes, reckoned in 64 bits: wasm32's size_t would overflow
// for a text of a few hundred megabytes.
static_assert(kn::max_rewritten_bytes(1000) == 12 * 1000 + 64, "the room reckoned below");

// The text at kn_input with its spoken numbers written with digits (spoken
// 0) or its written numbers spelled out (spoken 1), in UTF-8 at
// result.rewritten: its length in bytes, or -1 where memory cannot hold it.
KN_EXPORT(kn_rewrite) std::int32_t kn_rewrite(std::uint32_t units, std::uint32_t spoken) {
  input_bytes_length = to_utf8(input_units, units, input_bytes);
  const char* const first = input_bytes;
  const char* const last = input_bytes + input_bytes_length;
  // After the room kn_input keeps for the text, which a longer text may
  // take again: JavaScript reads the result before it writes one.
  char* const out = input_bytes + capacity * 3;
  const std::uint64_t at = reinterpret_cast<std::uintptr_t>(out);
  // First a room that most texts fit, as they grow little; where that is
  // too small, the room that always suffices.
  const std::uint64_t rooms[] = {2 * std::uint64_t{input_bytes_length} + 64,
                                 12 * std::uint64_t{input_bytes_length} + 64};
  for (const std::uint64_t room : rooms) {
    if (!reach(at + room)) {
      return -1;
    }
    char* const out_last = out + static_cast<std::size_t>(room);
    const std::to_chars_result r = spoken != 0 ? kn::to_spoken(first, last, out, out_last)
                                               : kn::to_written(first, last, out, out_last);
    if (r.ec == std::errc{}) {
      const auto length = static_cast<std::uint64_t>(r.ptr - out);
      result.rewritten = static_cast<std::uint32_t>(at);
      return length > std::numeric_limits<std::int32_t>::max() ? -1
                                                                : static_cast<std::int32_t>(length);
    }
  }
  return -1;
}
