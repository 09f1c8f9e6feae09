// korean_numeral._core: the library's conversions on Python's own values,
// over the plain C API. A call reads the str's storage as it is (ASCII
// with no copy), and the batch calls convert without the GIL.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "korean_numeral.h"

namespace {

namespace kn = korean_numeral;

// The types the module's values are made of, taken once at import.
PyObject* numeral_error_type = nullptr;  // korean_numeral._types.NumeralError
PyObject* reading_type = nullptr;        // korean_numeral._types.Reading
PyObject* decimal_type = nullptr;        // decimal.Decimal
PyObject* fraction_type = nullptr;       // fractions.Fraction
// Each counter's word, by its id; and the names of the systems and the
// ordinal forms.
PyObject** counter_words = nullptr;
PyObject* native_name = nullptr;
PyObject* sino_name = nullptr;
PyObject* jjae_name = nullptr;
PyObject* je_name = nullptr;
PyObject* int_zero = nullptr;
PyObject* int_one = nullptr;

// By numeral_errc: the names NumeralError.reason gives.
constexpr std::array<const char*, 23> reason_names = {
    "ok",
    "empty",
    "unexpected_character",
    "digit_after_digit",
    "misplaced_small_unit",
    "misplaced_large_unit",
    "misplaced_zero",
    "misplaced_native_one",
    "group_too_large",
    "misplaced_separator",
    "incomplete",
    "too_large",
    "misplaced_native",
    "cardinal_before_counter",
    "counter_takes_sino",
    "counter_takes_native",
    "first_ordinal",
    "needs_counter",
    "misplaced_point",
    "too_many_digits",
    "misplaced_fraction",
    "zero_denominator",
    "misplaced_sign",
};
static_assert(static_cast<std::size_t>(kn::numeral_errc::misplaced_sign) + 1 == reason_names.size(),
              "a name for each error");

// ---------------------------------------------------------------------------
// Texts in UTF-8.

// Bytes that grow as needed, with room on the stack for short texts.
class byte_buffer {
 public:
  byte_buffer() = default;
  byte_buffer(const byte_buffer&) = delete;
  byte_buffer& operator=(const byte_buffer&) = delete;
  ~byte_buffer() {
    if (data_ != inline_) {
      PyMem_RawFree(data_);
    }
  }

  // Room for `more` bytes past the end; false, with nothing set, where
  // there is no memory. Needs no GIL.
  bool reserve_more_raw(std::size_t more) noexcept {
    if (capacity_ - size_ >= more) {
      return true;
    }
    std::size_t capacity = capacity_ * 2;
    while (capacity - size_ < more) {
      capacity *= 2;
    }
    char* const data = static_cast<char*>(data_ == inline_ ? PyMem_RawMalloc(capacity)
                                                           : PyMem_RawRealloc(data_, capacity));
    if (data == nullptr) {
      return false;
    }
    if (data_ == inline_) {
      std::memcpy(data, inline_, size_);
    }
    data_ = data;
    capacity_ = capacity;
    return true;
  }

  // The same with the GIL held, MemoryError set where it fails.
  bool reserve_more(std::size_t more) {
    if (!reserve_more_raw(more)) {
      PyErr_NoMemory();
      return false;
    }
    return true;
  }

  [[nodiscard]] char* data() noexcept { return data_; }
  [[nodiscard]] std::size_t size() const noexcept { return size_; }
  [[nodiscard]] char* end() noexcept { return data_ + size_; }
  void set_end(const char* end) noexcept { size_ = static_cast<std::size_t>(end - data_); }
  void clear() noexcept { size_ = 0; }

