// korean_numeral._core: the library's conversions on Python's own values,
// over the plain C API. A call reads the str's storage as it is (ASCII
// with no copy), and the batch calls convert without the GIL.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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

// By numeral_errc: the names NumeralError.reason gives.
constexpr std::array<const char*, 24> reason_names = {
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
    "not_whole",
};
static_assert(static_cast<std::size_t>(kn::numeral_errc::not_whole) + 1 == reason_names.size(),
              "a name for each error");

// ---------------------------------------------------------------------------
// Texts in UTF-8.

// Bytes that grow as needed, with room on the stack for short texts. Grown
// only with the GIL held (a failure sets MemoryError).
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

  // Room for `more` bytes past the end.
  bool reserve_more(std::size_t more) {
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
      PyErr_NoMemory();
      return false;
    }
    if (data_ == inline_) {
      std::memcpy(data, inline_, size_);
    }
    data_ = data;
    capacity_ = capacity;
    return true;
  }

  [[nodiscard]] char* data() noexcept { return data_; }
  [[nodiscard]] std::size_t size() const noexcept { return size_; }
  [[nodiscard]] char* end() noexcept { return data_ + size_; }
  void set_end(char* end) noexcept { size_ = static_cast<std::size_t>(end - data_); }
  void clear() noexcept { size_ = 0; }

 private:
  char inline_[512];
  char* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = sizeof inline_;
};

