#include "line_transformer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "item_conversion.h"

namespace korean_numeral::app {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::size_t distance(const char* first, const char* last) {
  return static_cast<std::size_t>(last - first);
}

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

line_transformer::line_transformer(const settings& s, std::size_t header_lines,
                                   output_buffer& output, const byte_sink& diagnostics) noexcept
    : settings_(s),
      output_(output),
      diagnostics_(diagnostics),
      header_lines_(header_lines),
      limit_(item_limit(s)),
      rewrite_(s.mode == direction::to_numeral ? to_spoken : to_written),
      terminator_(s.terminator) {}

line_transformer::boundary line_transformer::find_boundary(const char* p,
                                                           const char* last) const noexcept {
  const char terminator = terminator_;
  if (settings_.field_count == 0) {
    const void* end = std::memchr(p, terminator, distance(p, last));
    return end != nullptr ? boundary{static_cast<const char*>(end), true} : boundary{last, false};
  }
  if (settings_.delimiter_size == 0) {
    for (; p < last; ++p) {
      if (*p == terminator || is_blank(*p)) {
        return {p, true};
      }
    }
    return {last, false};
  }
  const char* const delimiter = settings_.delimiter;
  const std::size_t size = settings_.delimiter_size;
  for (; p < last; ++p) {
    if (*p == terminator) {
      return {p, true};
    }
    if (*p == delimiter[0]) {
      if (distance(p, last) >= size) {
        if (std::memcmp(p, delimiter, size) == 0) {
          return {p, true};
        }
      } else if (std::memcmp(p, delimiter, distance(p, last)) == 0) {
        return {p, false};  // perhaps a delimiter, cut off by `last`
      }
    }
  }
  return {last, false};
}

const char* line_transformer::before_cr(const char* first, const char* end) const noexcept {
  return terminator_ == '\n' && end > first && end[-1] == '\r' ? end - 1 : end;
}

void line_transformer::begin_record() noexcept {
  ++records_;
  field_ = 0;
  next_range_ = 0;
  if (records_ <= header_lines_) {
    phase_ = phase::rest_of_record;
  } else if (settings_.field_count == 0) {
    phase_ = phase::item;
  } else if (settings_.delimiter_size == 0) {
    phase_ = phase::blanks;
  } else {
    begin_field();
  }
}

void line_transformer::begin_field() noexcept {
  ++field_;
  const field_range* const ranges = settings_.fields;
  while (next_range_ < settings_.field_count && ranges[next_range_].last < field_) {
    ++next_range_;
  }
  if (next_range_ == settings_.field_count) {
    phase_ = phase::rest_of_record;
  } else {
    phase_ = ranges[next_range_].first <= field_ ? phase::item : phase::field;
  }
}

const char* line_transformer::after_field(const char* p) noexcept {
  if (*p == terminator_) {
    output_.append(*p);
    phase_ = phase::record_start;
    return p + 1;
  }
  if (settings_.delimiter_size == 0) {
    phase_ = phase::blanks;
    return p;
  }
  output_.append(settings_.delimiter, settings_.delimiter_size);
  begin_field();
  return p + settings_.delimiter_size;
}

void line_transformer::invalid_item() noexcept {
  failed_ = failed_ || settings_.invalid == invalid_mode::abort ||
            settings_.invalid == invalid_mode::fail;
  aborted_ = settings_.invalid == invalid_mode::abort;
}

bool line_transformer::finish_item(const char* first, const char* last) noexcept {
  const std::size_t size = distance(first, last);
  const bool too_long = size > limit_;
  if (!too_long || settings_.mode == direction::lenient) {
    char* const out = output_.reserve(converted_bytes(settings_, size));
    if (out == nullptr) {
      return true;  // the output has failed; the caller stops
    }
    const conversion c =
        convert_item(settings_, std::string_view(first, too_long ? limit_ : size), out);
    if (c.converted()) {
      output_.commit(c.size);
      return true;
    }
    if (settings_.invalid != invalid_mode::ignore) {
      // The output before the item first, so that a terminal shows both in
      // order.
      output_.flush();
      report_invalid(settings_, std::string_view(first, size), c, diagnostics_);
    }
  } else if (settings_.invalid != invalid_mode::ignore) {
    output_.flush();
    report_too_long(settings_, std::string_view(first, limit_), diagnostics_);
  }
  invalid_item();
  if (aborted_) {
    return false;
  }
  output_.append(first, size);
  return true;
}

void line_transformer::put_rewritten_line(const char* first, const char* item_end,
                                          const char* line_end) noexcept {
  // What finish_item and the appends after it give for a line of --text
  // shorter than limit_, whose rewriting never fails: the rewriting, then
  // the CR and the terminator, in one reserve. Its room, at most 12 bytes
  // a byte and 64 more (max_rewritten_bytes) and the two, is less than
  // the rewriting of limit_ bytes, which the output always holds.
  const std::size_t room = converted_bytes(settings_, distance(first, item_end));
  char* const out = output_.reserve(room + 2);
  if (out == nullptr) {
    return;  // the output has failed; the caller stops
  }
  char* end = rewrite_(first, item_end, out, out + room).ptr;
  if (item_end != line_end) {
    *end++ = '\r';
  }
  *end++ = *line_end;
  output_.commit(distance(out, end));
}

const char* line_transformer::put_rewritten_lines(const char* first, const char* from,
                                                  const char* last) noexcept {
  // A line break begins the rewriting's text anew (to_written and
  // to_spoken read each line of a text as if it stood alone), so a run of
  // whole lines, their CRs in it, is rewritten as each of them would be
  // by put_rewritten_line, without a search and a call per line. A run of
  // at most limit_ bytes holds no line too long to rewrite, and its
  // rewriting fits the output as a line's does.
  const char* p = first;
  while (p < last) {
    // The last LF before p + limit_, looked for from `from` (the bytes
    // before it were searched when they came), so that a line arriving in
    // many small reads costs what its bytes cost.
    const char* const window_end = p + std::min(distance(p, last), limit_);
    const void* found = from < window_end ? memrchr(from, '\n', distance(from, window_end)) : nullptr;
    if (found == nullptr) {
      break;
    }
    const char* const end = static_cast<const char*>(found) + 1;
    const std::size_t room = converted_bytes(settings_, distance(p, end));
    char* const out = output_.reserve(room);
    if (out == nullptr) {
      break;  // the output has failed; the caller stops
    }
    output_.commit(distance(out, rewrite_(p, end, out, out + room).ptr));
    p = end;
    from = p;
  }
  return p;
}

bool line_transformer::begin_long_item(const char* first) noexcept {
  if (settings_.mode == direction::lenient) {
    // The walk examines fewer characters than these bytes hold.
    finish_item(first, first + limit_);
    phase_ = phase::skipped_item;
    return true;
  }
  if (settings_.invalid != invalid_mode::ignore) {
    output_.flush();
    report_too_long(settings_, std::string_view(first, limit_), diagnostics_);
  }
  invalid_item();
  if (aborted_) {
    return false;
  }
  output_.append(first, limit_);
  phase_ = phase::field;
  return true;
}

const char* line_transformer::transform(const char* first, const char* last, bool ended) noexcept {
  const char* p = first;
  const char terminator = terminator_;
  while (!aborted_) {
    switch (phase_) {
      case phase::stream_start: {
        const std::string_view start(p, std::min(distance(p, last), byte_order_mark.size()));
        // By bytes, not string_view::starts_with, whose bounds check could
        // throw: the program links no C++ runtime, and unoptimized code
        // keeps the call.
        if (start.size() < byte_order_mark.size() && !ended &&
            std::memcmp(byte_order_mark.data(), start.data(), start.size()) == 0) {
          return p;
        }
        if (start == byte_order_mark) {
          output_.append(p, start.size());
          p += start.size();
        }
        phase_ = phase::record_start;
        break;
      }
      case phase::record_start:
        if (p == last) {
          return p;
        }
        begin_record();
        break;
      case phase::rest_of_record: {
        const void* end = std::memchr(p, terminator, distance(p, last));
        if (end == nullptr) {
          output_.append(p, distance(p, last));
          return last;
        }
        const char* const next = static_cast<const char*>(end) + 1;
        output_.append(p, distance(p, next));
        p = next;
        phase_ = phase::record_start;
        break;
      }
      case phase::blanks: {
        const char* q = p;
        while (q < last && is_blank(*q)) {
          ++q;
        }
        output_.append(p, distance(p, q));
        p = q;
        if (p == last) {
          return p;
        }
        if (*p == terminator) {
          output_.append(*p++);
          phase_ = phase::record_start;
        } else if (terminator == '\n' && *p == '\r' && p + 1 == last && !ended) {
          return p;  // perhaps the line's CR LF
        } else if (terminator == '\n' && *p == '\r' && p + 1 < last && p[1] == '\n') {
          // The line ends in CR LF: the CR is no field.
          output_.append(p, 2);
          p += 2;
          phase_ = phase::record_start;
        } else {
          begin_field();
        }
        break;
      }
      case phase::item: {
        // Where the item's end is to be looked for: the bytes of an item
        // held back have been searched already, and are not again, so that
        // an item arriving in many small reads costs what its bytes cost.
        const char* from = p + searched_;
        searched_ = 0;
        if (settings_.field_count == 0) {
          // Whole lines of --text, many at once, where digits are written:
          // spelling out chooses its walk line by line, by the bytes each
          // holds. The lines past the header need no count: records_
          // counts only to pass the header.
          if (settings_.text && settings_.mode != direction::to_numeral && terminator == '\n') {
            const char* const rest = put_rewritten_lines(p, from, last);
            if (rest != p) {
              p = rest;
              from = p;
              if (p == last) {
                phase_ = phase::record_start;
                return p;
              }
            }
          }
          // Whole lines, the common case: one after another while each is
          // complete, without going round the phases.
          const void* end = nullptr;
          while ((end = std::memchr(from, terminator, distance(from, last))) != nullptr) {
            const char* const line_end = static_cast<const char*>(end);
            const char* const item_end = before_cr(p, line_end);
            if (settings_.text && distance(p, item_end) < limit_) {
              put_rewritten_line(p, item_end, line_end);
            } else {
              if (!finish_item(p, item_end)) {
                return p;
              }
              if (item_end != line_end) {
                output_.append('\r');
              }
              output_.append(terminator);
            }
            p = line_end + 1;
            if (p == last) {
              phase_ = phase::record_start;
              return p;
            }
            ++records_;
            from = p;
          }
          from = last;
        }
        const boundary b = find_boundary(from, last);
        if (!b.found && !ended) {
          // Up to b.end: the bytes after it may begin a delimiter. A CR
          // at the end may begin the line's CR LF, and is not the item's.
          if (distance(p, b.end == last ? before_cr(p, last) : b.end) <= limit_) {
            searched_ = distance(p, b.end);
            return p;
          }
          if (!begin_long_item(p)) {
            return p;
          }
          p += limit_;
          break;
        }
        const char* const end = b.found ? b.end : last;
        const char* const item_end = b.found && *end == terminator ? before_cr(p, end) : end;
        if (!finish_item(p, item_end)) {
          return p;
        }
        output_.append(item_end, distance(item_end, end));
        if (!b.found) {
          return last;
        }
        p = after_field(b.end);
        break;
      }
      case phase::field:
      case phase::skipped_item: {
        const boundary b = find_boundary(p, last);
        const char* const end = b.found || !ended ? b.end : last;
        if (phase_ == phase::field) {
          output_.append(p, distance(p, end));
        } else if (b.found && *end == terminator) {
          // The CR of the line's CR LF was not the dropped item's.
          const char* const cr = before_cr(p, end);
          output_.append(cr, distance(cr, end));
        } else if (!b.found && !ended) {
          return end == last ? before_cr(p, last) : end;  // a CR there may begin CR LF
        }
        if (!b.found) {
          return end;
        }
        p = after_field(b.end);
        break;
      }
    }
  }
  return p;
}

void line_transformer::transform_record(std::string_view text) noexcept {
  // A record even when empty: an empty argument is an item too. No
  // argument holds a NUL, so a newline in one is part of its item.
  begin_record();
  terminator_ = '\0';
  transform(text.data(), text.data() + text.size(), true);
  terminator_ = settings_.terminator;
  if (!aborted_) {
    output_.append(settings_.terminator);
  }
  phase_ = phase::record_start;
}

}  // namespace korean_numeral::app