 private:
  char inline_[512];
  char* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = sizeof inline_;
};

// What a lone surrogate, which UTF-8 cannot hold, becomes in a str's UTF-8.
enum class surrogates : std::uint8_t {
  // U+FFFD, a character no number has either, so that each code point is
  // one character of the UTF-8 text, and the reader's positions are the
  // str's indexes.
  replaced,
  // Its three bytes as Python's surrogatepass writes them: ill-formed
  // UTF-8, which the rewriting copies as it is, one character to the
  // scanner as to the str, decoded back to the same surrogate.
  kept,
};

// Writes the code points [first, last) of a str's storage in UTF-8.
template <typename Unit>
char* encode_utf8(const Unit* first, const Unit* last, surrogates lone, char* out) noexcept {
  for (; first != last; ++first) {
    std::uint32_t c = *first;
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      if (c >= 0xD800 && c <= 0xDFFF && lone == surrogates::replaced) {
        c = 0xFFFD;
      }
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
  return out;
}

// A str's storage as PyUnicode_DATA and PyUnicode_KIND give it, taken
// with the GIL held; a str never changes, so while it is held its
// storage can be read without the GIL.
struct str_storage {
  const void* data = nullptr;
  std::size_t length = 0;
  int kind = PyUnicode_1BYTE_KIND;
  bool ascii = false;

  static str_storage of(PyObject* text) noexcept {
    return {PyUnicode_DATA(text), static_cast<std::size_t>(PyUnicode_GET_LENGTH(text)),
            static_cast<int>(PyUnicode_KIND(text)), PyUnicode_IS_ASCII(text) != 0};
  }

  // The most bytes the UTF-8 of `count` of its code points takes.
  [[nodiscard]] std::size_t utf8_room(std::size_t count) const noexcept {
    return kind == PyUnicode_1BYTE_KIND   ? 2 * count
           : kind == PyUnicode_2BYTE_KIND ? 3 * count
                                          : 4 * count;
  }

  // Writes its code points [from, to) in UTF-8 at `out`, which has room
  // for utf8_room(to - from) bytes; gives the end. Needs no GIL.
  char* encode(std::size_t from, std::size_t to, surrogates lone, char* out) const noexcept {
    if (ascii) {
      std::memcpy(out, static_cast<const char*>(data) + from, to - from);
      return out + (to - from);
    }
    switch (kind) {
      case PyUnicode_1BYTE_KIND: {
        const auto* units = static_cast<const Py_UCS1*>(data);
        return encode_utf8(units + from, units + to, lone, out);
      }
      case PyUnicode_2BYTE_KIND: {
        const auto* units = static_cast<const Py_UCS2*>(data);
        return encode_utf8(units + from, units + to, lone, out);
      }
      default: {
        const auto* units = static_cast<const Py_UCS4*>(data);
        return encode_utf8(units + from, units + to, lone, out);
      }
    }
  }

  // Its UTF-8: an ASCII str's own bytes, any other's written into
  // `scratch` (emptied first); false where `scratch` cannot grow. Needs
  // no GIL.
  bool utf8(surrogates lone, byte_buffer& scratch, std::string_view& view) const noexcept {
    if (ascii) {
      view = std::string_view(static_cast<const char*>(data), length);
      return true;
    }
    scratch.clear();
    if (!scratch.reserve_more_raw(utf8_room(length))) {
      return false;
    }
    scratch.set_end(encode(0, length, lone, scratch.data()));
    view = std::string_view(scratch.data(), scratch.size());
    return true;
  }
};

// Appends the code points [from, to) of the str `text` to `out` in UTF-8.
bool append_utf8(PyObject* text, Py_ssize_t from, Py_ssize_t to, byte_buffer& out,
                 surrogates lone = surrogates::replaced) {
  const str_storage storage = str_storage::of(text);
  const auto first = static_cast<std::size_t>(from);
  const auto last = static_cast<std::size_t>(to);
  if (!out.reserve_more(storage.utf8_room(last - first))) {
    return false;
  }
  out.set_end(storage.encode(first, last, lone, out.end()));
  return true;
}

// The characters of well-formed UTF-8 [first, last): its bytes that are not
// continuation bytes.
Py_ssize_t characters_in(const char* first, const char* last) noexcept {
  Py_ssize_t count = 0;
  for (; first != last; ++first) {
    count += (static_cast<unsigned char>(*first) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

// A TypeError for an argument that is no str.
void raise_not_str(const char* function, PyObject* argument) {
  PyErr_Format(PyExc_TypeError, "%s() takes a str, not %.100s", function,
               Py_TYPE(argument)->tp_name);
}

// The code points [from, to) of a str argument in UTF-8: an ASCII str's
// own bytes, any other copied.
class utf8_text {
 public:
  bool read(const char* function, PyObject* text, Py_ssize_t from = 0,
            Py_ssize_t to = PY_SSIZE_T_MAX, surrogates lone = surrogates::replaced) {
    if (!PyUnicode_Check(text)) {
      raise_not_str(function, text);
      return false;
    }
    const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
    to = to < length ? to : length;
    if (PyUnicode_IS_ASCII(text)) {
      view_ = std::string_view(static_cast<const char*>(PyUnicode_DATA(text)) + from,
                               static_cast<std::size_t>(to - from));
      return true;
    }
    if (!append_utf8(text, from, to, buffer_, lone)) {
      return false;
    }
    view_ = std::string_view(buffer_.data(), buffer_.size());
    return true;
  }

  [[nodiscard]] std::string_view view() const noexcept { return view_; }
  [[nodiscard]] const char* begin() const noexcept { return view_.data(); }
  [[nodiscard]] const char* end() const noexcept { return view_.data() + view_.size(); }

 private:
  byte_buffer buffer_;
  std::string_view view_;
};

// ---------------------------------------------------------------------------
// Python values of numbers.

PyObject* int_of(kn::whole_number value, bool negative) {
  if (value.high() == 0) {
    const std::uint64_t low = value.low();
    if (!negative) {
      return PyLong_FromUnsignedLongLong(low);
    }
    if (low <= static_cast<std::uint64_t>(INT64_MAX)) {
      return PyLong_FromLongLong(-static_cast<long long>(low));
    }
  }
  char digits[kn::max_decimal_digits + 2];
  char* first = digits;
  if (negative) {
    *first++ = '-';
  }
  *kn::to_chars(first, digits + sizeof digits - 1, value).ptr = '\0';
  return PyLong_FromString(digits, nullptr, 10);
}

// A Decimal of a number's digits as read: its sign, its whole part and each
// digit after the point (일점삼영 is Decimal('1.30')).
PyObject* decimal_of(const kn::numeral_value& v) {
  char digits[1 + kn::max_decimal_digits + 1 + kn::max_fraction_digits];
  char* out = digits;
  if (v.negative) {
    *out++ = '-';
  }
  out = kn::to_chars(out, out + kn::max_decimal_digits, v.whole).ptr;
  *out++ = '.';
  std::memcpy(out, v.fraction, v.fraction_digits);
  out += v.fraction_digits;
  PyObject* const text = PyUnicode_FromStringAndSize(digits, static_cast<Py_ssize_t>(out - digits));
  if (text == nullptr) {
    return nullptr;
  }
  PyObject* const number = PyObject_CallOneArg(decimal_type, text);
  Py_DECREF(text);
  return number;
}

// A Fraction of a fraction or a mixed number: whole + numerator/denominator.
PyObject* fraction_of(const kn::numeral_value& v) {
  PyObject* const whole = int_of(v.whole, false);
  PyObject* const numerator = int_of(v.numerator, false);
  PyObject* const denominator = int_of(v.denominator, false);
  PyObject* scaled = nullptr;
  PyObject* total = nullptr;
  PyObject* number = nullptr;
  if (whole != nullptr && numerator != nullptr && denominator != nullptr &&
      (scaled = PyNumber_Multiply(whole, denominator)) != nullptr &&
      (total = PyNumber_Add(scaled, numerator)) != nullptr) {
    if (v.negative) {
      Py_SETREF(total, PyNumber_Negative(total));
    }
    if (total != nullptr) {
      PyObject* const args[] = {total, denominator};
      number = PyObject_Vectorcall(fraction_type, args, 2, nullptr);
    }
  }
  Py_XDECREF(whole);
  Py_XDECREF(numerator);
  Py_XDECREF(denominator);
  Py_XDECREF(scaled);
  Py_XDECREF(total);
  return number;
}

PyObject* value_of(const kn::numeral_value& v) {
  switch (v.kind) {
    case kn::number_kind::whole:
      return int_of(v.whole, v.negative);
    case kn::number_kind::decimal:
      return decimal_of(v);
    case kn::number_kind::fraction:
      return fraction_of(v);
  }
  return int_of(v.whole, v.negative);
}

// The str's characters around the number that the reader takes as blanks.
bool is_blank(Py_UCS4 c) noexcept { return c == ' ' || c == '\t' || c == 0x3000; }

// A Reading of the number `v` that stands at [start, end) of the text.
PyObject* reading_of(const kn::numeral_value& v, Py_ssize_t start, Py_ssize_t end) {
  PyObject* const value = value_of(v);
  if (value == nullptr) {
    return nullptr;
  }
  PyObject* counter = Py_None;
  PyObject* system = Py_None;
  if (v.counter != kn::no_counter) {
    counter = counter_words[v.counter];
    system = kn::counter_system(v.counter) == kn::numeral_system::native ? native_name : sino_name;
  }
  PyObject* ordinal = Py_None;
  if (v.ordinal == kn::ordinal_form::jjae) {
    ordinal = jjae_name;
  } else if (v.ordinal == kn::ordinal_form::je) {
    ordinal = je_name;
  }
  PyObject* const from = PyLong_FromSsize_t(start);
  PyObject* const to = PyLong_FromSsize_t(end);
  PyObject* reading = nullptr;
  if (from != nullptr && to != nullptr) {
    PyObject* const args[] = {value, counter, system, ordinal, from, to};
    reading = PyObject_Vectorcall(reading_type, args, 6, nullptr);
  }
  Py_DECREF(value);
  Py_XDECREF(from);
  Py_XDECREF(to);
  return reading;
}

// Raises NumeralError for `text`, which the reader refused at `r`; the
// text it read began `offset` characters into `text`. `index` is the
// item's in a batch, or null.
void raise_numeral_error(PyObject* text, const kn::number_result& r, Py_ssize_t offset,
                         PyObject* index) {
  PyObject* const position = PyLong_FromSsize_t(offset + static_cast<Py_ssize_t>(r.position) - 1);
  PyObject* const reason = PyUnicode_FromString(reason_names[static_cast<std::size_t>(r.error)]);
  // The reason as the program gives it: a counter's own word where the
  // reason is about it (원 takes Sino numerals).
  std::string_view described = kn::describe(r.error);
  std::string_view counter;
  constexpr std::string_view the_counter = "the counter";
  if ((r.error == kn::numeral_errc::counter_takes_sino ||
       r.error == kn::numeral_errc::counter_takes_native) &&
      r.value.counter != kn::no_counter && described.starts_with(the_counter)) {
    counter = kn::counter_word(r.value.counter);
    described.remove_prefix(the_counter.size());
  }
  PyObject* const word =
      PyUnicode_DecodeUTF8(counter.data(), static_cast<Py_ssize_t>(counter.size()), nullptr);
  PyObject* const rest =
      PyUnicode_DecodeUTF8(described.data(), static_cast<Py_ssize_t>(described.size()), nullptr);
  PyObject* const description =
      word != nullptr && rest != nullptr ? PyUnicode_Concat(word, rest) : nullptr;
  Py_XDECREF(word);
  Py_XDECREF(rest);
  // The form to write instead, where the error has one (세 원: 삼 원).
  char better[kn::max_number_bytes];
  const std::to_chars_result suggested = kn::suggest(better, better + sizeof better, r);
  PyObject* const suggestion = suggested.ec == std::errc{}
                                   ? PyUnicode_DecodeUTF8(better, suggested.ptr - better, nullptr)
                                   : Py_NewRef(Py_None);
  if (position != nullptr && reason != nullptr && description != nullptr && suggestion != nullptr) {
    PyObject* const args[] = {text,        position,   reason,
                              description, suggestion, index != nullptr ? index : Py_None};
    PyObject* const error = PyObject_Vectorcall(numeral_error_type, args, 6, nullptr);
    if (error != nullptr) {
      PyErr_SetObject(numeral_error_type, error);
      Py_DECREF(error);
    }
  }
  Py_XDECREF(position);
  Py_XDECREF(reason);
  Py_XDECREF(description);
  Py_XDECREF(suggestion);
}

// ---------------------------------------------------------------------------
// Arguments.

// Takes the arguments of a vectorcall into `slots` by `names`: at most
// `positional` of them by position, the first `required` of them required.
// A slot that is not given keeps what it holds.
template <std::size_t N>
bool take_arguments(const char* function, PyObject* const* args, Py_ssize_t nargs,
                    PyObject* kwnames, const std::array<const char*, N>& names,
                    Py_ssize_t positional, Py_ssize_t required, std::array<PyObject*, N>& slots) {
  if (nargs > positional) {
    PyErr_Format(PyExc_TypeError, "%s() takes at most %zd positional arguments (%zd given)",
                 function, positional, nargs);
    return false;
  }
  for (Py_ssize_t i = 0; i < nargs; ++i) {
    slots[static_cast<std::size_t>(i)] = args[i];
  }
  const Py_ssize_t named = kwnames == nullptr ? 0 : PyTuple_GET_SIZE(kwnames);
  for (Py_ssize_t k = 0; k < named; ++k) {
    PyObject* const name = PyTuple_GET_ITEM(kwnames, k);
    std::size_t i = 0;
    while (i < N && PyUnicode_CompareWithASCIIString(name, names[i]) != 0) {
      ++i;
    }
    if (i == N) {
      PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", function, name);
      return false;
    }
    if (static_cast<Py_ssize_t>(i) < nargs) {
      PyErr_Format(PyExc_TypeError, "%s() got multiple values for argument '%s'", function,
                   names[i]);
      return false;
    }
    slots[i] = args[nargs + k];
  }
  for (Py_ssize_t i = 0; i < required; ++i) {
    if (slots[static_cast<std::size_t>(i)] == nullptr) {
      PyErr_Format(PyExc_TypeError, "%s() missing required argument '%s'", function,
                   names[static_cast<std::size_t>(i)]);
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// One text.

PyObject* parse(PyObject* /*module*/, PyObject* text) {
  utf8_text utf8;
  if (!utf8.read("parse", text)) {
    return nullptr;
  }
  const kn::number_result r = kn::parse_number_utf8(utf8.view());
  if (!r) {
    raise_numeral_error(text, r, 0, nullptr);
    return nullptr;
  }
  return value_of(r.value);
}

PyObject* read(PyObject* /*module*/, PyObject* text) {
  utf8_text utf8;
  if (!utf8.read("read", text)) {
    return nullptr;
  }
  const kn::number_result r = kn::parse_number_utf8(utf8.view());
  if (!r) {
    raise_numeral_error(text, r, 0, nullptr);
    return nullptr;
  }
  // The number without the blanks around it.
  Py_ssize_t start = 0;
  Py_ssize_t end = PyUnicode_GET_LENGTH(text);
  while (is_blank(PyUnicode_READ_CHAR(text, start))) {
    ++start;
  }
  while (is_blank(PyUnicode_READ_CHAR(text, end - 1))) {
    --end;
  }
  return reading_of(r.value, start, end);
}

PyObject* parse_prefix(PyObject* /*module*/, PyObject* const* args, Py_ssize_t nargs,
                       PyObject* kwnames) {
  static constexpr std::array<const char*, 2> names = {"text", "start"};
  std::array<PyObject*, 2> slots = {nullptr, nullptr};
  if (!take_arguments("parse_prefix", args, nargs, kwnames, names, 2, 1, slots)) {
    return nullptr;
  }
  PyObject* const text = slots[0];
  if (!PyUnicode_Check(text)) {
    raise_not_str("parse_prefix", text);
    return nullptr;
  }
  Py_ssize_t start = 0;
  if (slots[1] != nullptr) {
    start = PyNumber_AsSsize_t(slots[1], PyExc_OverflowError);
    if (start == -1 && PyErr_Occurred() != nullptr) {
      return nullptr;
    }
  }
  const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
  if (start < 0 || start > length) {
    PyErr_Format(PyExc_IndexError, "parse_prefix() start %zd is outside the text (0 to %zd)", start,
                 length);
    return nullptr;
  }
  utf8_text utf8;
  if (!utf8.read("parse_prefix", text, start)) {
    return nullptr;
  }
  const kn::number_result r = kn::parse_number_prefix(utf8.begin(), utf8.end());
  if (!r) {
    raise_numeral_error(text, r, start, nullptr);
    return nullptr;
  }
  return reading_of(r.value, start, start + characters_in(utf8.begin(), r.ptr));
}

PyObject* evaluate(PyObject* /*module*/, PyObject* text) {
  utf8_text utf8;
  // The walk examines no character past its limit.
  if (!utf8.read("evaluate", text, 0, kn::max_numeral_chars)) {
    return nullptr;
  }
  return int_of(kn::evaluate_numeral_exact_utf8(utf8.view()), false);
}

PyObject* evaluate_float(PyObject* /*module*/, PyObject* text) {
  utf8_text utf8;
  if (!utf8.read("evaluate_float", text, 0, kn::max_numeral_chars)) {
    return nullptr;
  }
  return PyFloat_FromDouble(kn::evaluate_numeral_utf8(utf8.view()));
}

// ---------------------------------------------------------------------------
// Batches.

enum class errors_mode { raise, coerce, ignore };

bool take_errors_mode(const char* function, PyObject* errors, errors_mode& mode) {
  if (errors == nullptr) {
    mode = errors_mode::raise;
    return true;
  }
  if (PyUnicode_Check(errors)) {
    if (PyUnicode_CompareWithASCIIString(errors, "raise") == 0) {
      mode = errors_mode::raise;
      return true;
    }
    if (PyUnicode_CompareWithASCIIString(errors, "coerce") == 0) {
      mode = errors_mode::coerce;
      return true;
    }
    if (PyUnicode_CompareWithASCIIString(errors, "ignore") == 0) {
      mode = errors_mode::ignore;
      return true;
    }
  }
  PyErr_Format(PyExc_ValueError, "%s() errors must be 'raise', 'coerce' or 'ignore', not %R",
               function, errors);
  return false;
}

// A missing value of a data frame's column: None or a float NaN.
bool is_missing(PyObject* item) {
  return item == Py_None || (PyFloat_Check(item) && std::isnan(PyFloat_AS_DOUBLE(item)));
}

// The items of a batch: a list or tuple itself, any other iterable but a
// str or bytes (which would be taken one character or byte at a time)
// as a new list.
PyObject* items_of(const char* function, PyObject* iterable) {
  if (PyUnicode_Check(iterable) || PyBytes_Check(iterable) || PyByteArray_Check(iterable)) {
    PyErr_Format(PyExc_TypeError, "%s() takes an iterable of items, not a single %.100s", function,
                 Py_TYPE(iterable)->tp_name);
    return nullptr;
  }
  return PySequence_Fast(iterable, "an iterable of items");
}

// How many items a batch converts at a time without the GIL: enough that
// handing the GIL between threads costs little beside the work, few enough
// that the texts and results stay in the caches.
constexpr Py_ssize_t chunk_items = 8192;
// And how many characters of text at most, past the first item: a
// chunk's rewritten texts are held at once.
constexpr std::size_t chunk_chars = std::size_t{1} << 20;

// An item of a batch of texts, taken and held with the GIL held.
struct batch_text {
  PyObject* object;
  enum : std::uint8_t { text, missing, other } what;
  str_storage storage;  // a text's, read without the GIL
};

// The items of one chunk of a batch, held while they are converted:
// another thread may change the list they came from meanwhile. Let go
// with the GIL held.
class chunk_of_texts {
 public:
  explicit chunk_of_texts(batch_text* texts) noexcept : texts_(texts) {}
  chunk_of_texts(const chunk_of_texts&) = delete;
  chunk_of_texts& operator=(const chunk_of_texts&) = delete;
  ~chunk_of_texts() {
    for (Py_ssize_t i = 0; i < size_; ++i) {
      Py_DECREF(texts_[i].object);
    }
  }

  // Takes the items of the batch `items` (a list or tuple that held
  // `count` items) from `first` on, at most chunk_items of them and
  // chunk_chars of characters past the first, in one pass: each item held,
  // a str's storage noted. False, with RuntimeError set, where the list
  // has changed its size since.
  bool take(PyObject* items, Py_ssize_t count, Py_ssize_t first) {
    if (PySequence_Fast_GET_SIZE(items) != count) {
      PyErr_SetString(PyExc_RuntimeError, "the batch changed size while it was converted");
      return false;
    }
    PyObject* const* const item = PySequence_Fast_ITEMS(items) + first;
    const Py_ssize_t left = count - first;
    std::size_t chars = 0;
    for (; size_ < left && size_ < chunk_items && chars < chunk_chars; ++size_) {
      batch_text& t = texts_[size_];
      t.object = Py_NewRef(item[size_]);
      if (PyUnicode_Check(t.object)) {
        t.what = batch_text::text;
        t.storage = str_storage::of(t.object);
        chars += t.storage.length;
      } else {
        t.what = is_missing(t.object) ? batch_text::missing : batch_text::other;
      }
    }
    return true;
  }

  [[nodiscard]] Py_ssize_t size() const noexcept { return size_; }
  const batch_text& operator[](Py_ssize_t i) const noexcept { return texts_[i]; }

 private:
  batch_text* texts_;
  Py_ssize_t size_ = 0;
};

void raise_not_str_item(const char* function, PyObject* x, Py_ssize_t index) {
  PyErr_Format(PyExc_TypeError, "%s() takes str items, not %.100s (item %zd)", function,
               Py_TYPE(x)->tp_name, index);
}

// A reading of a batch, kept small for the pass that builds the values
// with the GIL held: a whole number that is not negative is its value
// alone; any other reading is in full in the chunk's readings.
struct batch_reading {
  std::uint64_t whole;
  enum : std::uint8_t { small_whole, in_full } what;
};

PyObject* parse_many(PyObject* /*module*/, PyObject* const* args, Py_ssize_t nargs,
                     PyObject* kwnames) {
  static constexpr std::array<const char*, 2> names = {"texts", "errors"};
  std::array<PyObject*, 2> slots = {nullptr, nullptr};
  errors_mode mode{};
  if (!take_arguments("parse_many", args, nargs, kwnames, names, 2, 1, slots) ||
      !take_errors_mode("parse_many", slots[1], mode)) {
    return nullptr;
  }
  PyObject* const items = items_of("parse_many", slots[0]);
  if (items == nullptr) {
    return nullptr;
  }
  const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
  PyObject* values = PyList_New(count);
  const std::size_t chunk = static_cast<std::size_t>(count < chunk_items ? count : chunk_items);
  auto* const texts = static_cast<batch_text*>(PyMem_RawMalloc(chunk * sizeof(batch_text) + 1));
  auto* const readings =
      static_cast<batch_reading*>(PyMem_RawMalloc(chunk * sizeof(batch_reading) + 1));
  auto* const results =
      static_cast<kn::number_result*>(PyMem_RawMalloc(chunk * sizeof(kn::number_result) + 1));
  byte_buffer scratch;
  bool refused = false;  // an item that is no number, with errors='ignore'
  if (values == nullptr || texts == nullptr || readings == nullptr || results == nullptr) {
    if (values != nullptr) {
      PyErr_NoMemory();
    }
    Py_CLEAR(values);
  }
  Py_ssize_t n = 0;
  for (Py_ssize_t first = 0; values != nullptr && !refused && first < count; first += n) {
    chunk_of_texts taken(texts);
    if (!taken.take(items, count, first)) {
      Py_CLEAR(values);
      break;
    }
    n = taken.size();
    if (mode == errors_mode::raise) {
      for (Py_ssize_t i = 0; i < n; ++i) {
        if (taken[i].what == batch_text::other) {
          raise_not_str_item("parse_many", taken[i].object, first + i);
          Py_CLEAR(values);
          break;
        }
      }
      if (values == nullptr) {
        break;
      }
    }
    // Without the GIL, only the library's code and the strs' storage.
    bool encoded = true;
    PyThreadState* const unlocked = PyEval_SaveThread();
    for (Py_ssize_t i = 0; encoded && i < n; ++i) {
      std::string_view utf8;
      if (taken[i].what == batch_text::text &&
          (encoded = taken[i].storage.utf8(surrogates::replaced, scratch, utf8))) {
        const kn::number_result r = kn::parse_number_utf8(utf8);
        if (r && r.value.kind == kn::number_kind::whole && !r.value.negative &&
            r.value.whole.high() == 0) {
          readings[i] = {r.value.whole.low(), batch_reading::small_whole};
        } else {
          readings[i].what = batch_reading::in_full;
          results[i] = r;
        }
      }
    }
    PyEval_RestoreThread(unlocked);
    if (!encoded) {
      PyErr_NoMemory();
      Py_CLEAR(values);
      break;
    }
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* value = Py_None;
      if (taken[i].what == batch_text::text) {
        if (readings[i].what == batch_reading::small_whole) {
          value = PyLong_FromUnsignedLongLong(readings[i].whole);
        } else if (results[i]) {
          value = value_of(results[i].value);
        } else if (mode == errors_mode::raise) {
          PyObject* const index = PyLong_FromSsize_t(first + i);
          if (index != nullptr) {
            raise_numeral_error(taken[i].object, results[i], 0, index);
            Py_DECREF(index);
          }
          Py_CLEAR(values);
          break;
        } else if (mode == errors_mode::ignore) {
          refused = true;
          break;
        } else {
          Py_INCREF(value);
        }
        if (value == nullptr) {
          Py_CLEAR(values);
          break;
        }
      } else if (taken[i].what == batch_text::other && mode == errors_mode::ignore) {
        refused = true;
        break;
      } else {
        Py_INCREF(value);
      }
      PyList_SET_ITEM(values, first + i, value);
    }
  }
  PyMem_RawFree(texts);
  PyMem_RawFree(readings);
  PyMem_RawFree(results);
  if (refused) {
    // As pandas' to_numeric: the input as it was.
    Py_SETREF(values, PySequence_List(items));
  }
  Py_DECREF(items);
  return values;
}

// ---------------------------------------------------------------------------
// Numbers in running text.

using rewrite_function = std::to_chars_result (*)(const char*, const char*, char*, char*) noexcept;

// The str of a rewritten text: `text` itself where nothing changed (a str
// subclass's characters as a str), else the UTF-8 [first, last), whose
// lone surrogates are the text's own.
PyObject* rewritten_str(PyObject* text, bool unchanged, const char* first, const char* last) {
  if (unchanged) {
    return PyUnicode_CheckExact(text) ? Py_NewRef(text) : PyUnicode_FromObject(text);
  }
  return PyUnicode_DecodeUTF8(first, last - first, "surrogatepass");
}

PyObject* rewrite_one(const char* function, PyObject* text, rewrite_function rewrite) {
  utf8_text utf8;
  if (!utf8.read(function, text, 0, PY_SSIZE_T_MAX, surrogates::kept)) {
    return nullptr;
  }
  const std::size_t room = kn::max_rewritten_bytes(utf8.view().size());
  byte_buffer out;
  if (!out.reserve_more(room)) {
    return nullptr;
  }
  const char* const end = rewrite(utf8.begin(), utf8.end(), out.data(), out.data() + room).ptr;
  const bool unchanged =
      std::string_view(out.data(), static_cast<std::size_t>(end - out.data())) == utf8.view();
  return rewritten_str(text, unchanged, out.data(), end);
}

PyObject* to_written(PyObject* /*module*/, PyObject* text) {
  return rewrite_one("to_written", text, kn::to_written);
}

PyObject* to_spoken(PyObject* /*module*/, PyObject* text) {
  return rewrite_one("to_spoken", text, kn::to_spoken);
}

// Where a batch's rewritten text ends in the chunk's bytes, and whether it
// is its text as it was (and so not in them).
struct rewritten {
  std::size_t end;
  bool unchanged;
};

PyObject* rewrite_many(const char* function, PyObject* iterable, rewrite_function rewrite) {
  PyObject* const items = items_of(function, iterable);
  if (items == nullptr) {
    return nullptr;
  }
  const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
  PyObject* texts = PyList_New(count);
  const std::size_t chunk = static_cast<std::size_t>(count < chunk_items ? count : chunk_items);
  auto* const held = static_cast<batch_text*>(PyMem_RawMalloc(chunk * sizeof(batch_text) + 1));
  auto* const ends = static_cast<rewritten*>(PyMem_RawMalloc(chunk * sizeof(rewritten) + 1));
  byte_buffer scratch;
  byte_buffer out;
  if (texts == nullptr || held == nullptr || ends == nullptr) {
    if (texts != nullptr) {
      PyErr_NoMemory();
    }
    Py_CLEAR(texts);
  }
  Py_ssize_t n = 0;
  for (Py_ssize_t first = 0; texts != nullptr && first < count; first += n) {
    chunk_of_texts taken(held);
    if (!taken.take(items, count, first)) {
      Py_CLEAR(texts);
      break;
    }
    n = taken.size();
    for (Py_ssize_t i = 0; i < n; ++i) {
      if (taken[i].what == batch_text::other) {
        raise_not_str_item(function, taken[i].object, first + i);
        Py_CLEAR(texts);
        break;
      }
    }
    if (texts == nullptr) {
      break;
    }
    // Without the GIL, only the library's code and the strs' storage.
    bool fits = true;
    out.clear();
    PyThreadState* const unlocked = PyEval_SaveThread();
    for (Py_ssize_t i = 0; fits && i < n; ++i) {
      std::string_view utf8;
      ends[i].unchanged = false;
      if (taken[i].what == batch_text::text &&
          (fits = taken[i].storage.utf8(surrogates::kept, scratch, utf8) &&
                  out.reserve_more_raw(kn::max_rewritten_bytes(utf8.size())))) {
        const std::size_t room = kn::max_rewritten_bytes(utf8.size());
        const char* const end =
            rewrite(utf8.data(), utf8.data() + utf8.size(), out.end(), out.end() + room).ptr;
        ends[i].unchanged =
            std::string_view(out.end(), static_cast<std::size_t>(end - out.end())) == utf8;
        if (!ends[i].unchanged) {
          out.set_end(end);
        }
      }
      ends[i].end = out.size();
    }
    PyEval_RestoreThread(unlocked);
    if (!fits) {
      PyErr_NoMemory();
      Py_CLEAR(texts);
      break;
    }
    std::size_t begin = 0;
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* const text = taken[i].what == batch_text::missing
                                 ? Py_NewRef(Py_None)
                                 : rewritten_str(taken[i].object, ends[i].unchanged,
                                                 out.data() + begin, out.data() + ends[i].end);
      if (text == nullptr) {
        Py_CLEAR(texts);
        break;
      }
      PyList_SET_ITEM(texts, first + i, text);
      begin = ends[i].end;
    }
  }
  PyMem_RawFree(held);
  PyMem_RawFree(ends);
  Py_DECREF(items);
  return texts;
}

PyObject* to_written_many(PyObject* /*module*/, PyObject* texts) {
  return rewrite_many("to_written_many", texts, kn::to_written);
}

PyObject* to_spoken_many(PyObject* /*module*/, PyObject* texts) {
  return rewrite_many("to_spoken_many", texts, kn::to_spoken);
}

// By found_kind: the names FoundNumber.kind gives, and their strs.
constexpr std::array<const char*, 10> kind_names = {
    "cardinal", "ordinal",      "decimal", "fraction", "date",
    "time",     "digit_string", "money",   "measure",  "quantity",
};
static_assert(static_cast<std::size_t>(kn::found_kind::quantity) + 1 == kind_names.size(),
              "a name for each kind");
std::array<PyObject*, kind_names.size()> kind_strs = {};

PyObject* found_number_type = nullptr;  // korean_numeral._types.FoundNumber
PyTypeObject* finder_type = nullptr;    // the iterator find() gives

// find()'s iterator: the text, its UTF-8, and where the next search starts.
struct finder {
  PyObject_HEAD PyObject* text;
  char* owned;  // the UTF-8 where it is a copy, else null (an ASCII str's own)
  const char* first;
  const char* last;
  std::size_t from;
  // A place counted in both measures, its byte offset and its index in the
  // str: numbers come in order, so each byte is counted once.
  std::size_t counted_bytes;
  Py_ssize_t counted_chars;

  Py_ssize_t index_of(std::size_t offset) noexcept {
    counted_chars += characters_in(first + counted_bytes, first + offset);
    counted_bytes = offset;
    return counted_chars;
  }
};

// A digit string's digits as a str, its leading zeros kept: the text's
// own (010-1234-5678), or a spoken one's as to_written writes them
// (공일공 일이삼사 오육칠팔).
PyObject* digits_of(const char* first, const char* last, bool spoken) {
  const auto size = static_cast<std::size_t>(last - first);
  byte_buffer bytes;
  if (!bytes.reserve_more(kn::max_rewritten_bytes(size))) {
    return nullptr;
  }
  if (spoken) {
    bytes.set_end(
        kn::to_written(first, last, bytes.data(), bytes.data() + kn::max_rewritten_bytes(size))
            .ptr);
  } else {
    std::memcpy(bytes.data(), first, size);
    bytes.set_end(bytes.data() + size);
  }
  char* const digits = bytes.data();
  const char* const end =
      std::remove_if(digits, bytes.end(), [](char c) { return c < '0' || c > '9'; });
  return PyUnicode_FromStringAndSize(digits, end - digits);
}

PyObject* found_of(finder& self, const kn::found_number& f) {
  const Py_ssize_t start_index = self.index_of(f.start);
  const Py_ssize_t end_index = self.index_of(f.end);
  PyObject* const value = f.kind == kn::found_kind::digit_string
                              ? digits_of(self.first + f.start, self.first + f.end, f.spoken)
                              : value_of(f.value);
  PyObject* const text = PyUnicode_Substring(self.text, start_index, end_index);
  PyObject* const start = PyLong_FromSsize_t(start_index);
  PyObject* const end = PyLong_FromSsize_t(end_index);
  PyObject* const unit =
      f.unit.empty()
          ? Py_NewRef(Py_None)
          : PyUnicode_DecodeUTF8(f.unit.data(), static_cast<Py_ssize_t>(f.unit.size()), nullptr);
  PyObject* found = nullptr;
  if (value != nullptr && text != nullptr && start != nullptr && end != nullptr &&
      unit != nullptr) {
    PyObject* const args[] = {
        value, kind_strs[static_cast<std::size_t>(f.kind)],
        text,  start,
        end,   f.value.counter != kn::no_counter ? counter_words[f.value.counter] : Py_None,
        unit,  f.spoken ? Py_True : Py_False,
    };
    found = PyObject_Vectorcall(found_number_type, args, std::size(args), nullptr);
  }
  Py_XDECREF(value);
  Py_XDECREF(text);
  Py_XDECREF(start);
  Py_XDECREF(end);
  Py_XDECREF(unit);
  return found;
}

PyObject* finder_next(PyObject* object) {
  auto& self = *reinterpret_cast<finder*>(object);
  kn::found_number f;
  if (!kn::find_number(self.first, self.last, self.from, f)) {
    // Exhausted: the next call looks no more.
    self.from = static_cast<std::size_t>(self.last - self.first);
    return nullptr;
  }
  // A number is never empty, so the search moves on.
  self.from = f.end;
  return found_of(self, f);
}

void finder_dealloc(PyObject* object) {
  auto* const self = reinterpret_cast<finder*>(object);
  PyTypeObject* const type = Py_TYPE(object);
  Py_DECREF(self->text);
  PyMem_Free(self->owned);
  PyObject_Free(object);
  Py_DECREF(type);
}

PyObject* find(PyObject* /*module*/, PyObject* text) {
  if (!PyUnicode_Check(text)) {
    raise_not_str("find", text);
    return nullptr;
  }
  const str_storage storage = str_storage::of(text);
  char* owned = nullptr;
  const char* first = static_cast<const char*>(storage.data);
  const char* last = first + storage.length;
  if (!storage.ascii) {
    owned = static_cast<char*>(PyMem_Malloc(storage.utf8_room(storage.length) + 1));
    if (owned == nullptr) {
      return PyErr_NoMemory();
    }
    first = owned;
    last = storage.encode(0, storage.length, surrogates::kept, owned);
  }
  finder* const self = PyObject_New(finder, finder_type);
  if (self == nullptr) {
    PyMem_Free(owned);
    return nullptr;
  }
  self->text = Py_NewRef(text);
  self->owned = owned;
  self->first = first;
  self->last = last;
  self->from = 0;
  self->counted_bytes = 0;
  self->counted_chars = 0;
  return reinterpret_cast<PyObject*>(self);
}

PyType_Slot finder_slots[] = {
    {Py_tp_iter, reinterpret_cast<void*>(PyObject_SelfIter)},
    {Py_tp_iternext, reinterpret_cast<void*>(finder_next)},
    {Py_tp_dealloc, reinterpret_cast<void*>(finder_dealloc)},
    {Py_tp_doc, const_cast<char*>("The numbers of a text, one by one, as find() gives them.")},
    {0, nullptr},
};

PyType_Spec finder_spec = {
    "korean_numeral._core.FindIterator",
    sizeof(finder),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION,
    finder_slots,
};

// ---------------------------------------------------------------------------
// Numerals for values.

// How format() writes every value of a call.
struct writing {
  kn::numeral_style style = kn::numeral_style::hangul;
  bool digits = false;  // with digits, as format_number_digits writes
  // The counter and ordinal the call names, where it names them: they
  // stand in for a Reading's own.
  bool counter_given = false;
  kn::counter_id counter = kn::no_counter;
  bool ordinal_given = false;
  kn::ordinal_form ordinal = kn::ordinal_form::none;
};

struct style_name {
  const char* name;
  kn::numeral_style style;
  bool digits;
};

constexpr std::array<style_name, 7> style_names = {{
    {"hangul", kn::numeral_style::hangul, false},
    {"spaced", kn::numeral_style::spaced, false},
    {"mixed", kn::numeral_style::mixed, false},
    {"financial", kn::numeral_style::financial, false},
    {"native", kn::numeral_style::native, false},
    {"ordinal", kn::numeral_style::ordinal, false},
    {"digits", kn::numeral_style::hangul, true},
}};

bool take_style(const char* function, PyObject* style, writing& w) {
  if (style == nullptr) {
    return true;
  }
  if (PyUnicode_Check(style)) {
    for (const style_name& s : style_names) {
      if (PyUnicode_CompareWithASCIIString(style, s.name) == 0) {
        w.style = s.style;
        w.digits = s.digits;
        return true;
      }
    }
  }
  PyErr_Format(PyExc_ValueError,
               "%s() style must be 'hangul', 'spaced', 'mixed', 'financial', 'native', "
               "'ordinal' or 'digits', not %R",
               function, style);
  return false;
}

// The counter that `word` names in the sense that takes `system` (null or
// None for the word's first sense).
bool counter_of(const char* function, PyObject* word, PyObject* system, kn::counter_id& id) {
  if (!PyUnicode_Check(word)) {
    PyErr_Format(PyExc_TypeError, "%s() counter must be a str, not %.100s", function,
                 Py_TYPE(word)->tp_name);
    return false;
  }
  Py_ssize_t size = 0;
  const char* const bytes = PyUnicode_AsUTF8AndSize(word, &size);
  if (bytes == nullptr) {
    return false;
  }
  const std::string_view name(bytes, static_cast<std::size_t>(size));
  id = kn::find_counter(name);
  if (id == kn::no_counter) {
    PyErr_Format(PyExc_ValueError, "%s() knows no counter %R", function, word);
    return false;
  }
  if (system == nullptr || system == Py_None) {
    return true;
  }
  const bool native =
      PyUnicode_Check(system) && PyUnicode_CompareWithASCIIString(system, "native") == 0;
  const bool sino =
      PyUnicode_Check(system) && PyUnicode_CompareWithASCIIString(system, "sino") == 0;
  if (!native && !sino) {
    PyErr_Format(PyExc_ValueError, "%s() counter_system must be 'sino' or 'native', not %R",
                 function, system);
    return false;
  }
  const kn::numeral_system wanted = native ? kn::numeral_system::native : kn::numeral_system::sino;
  // The senses of a word stand together, the usual first.
  for (kn::counter_id sense = id; kn::counter_word(sense) == name; ++sense) {
    if (kn::counter_system(sense) == wanted) {
      id = sense;
      return true;
    }
  }
  PyErr_Format(PyExc_ValueError, "%s() knows no sense of the counter %R that takes %s numerals",
               function, word, native ? "native" : "Sino");
  return false;
}

bool ordinal_of(const char* function, PyObject* ordinal, kn::ordinal_form& form) {
  if (ordinal == Py_None) {
    form = kn::ordinal_form::none;
    return true;
  }
  if (PyUnicode_Check(ordinal)) {
    if (PyUnicode_CompareWithASCIIString(ordinal, "jjae") == 0) {
      form = kn::ordinal_form::jjae;
      return true;
    }
    if (PyUnicode_CompareWithASCIIString(ordinal, "je") == 0) {
      form = kn::ordinal_form::je;
      return true;
    }
  }
  PyErr_Format(PyExc_ValueError, "%s() ordinal must be 'jjae', 'je' or None, not %R", function,
               ordinal);
  return false;
}

bool take_writing(const char* function, PyObject* style, PyObject* counter, PyObject* system,
                  PyObject* ordinal, writing& w) {
  if (!take_style(function, style, w)) {
    return false;
  }
  if (counter != nullptr && counter != Py_None) {
    w.counter_given = true;
    if (!counter_of(function, counter, system, w.counter)) {
      return false;
    }
  } else if (system != nullptr && system != Py_None) {
    PyErr_Format(PyExc_ValueError, "%s() counter_system is the sense of a counter: name one",
                 function);
    return false;
  }
  if (ordinal != nullptr && ordinal != Py_None) {
    w.ordinal_given = true;
    return ordinal_of(function, ordinal, w.ordinal);
  }
  return true;
}

void raise_too_large(const char* function, PyObject* value) {
  PyErr_Format(PyExc_ValueError, "%s() writes numbers whose parts are below 10^24, not %R",
               function, value);
}

// The non-negative int `n` as a whole number below 10^24.
bool whole_of(const char* function, PyObject* n, kn::whole_number& w) {
  const unsigned long long low = PyLong_AsUnsignedLongLong(n);
  if (low == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) {
    if (PyErr_ExceptionMatches(PyExc_OverflowError) == 0) {
      return false;
    }
    PyErr_Clear();
    PyObject* const sixty_four = PyLong_FromLong(64);
    PyObject* const high = sixty_four != nullptr ? PyNumber_Rshift(n, sixty_four) : nullptr;
    Py_XDECREF(sixty_four);
    if (high == nullptr) {
      return false;
    }
    const unsigned long long high_half = PyLong_AsUnsignedLongLong(high);
    Py_DECREF(high);
    if (high_half == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) {
      PyErr_Clear();
      raise_too_large(function, n);
      return false;
    }
    w = kn::whole_number::from_halves(high_half, PyLong_AsUnsignedLongLongMask(n));
  } else {
    w = kn::whole_number(low);
  }
  if (w >= kn::numeral_limit) {
    raise_too_large(function, n);
    return false;
  }
  return true;
}

bool int_value_of(const char* function, PyObject* x, kn::numeral_value& v) {
  int overflow = 0;
  const long long small = PyLong_AsLongLongAndOverflow(x, &overflow);
  if (overflow == 0) {
    if (small == -1 && PyErr_Occurred() != nullptr) {
      return false;
    }
    v.negative = small < 0;
    // The magnitude, without overflow at LLONG_MIN.
    v.whole = kn::whole_number(small < 0 ? 0 - static_cast<unsigned long long>(small)
                                         : static_cast<unsigned long long>(small));
    if (v.whole >= kn::numeral_limit) {
      raise_too_large(function, x);
      return false;
    }
    return true;
  }
  v.negative = overflow < 0;
  PyObject* const magnitude = PyNumber_Absolute(x);
  if (magnitude == nullptr) {
    return false;
  }
  const bool ok = whole_of(function, magnitude, v.whole);
  Py_DECREF(magnitude);
  return ok;
}

// A Decimal as written: its sign, its digits before the point and each
// digit after it (Decimal('1.30') is 일 점 삼영).
bool decimal_value_of(const char* function, PyObject* x, kn::numeral_value& v) {
  PyObject* const parts = PyObject_CallMethod(x, "as_tuple", nullptr);
  if (parts == nullptr) {
    return false;
  }
  bool ok = false;
  PyObject* const sign = PyTuple_GetItem(parts, 0);
  PyObject* const digits = PyTuple_GetItem(parts, 1);
  PyObject* const exponent = PyTuple_GetItem(parts, 2);
  if (sign != nullptr && digits != nullptr && exponent != nullptr) {
    if (!PyLong_Check(exponent)) {
      PyErr_Format(PyExc_ValueError, "%s() writes finite numbers, not %R", function, x);
    } else {
      const Py_ssize_t count = PyTuple_GET_SIZE(digits);
      const Py_ssize_t shift = PyLong_AsSsize_t(exponent);
      const Py_ssize_t after_point = shift < 0 ? -shift : 0;
      const Py_ssize_t before_point = count + shift;
      // At most 24 digits before the point (but for leading zeros, which a
      // Decimal has only in 0), and the formatter's most after it.
      if (after_point > static_cast<Py_ssize_t>(kn::max_fraction_digits)) {
        PyErr_Format(PyExc_ValueError, "%s() writes at most %zu digits after the point, not %R",
                     function, kn::max_fraction_digits, x);
      } else if (before_point > 24 &&
                 !(count == 1 && PyLong_AsLong(PyTuple_GET_ITEM(digits, 0)) == 0)) {
        raise_too_large(function, x);
      } else {
        // The digits in order, zeros added where the exponent puts the
        // point beyond them.
        char whole[25] = {'0'};
        std::size_t whole_length = 1;
        if (before_point > 0 && count > 0) {
          whole_length = 0;
          for (Py_ssize_t i = 0; i < before_point; ++i) {
            const long d = i < count ? PyLong_AsLong(PyTuple_GET_ITEM(digits, i)) : 0;
            whole[whole_length++] = static_cast<char>('0' + d);
          }
        }
        static_cast<void>(kn::from_chars(whole, whole + whole_length, v.whole));
        v.negative = PyLong_AsLong(sign) != 0;
        if (after_point > 0) {
          v.kind = kn::number_kind::decimal;
          for (Py_ssize_t i = 0; i < after_point; ++i) {
            const Py_ssize_t at = before_point + i;
            const long d = at >= 0 ? PyLong_AsLong(PyTuple_GET_ITEM(digits, at)) : 0;
            v.fraction[i] = static_cast<char>('0' + d);
          }
          v.fraction_digits = static_cast<std::uint8_t>(after_point);
        }
        ok = PyErr_Occurred() == nullptr;
      }
    }
  }
  Py_DECREF(parts);
  return ok;
}

// A Fraction as a fraction, or a mixed number where it is more than 1: 7/3
// is 이와 삼분의 일. One of denominator 1 is a whole number.
bool fraction_value_of(const char* function, PyObject* x, kn::numeral_value& v) {
  PyObject* const numerator = PyObject_GetAttrString(x, "numerator");
  PyObject* const denominator = PyObject_GetAttrString(x, "denominator");
  PyObject* magnitude = nullptr;
  PyObject* parts = nullptr;
  bool ok = false;
  if (numerator != nullptr && denominator != nullptr && PyLong_Check(numerator) &&
      PyLong_Check(denominator)) {
    const int is_one = PyObject_RichCompareBool(denominator, int_one, Py_EQ);
    if (is_one == 1) {
      ok = int_value_of(function, numerator, v);
    } else if (is_one == 0 && (magnitude = PyNumber_Absolute(numerator)) != nullptr &&
               (parts = PyNumber_Divmod(magnitude, denominator)) != nullptr) {
      v.kind = kn::number_kind::fraction;
      v.negative = PyObject_RichCompareBool(numerator, int_zero, Py_LT) == 1;
      ok = whole_of(function, PyTuple_GET_ITEM(parts, 0), v.whole) &&
           whole_of(function, PyTuple_GET_ITEM(parts, 1), v.numerator) &&
           whole_of(function, denominator, v.denominator);
    }
  } else if (PyErr_Occurred() == nullptr) {
    PyErr_Format(PyExc_TypeError, "%s() takes a Fraction of ints, not %R", function, x);
  }
  Py_XDECREF(numerator);
  Py_XDECREF(denominator);
  Py_XDECREF(magnitude);
  Py_XDECREF(parts);
  return ok;
}

// A str of digits as the reader takes them: 12310, -5, 3.14, 1/3, 2 1/3,
// 1,234,567.
bool digits_value_of(const char* function, PyObject* x, kn::numeral_value& v) {
  utf8_text utf8;
  if (!utf8.read(function, x)) {
    return false;
  }
  const bool digits_only = std::ranges::all_of(utf8.view(), [](char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == '/' ||
           c == ' ';
  });
  const kn::number_result r = kn::parse_number_utf8(utf8.view());
  if (!digits_only || !r) {
    PyErr_Format(PyExc_ValueError,
                 "%s() takes a str of digits, such as '12310', '-5', '3.14' or '2 1/3', not %R",
                 function, x);
    return false;
  }
  v = r.value;
  return true;
}

bool number_of(const char* function, PyObject* x, const writing& w, kn::numeral_value& v);

// A Reading: its value, counter and ordinal.
bool reading_value_of(const char* function, PyObject* x, const writing& w, kn::numeral_value& v) {
  PyObject* const value = PyObject_GetAttrString(x, "value");
  PyObject* const counter = PyObject_GetAttrString(x, "counter");
  PyObject* const system = PyObject_GetAttrString(x, "counter_system");
  PyObject* const ordinal = PyObject_GetAttrString(x, "ordinal");
  bool ok = false;
  if (value != nullptr && counter != nullptr && system != nullptr && ordinal != nullptr &&
      !PyObject_TypeCheck(value, reinterpret_cast<PyTypeObject*>(reading_type)) &&
      number_of(function, value, w, v)) {
    ok = (w.counter_given || counter == Py_None ||
          counter_of(function, counter, system, v.counter)) &&
         (w.ordinal_given || ordinal_of(function, ordinal, v.ordinal));
  }
  Py_XDECREF(value);
  Py_XDECREF(counter);
  Py_XDECREF(system);
  Py_XDECREF(ordinal);
  return ok;
}

// The number of a value that format() takes, with the call's counter and
// ordinal: an int, a Decimal, a Fraction, a str of digits or a Reading.
bool number_of(const char* function, PyObject* x, const writing& w, kn::numeral_value& v) {
  v = kn::numeral_value{};
  bool ok = false;
  if (PyLong_CheckExact(x) || (PyLong_Check(x) && !PyBool_Check(x))) {
    ok = int_value_of(function, x, v);
  } else if (PyObject_TypeCheck(x, reinterpret_cast<PyTypeObject*>(decimal_type))) {
    ok = decimal_value_of(function, x, v);
  } else if (PyObject_TypeCheck(x, reinterpret_cast<PyTypeObject*>(fraction_type))) {
    ok = fraction_value_of(function, x, v);
  } else if (PyUnicode_Check(x)) {
    ok = digits_value_of(function, x, v);
  } else if (PyObject_TypeCheck(x, reinterpret_cast<PyTypeObject*>(reading_type))) {
    ok = reading_value_of(function, x, w, v);
  } else {
    PyErr_Format(PyExc_TypeError,
                 "%s() takes an int, a Decimal, a Fraction, a str of digits or a Reading, not "
                 "%.100s",
                 function, Py_TYPE(x)->tp_name);
  }
  if (w.counter_given) {
    v.counter = w.counter;
  }
  if (w.ordinal_given) {
    v.ordinal = w.ordinal;
  }
  return ok;
}

// Writes `v` at out, which has room for max_number_bytes.
std::to_chars_result write_number(char* out, const kn::numeral_value& v, const writing& w) {
  return w.digits ? kn::format_number_digits(out, out + kn::max_number_bytes, v)
                  : kn::format_number(out, out + kn::max_number_bytes, v, w.style);
}

// The str of what write_number wrote of `v`, or the error it gave, for `x`.
PyObject* str_of(const char* function, PyObject* x, const kn::numeral_value& v, const char* out,
                 std::to_chars_result r) {
  if (r.ec != std::errc{}) {
    if (kn::counter_after_je(v.counter) && v.ordinal != kn::ordinal_form::je) {
      const std::string_view word = kn::counter_word(v.counter);
      PyObject* const name =
          PyUnicode_DecodeUTF8(word.data(), static_cast<Py_ssize_t>(word.size()), nullptr);
      if (name != nullptr) {
        PyErr_Format(PyExc_ValueError,
                     "%s() cannot write %R with %U: it stands only after %s (ordinal='je')",
                     function, x, name, "제");
        Py_DECREF(name);
      }
    } else {
      PyErr_Format(PyExc_ValueError, "%s() cannot write %R so", function, x);
    }
    return nullptr;
  }
  return PyUnicode_DecodeUTF8(out, r.ptr - out, nullptr);
}

constexpr std::array<const char*, 5> format_names = {"value", "style", "counter", "counter_system",
                                                     "ordinal"};

PyObject* format(PyObject* /*module*/, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  std::array<PyObject*, 5> slots = {};
  writing w;
  kn::numeral_value v;
  if (!take_arguments("format", args, nargs, kwnames, format_names, 3, 1, slots) ||
      !take_writing("format", slots[1], slots[2], slots[3], slots[4], w) ||
      !number_of("format", slots[0], w, v)) {
    return nullptr;
  }
  char out[kn::max_number_bytes];
  return str_of("format", slots[0], v, out, write_number(out, v, w));
}

// Adds to the exception being raised a note of the batch's item it is for.
void note_item(Py_ssize_t index) {
  PyObject* type = nullptr;
  PyObject* value = nullptr;
  PyObject* traceback = nullptr;
  PyErr_Fetch(&type, &value, &traceback);
  PyErr_NormalizeException(&type, &value, &traceback);
  PyObject* const note = PyUnicode_FromFormat("item %zd of the batch", index);
  PyObject* const added = note != nullptr && value != nullptr
                              ? PyObject_CallMethod(value, "add_note", "O", note)
                              : nullptr;
  Py_XDECREF(note);
  Py_XDECREF(added);
  PyErr_Clear();
  PyErr_Restore(type, value, traceback);
}

PyObject* format_many(PyObject* /*module*/, PyObject* const* args, Py_ssize_t nargs,
                      PyObject* kwnames) {
  std::array<PyObject*, 5> slots = {};
  writing w;
  if (!take_arguments("format_many", args, nargs, kwnames, format_names, 3, 1, slots) ||
      !take_writing("format_many", slots[1], slots[2], slots[3], slots[4], w)) {
    return nullptr;
  }
  // A tuple of the values: converting one may run Python code (a Decimal
  // subclass's as_tuple), and another thread change a list meanwhile.
  PyObject* items = items_of("format_many", slots[0]);
  if (items == nullptr) {
    return nullptr;
  }
  Py_SETREF(items, PySequence_Tuple(items));
  if (items == nullptr) {
    return nullptr;
  }
  const Py_ssize_t count = PyTuple_GET_SIZE(items);
  PyObject** const item = PySequence_Fast_ITEMS(items);
  PyObject* texts = PyList_New(count);
  const std::size_t chunk = static_cast<std::size_t>(count < chunk_items ? count : chunk_items);
  auto* const numbers =
      static_cast<kn::numeral_value*>(PyMem_RawMalloc(chunk * sizeof(kn::numeral_value) + 1));
  // Where each number's text ends in `bytes`; 0 before the first, and a
  // missing value's text is empty.
  auto* const ends =
      static_cast<std::to_chars_result*>(PyMem_RawMalloc(chunk * sizeof(std::to_chars_result) + 1));
  auto* const missing = static_cast<bool*>(PyMem_RawMalloc(chunk + 1));
  auto* const bytes = static_cast<char*>(PyMem_RawMalloc(chunk * kn::max_number_bytes + 1));
  if (texts == nullptr || numbers == nullptr || ends == nullptr || missing == nullptr ||
      bytes == nullptr) {
    if (texts != nullptr) {
      PyErr_NoMemory();
    }
    Py_CLEAR(texts);
  }
  for (Py_ssize_t first = 0; texts != nullptr && first < count; first += chunk_items) {
    const Py_ssize_t n = count - first < chunk_items ? count - first : chunk_items;
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* const x = item[first + i];
      missing[i] = is_missing(x);
      if (!missing[i] && !number_of("format_many", x, w, numbers[i])) {
        note_item(first + i);
        Py_CLEAR(texts);
        break;
      }
    }
    if (texts == nullptr) {
      break;
    }
    // Without the GIL, only the library's code on the numbers taken.
    PyThreadState* const unlocked = PyEval_SaveThread();
    for (Py_ssize_t i = 0; i < n; ++i) {
      char* const out = bytes + static_cast<std::size_t>(i) * kn::max_number_bytes;
      ends[i] =
          missing[i] ? std::to_chars_result{out, std::errc{}} : write_number(out, numbers[i], w);
    }
    PyEval_RestoreThread(unlocked);
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* text = Py_None;
      if (missing[i]) {
        Py_INCREF(text);
      } else {
        text = str_of("format_many", item[first + i], numbers[i],
                      bytes + static_cast<std::size_t>(i) * kn::max_number_bytes, ends[i]);
        if (text == nullptr) {
          note_item(first + i);
          Py_CLEAR(texts);
          break;
        }
      }
      PyList_SET_ITEM(texts, first + i, text);
    }
  }
  PyMem_RawFree(numbers);
  PyMem_RawFree(ends);
  PyMem_RawFree(missing);
  PyMem_RawFree(bytes);
  Py_DECREF(items);
  return texts;
}

// ---------------------------------------------------------------------------
// The module.

constexpr char parse_doc[] =
    "parse($module, text, /)\n--\n\n"
    "The number `text` is, read strictly: an int for a whole number, a\n"
    "decimal.Decimal with the digits as read for a decimal, a\n"
    "fractions.Fraction for a fraction or mixed number.\n\n"
    "Reads every form Koreans write (만 이천삼백십, 12억 3456만, 스물다섯,\n"
    "세 개, 첫째, 마이너스 오, 삼 점 일사, 이와 삼분의 일, 1,234), blanks\n"
    "around it; a counter or ordinal is read and left out of the value\n"
    "(read() gives them). Raises NumeralError where `text` is no number,\n"
    "TypeError where it is no str.\n\n"
    "    >>> parse('만이천삼백십')\n"
    "    12310\n"
    "    >>> parse('삼 점 일사')\n"
    "    Decimal('3.14')\n";

constexpr char read_doc[] =
    "read($module, text, /)\n--\n\n"
    "The number `text` is, as parse() reads it, with its counter and\n"
    "ordinal and where it stands: a Reading.\n\n"
    "    >>> read('스무 살')\n"
    "    Reading(value=20, counter='살', counter_system='native', ordinal=None, start=0, end=4)\n";

constexpr char parse_prefix_doc[] =
    "parse_prefix($module, text, start=0)\n--\n\n"
    "The longest number at index `start` of `text`, as a Reading whose\n"
    "`end` is where it ends: a word after it that is no counter is no part\n"
    "of it (세 개를 gives 세 개). Raises NumeralError where no number starts\n"
    "there (a blank starts none), with its position in `text`.\n\n"
    "    >>> parse_prefix('그는 세 개를 샀다', 3).end\n"
    "    6\n";

constexpr char evaluate_doc[] =
    "evaluate($module, text, /)\n--\n\n"
    "The value of any text as the lenient evaluator reads it, exactly:\n"
    "characters that are no part of a numeral are skipped, a NUL ends the\n"
    "text, and only its first 200 characters are examined.\n\n"
    "    >>> evaluate('약 삼천 명')\n"
    "    3000\n";

constexpr char evaluate_float_doc[] =
    "evaluate_float($module, text, /)\n--\n\n"
    "The lenient evaluator's value as a float, rounded at each step as the\n"
    "library's evaluate_numeral rounds it, bit for bit.\n";

constexpr char parse_many_doc[] =
    "parse_many($module, texts, errors='raise')\n--\n\n"
    "parse() of each str of an iterable (a list, a pandas Series' values),\n"
    "as a list, converted without the GIL so that threads run at once.\n"
    "None and float NaN, a data frame's missing values, give None.\n\n"
    "`errors` as pandas' to_numeric takes it: 'raise' raises NumeralError\n"
    "(its .index the item's) or TypeError for an item that is no str;\n"
    "'coerce' gives None for them; 'ignore' gives the items as they were,\n"
    "all of them, where any is no number.\n";

constexpr char format_doc[] =
    "format($module, value, style='hangul', counter=None, *, counter_system=None, ordinal=None)\n"
    "--\n\n"
    "The numeral for `value` as Korean speaks it: an int, a decimal.Decimal\n"
    "(each digit after the point as given), a fractions.Fraction (7/3 as a\n"
    "mixed number), a str of digits ('12310', '-5', '3.14', '2 1/3') or a\n"
    "Reading (with its counter and ordinal), every part below 10^24.\n\n"
    "`style` is 'hangul' (만이천삼백십), 'spaced' (만 이천삼백십), 'mixed'\n"
    "(1만 2310), 'financial' (일만이천삼백일십), 'native' (스물다섯, 백스물셋),\n"
    "'ordinal' (첫째, 열두째) or 'digits' (3개, 제3장). A `counter` is written\n"
    "in its system and form (세 개, 스무 살, 이십 세, 첫 번째); `counter_system`\n"
    "('sino' or 'native') picks the sense of a word that has two (삼 분, 세\n"
    "분), and `ordinal` 'je' writes the prefix 제 (제삼 장), 'jjae' the\n"
    "suffix 째. Raises ValueError for a value out of range or a counter the\n"
    "library does not know.\n\n"
    "    >>> format(3, counter='개')\n"
    "    '세 개'\n"
    "    >>> format(12310, 'spaced')\n"
    "    '만 이천삼백십'\n";

constexpr char format_many_doc[] =
    "format_many($module, values, style='hangul', counter=None, *, counter_system=None, "
    "ordinal=None)\n--\n\n"
    "format() of each value of an iterable, as a list, written without the\n"
    "GIL. None and float NaN give None.\n";

constexpr char find_doc[] =
    "find($module, text, /)\n--\n\n"
    "The numbers in the running text `text`, in order, as an iterator of\n"
    "FoundNumber: each with its value, its kind ('cardinal', 'ordinal',\n"
    "'decimal', 'fraction', 'date', 'time', 'digit_string', 'money',\n"
    "'measure' or 'quantity'), where it stands as a slice of `text`, its\n"
    "counter and written unit, and whether it is spoken (in Hangul words)\n"
    "or written with digits. A particle after a number (세 개를) is no part\n"
    "of it; a numeral's syllable inside a word (사과, 천사) and a single\n"
    "syllable that is also a word (이, 일, 만, 세) without a counter of its\n"
    "system after it are no numbers.\n\n"
    "The value is what parse() gives: an int, a decimal.Decimal or a\n"
    "fractions.Fraction; for a time such as 14:05 the hour; for a digit\n"
    "string (010-1234-5678, 공일공 일이삼사 오육칠팔) a str of its digits,\n"
    "its leading zeros kept ('01012345678').\n\n"
    "    >>> [(n.text, n.value, n.kind) for n in find('사과 세 개와 2024년')]\n"
    "    [('세 개', 3, 'quantity'), ('2024년', 2024, 'date')]\n";

constexpr char to_written_doc[] =
    "to_written($module, text, /)\n--\n\n"
    "`text` with every spoken number written with digits, as Korean news\n"
    "and forms write them, and every other character as it was.\n\n"
    "    >>> to_written('사과 세 개와 배 열두 개를 샀다')\n"
    "    '사과 3개와 배 12개를 샀다'\n";

constexpr char to_spoken_doc[] =
    "to_spoken($module, text, /)\n--\n\n"
    "`text` with every number written with digits spelled out as spoken,\n"
    "native or Sino by its counter, and every other character as it was.\n\n"
    "    >>> to_spoken('3개와 6월')\n"
    "    '세 개와 유월'\n";

constexpr char to_written_many_doc[] =
    "to_written_many($module, texts, /)\n--\n\n"
    "to_written() of each str of an iterable, as a list, converted without\n"
    "the GIL so that threads run at once. None and float NaN, a data\n"
    "frame's missing values, give None; any other item that is no str\n"
    "raises TypeError.\n";

constexpr char to_spoken_many_doc[] =
    "to_spoken_many($module, texts, /)\n--\n\n"
    "to_spoken() of each str of an iterable, as a list, as to_written_many()\n"
    "converts.\n";

PyMethodDef methods[] = {
    {"parse", parse, METH_O, parse_doc},
    {"read", read, METH_O, read_doc},
    {"parse_prefix", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(parse_prefix)),
     METH_FASTCALL | METH_KEYWORDS, parse_prefix_doc},
    {"evaluate", evaluate, METH_O, evaluate_doc},
    {"evaluate_float", evaluate_float, METH_O, evaluate_float_doc},
    {"parse_many", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(parse_many)),
     METH_FASTCALL | METH_KEYWORDS, parse_many_doc},
    {"format", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(format)),
     METH_FASTCALL | METH_KEYWORDS, format_doc},
    {"format_many", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(format_many)),
     METH_FASTCALL | METH_KEYWORDS, format_many_doc},
    {"find", find, METH_O, find_doc},
    {"to_written", to_written, METH_O, to_written_doc},
    {"to_spoken", to_spoken, METH_O, to_spoken_doc},
    {"to_written_many", to_written_many, METH_O, to_written_many_doc},
    {"to_spoken_many", to_spoken_many, METH_O, to_spoken_many_doc},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module_def = {
    PyModuleDef_HEAD_INIT,
    "korean_numeral._core",
    "The library's conversions; korean_numeral is their public face.",
    -1,
    methods,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

PyObject* attribute_of(const char* module_name, const char* name) {
  PyObject* const module = PyImport_ImportModule(module_name);
  if (module == nullptr) {
    return nullptr;
  }
  PyObject* const attribute = PyObject_GetAttrString(module, name);
  Py_DECREF(module);
  return attribute;
}

bool take_types() {
  numeral_error_type = attribute_of("korean_numeral._types", "NumeralError");
  reading_type = attribute_of("korean_numeral._types", "Reading");
  found_number_type = attribute_of("korean_numeral._types", "FoundNumber");
  finder_type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&finder_spec));
  decimal_type = attribute_of("decimal", "Decimal");
  fraction_type = attribute_of("fractions", "Fraction");
  native_name = PyUnicode_InternFromString("native");
  sino_name = PyUnicode_InternFromString("sino");
  jjae_name = PyUnicode_InternFromString("jjae");
  je_name = PyUnicode_InternFromString("je");
  int_zero = PyLong_FromLong(0);
  int_one = PyLong_FromLong(1);
  for (std::size_t kind = 0; kind < kind_names.size(); ++kind) {
    kind_strs[kind] = PyUnicode_InternFromString(kind_names[kind]);
    if (kind_strs[kind] == nullptr) {
      return false;
    }
  }
  if (numeral_error_type == nullptr || reading_type == nullptr || found_number_type == nullptr ||
      finder_type == nullptr || decimal_type == nullptr || fraction_type == nullptr ||
      native_name == nullptr || sino_name == nullptr || jjae_name == nullptr ||
      je_name == nullptr || int_zero == nullptr || int_one == nullptr) {
    return false;
  }
  const std::size_t count = kn::counter_count();
  counter_words = static_cast<PyObject**>(PyMem_Calloc(count + 1, sizeof(PyObject*)));
  if (counter_words == nullptr) {
    PyErr_NoMemory();
    return false;
  }
  for (std::size_t id = 1; id <= count; ++id) {
    const std::string_view word = kn::counter_word(static_cast<kn::counter_id>(id));
    counter_words[id] =
        PyUnicode_DecodeUTF8(word.data(), static_cast<Py_ssize_t>(word.size()), nullptr);
    if (counter_words[id] == nullptr) {
      return false;
    }
    PyUnicode_InternInPlace(&counter_words[id]);
  }
  return true;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the name Python imports
PyMODINIT_FUNC PyInit__core() {
  PyObject* const module = PyModule_Create(&module_def);
  if (module == nullptr) {
    return nullptr;
  }
  if (!take_types() ||
      PyModule_AddStringConstant(module, "__version__", KOREAN_NUMERAL_VERSION) < 0) {
    Py_DECREF(module);
    return nullptr;
  }
  return module;
}