// Writes the code points [first, last) of a str's storage in UTF-8, a lone
// surrogate as U+FFFD: a character no number has either, so that each
// code point is one character of the UTF-8 text, and the library's
// positions are the str's indexes.
template <typename Unit>
char* encode_utf8(const Unit* first, const Unit* last, char* out) noexcept {
  for (; first != last; ++first) {
    std::uint32_t c = *first;
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      if (c >= 0xD800 && c <= 0xDFFF) {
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

// Appends the code points [from, to) of the str `text` to `out` in UTF-8.
bool append_utf8(PyObject* text, Py_ssize_t from, Py_ssize_t to, byte_buffer& out) {
  const auto count = static_cast<std::size_t>(to - from);
  const void* const data = PyUnicode_DATA(text);
  switch (PyUnicode_KIND(text)) {
    case PyUnicode_1BYTE_KIND: {
      if (!out.reserve_more(2 * count)) {
        return false;
      }
      const auto* units = static_cast<const Py_UCS1*>(data);
      if (PyUnicode_IS_ASCII(text)) {
        std::memcpy(out.end(), units + from, count);
        out.set_end(out.end() + count);
      } else {
        out.set_end(encode_utf8(units + from, units + to, out.end()));
      }
      return true;
    }
    case PyUnicode_2BYTE_KIND: {
      if (!out.reserve_more(3 * count)) {
        return false;
      }
      const auto* units = static_cast<const Py_UCS2*>(data);
      out.set_end(encode_utf8(units + from, units + to, out.end()));
      return true;
    }
    default: {
      if (!out.reserve_more(4 * count)) {
        return false;
      }
      const auto* units = static_cast<const Py_UCS4*>(data);
      out.set_end(encode_utf8(units + from, units + to, out.end()));
      return true;
    }
  }
}

// The characters of well-formed UTF-8 [first, last): its bytes that are not
// continuation bytes.
Py_ssize_t characters_in(const char* first, const char* last) noexcept {
  Py_ssize_t count = 0;
  for (; first != last; ++first) {
    count += (static_cast<unsigned char>(*first) & 0xC0) != 0x80;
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
            Py_ssize_t to = PY_SSIZE_T_MAX) {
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
    if (!append_utf8(text, from, to, buffer_)) {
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
  PyObject* const text =
      PyUnicode_FromStringAndSize(digits, static_cast<Py_ssize_t>(out - digits));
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
  PyObject* const position =
      PyLong_FromSsize_t(offset + static_cast<Py_ssize_t>(r.position) - 1);
  PyObject* const reason = PyUnicode_FromString(reason_names[static_cast<std::size_t>(r.error)]);
  const std::string_view described = kn::describe(r.error);
  PyObject* const description =
      PyUnicode_DecodeUTF8(described.data(), static_cast<Py_ssize_t>(described.size()), nullptr);
  if (position != nullptr && reason != nullptr && description != nullptr) {
    PyObject* const args[] = {text, position, reason, description, Py_None,
                              index != nullptr ? index : Py_None};
    PyObject* const error = PyObject_Vectorcall(numeral_error_type, args, 6, nullptr);
    if (error != nullptr) {
      PyErr_SetObject(numeral_error_type, error);
      Py_DECREF(error);
    }
  }
  Py_XDECREF(position);
  Py_XDECREF(reason);
  Py_XDECREF(description);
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
      PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", function,
                   name);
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

PyObject* parse(PyObject*, PyObject* text) {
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

PyObject* read(PyObject*, PyObject* text) {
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

PyObject* parse_prefix(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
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
    if (start == -1 && PyErr_Occurred()) {
      return nullptr;
    }
  }
  const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
  if (start < 0 || start > length) {
    PyErr_Format(PyExc_IndexError, "parse_prefix() start %zd is outside the text (0 to %zd)",
                 start, length);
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

PyObject* evaluate(PyObject*, PyObject* text) {
  utf8_text utf8;
  // The walk examines no character past its limit.
  if (!utf8.read("evaluate", text, 0, kn::max_numeral_chars)) {
    return nullptr;
  }
  return int_of(kn::evaluate_numeral_exact_utf8(utf8.view()), false);
}

PyObject* evaluate_float(PyObject*, PyObject* text) {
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

// The items of a batch: any iterable but a str or bytes, which would be
// taken one character or byte at a time.
PyObject* items_of(const char* function, PyObject* iterable) {
  if (PyUnicode_Check(iterable) || PyBytes_Check(iterable) || PyByteArray_Check(iterable)) {
    PyErr_Format(PyExc_TypeError, "%s() takes an iterable of items, not a single %.100s",
                 function, Py_TYPE(iterable)->tp_name);
    return nullptr;
  }
  return PySequence_Fast(iterable, "an iterable of items");
}

// How many items a batch converts at a time without the GIL: enough that
// handing the GIL between threads costs little beside the work, few enough
// that the texts and results stay in the caches.
constexpr Py_ssize_t chunk_items = 8192;

// Where a chunk's item is in the chunk's bytes, or that it is none.
struct item_span {
  std::size_t offset;
  std::size_t length;
  enum : std::uint8_t { text, missing, other } what;
};

PyObject* parse_many(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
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
  PyObject** const item = PySequence_Fast_ITEMS(items);
  PyObject* values = PyList_New(count);
  const std::size_t chunk = static_cast<std::size_t>(count < chunk_items ? count : chunk_items);
  auto* const spans = static_cast<item_span*>(PyMem_RawMalloc(chunk * sizeof(item_span) + 1));
  auto* const results =
      static_cast<kn::number_result*>(PyMem_RawMalloc(chunk * sizeof(kn::number_result) + 1));
  byte_buffer bytes;
  bool refused = false;  // an item that is no number, with errors='ignore'
  if (values == nullptr || spans == nullptr || results == nullptr) {
    if (values != nullptr) {
      PyErr_NoMemory();
    }
    Py_CLEAR(values);
  }
  for (Py_ssize_t first = 0; values != nullptr && !refused && first < count;
       first += chunk_items) {
    const Py_ssize_t n = count - first < chunk_items ? count - first : chunk_items;
    // The texts, copied in UTF-8 while the GIL is held.
    bytes.clear();
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* const x = item[first + i];
      item_span& span = spans[i];
      span.offset = bytes.size();
      span.length = 0;
      if (PyUnicode_Check(x)) {
        span.what = item_span::text;
        if (!append_utf8(x, 0, PyUnicode_GET_LENGTH(x), bytes)) {
          Py_CLEAR(values);
          break;
        }
        span.length = bytes.size() - span.offset;
      } else if (is_missing(x)) {
        span.what = item_span::missing;
      } else {
        span.what = item_span::other;
        if (mode == errors_mode::raise) {
          PyErr_Format(PyExc_TypeError, "parse_many() takes str items, not %.100s (item %zd)",
                       Py_TYPE(x)->tp_name, first + i);
          Py_CLEAR(values);
          break;
        }
      }
    }
    if (values == nullptr) {
      break;
    }
    const char* const base = bytes.data();
    Py_BEGIN_ALLOW_THREADS
    for (Py_ssize_t i = 0; i < n; ++i) {
      if (spans[i].what == item_span::text) {
        results[i] = kn::parse_number_utf8(std::string_view(base + spans[i].offset, spans[i].length));
      }
    }
    Py_END_ALLOW_THREADS
    for (Py_ssize_t i = 0; i < n; ++i) {
      PyObject* value = Py_None;
      if (spans[i].what == item_span::text) {
        if (results[i]) {
          value = value_of(results[i].value);
          if (value == nullptr) {
            Py_CLEAR(values);
            break;
          }
        } else if (mode == errors_mode::raise) {
          PyObject* const index = PyLong_FromSsize_t(first + i);
          if (index != nullptr) {
            raise_numeral_error(item[first + i], results[i], 0, index);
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
      } else if (spans[i].what == item_span::other && mode == errors_mode::ignore) {
        refused = true;
        break;
      } else {
        Py_INCREF(value);
      }
      PyList_SET_ITEM(values, first + i, value);
    }
  }
  PyMem_RawFree(spans);
  PyMem_RawFree(results);
  if (refused) {
    // As pandas' to_numeric: the input as it was.
    Py_SETREF(values, PySequence_List(items));
  }
  Py_DECREF(items);
  return values;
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

PyMethodDef methods[] = {
    {"parse", parse, METH_O, parse_doc},
    {"read", read, METH_O, read_doc},
    {"parse_prefix", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(parse_prefix)),
     METH_FASTCALL | METH_KEYWORDS, parse_prefix_doc},
    {"evaluate", evaluate, METH_O, evaluate_doc},
    {"evaluate_float", evaluate_float, METH_O, evaluate_float_doc},
    {"parse_many", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(parse_many)),
     METH_FASTCALL | METH_KEYWORDS, parse_many_doc},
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
  decimal_type = attribute_of("decimal", "Decimal");
  fraction_type = attribute_of("fractions", "Fraction");
  native_name = PyUnicode_InternFromString("native");
  sino_name = PyUnicode_InternFromString("sino");
  jjae_name = PyUnicode_InternFromString("jjae");
  je_name = PyUnicode_InternFromString("je");
  if (numeral_error_type == nullptr || reading_type == nullptr || decimal_type == nullptr ||
      fraction_type == nullptr || native_name == nullptr || sino_name == nullptr ||
      jjae_name == nullptr || je_name == nullptr) {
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

PyMODINIT_FUNC PyInit__core() {
  PyObject* const module = PyModule_Create(&module_def);
  if (module == nullptr) {
    return nullptr;
  }
  if (!take_types() || PyModule_AddStringConstant(module, "__version__", KOREAN_NUMERAL_VERSION) < 0) {
    Py_DECREF(module);
    return nullptr;
  }
  return module;
}
