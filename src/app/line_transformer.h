// Converts the items of a stream of records (lines, or NUL-terminated with
// -z), field by field, in memory that stays bounded whatever the input. A
// line may end in CR LF: the CR is no part of its last item, and the line
// ends in CR LF again. A byte order mark that opens the stream passes
// unchanged before the first record.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "byte_source.h"
#include "korean_numeral.h"
#include "output_buffer.h"
#include "settings.h"

namespace korean_numeral::app {

class line_transformer {
 public:
  // The first `header_lines` records pass unchanged.
  line_transformer(const settings& s, std::size_t header_lines, output_buffer& output,
                   const byte_sink& diagnostics) noexcept;

  // Transforms the input [first, last); `ended` says that none follows.
  // Returns where it stopped: the bytes from there to `last` begin an item,
  // a delimiter, a CR LF or the byte order mark, not yet complete, and are
  // to be given again, unchanged and followed by the input that comes next
  // (they are not searched again for the item's end); there are never more
  // than item_limit(s) + 3 of them. When an invalid item aborts the run, it
  // returns where that item begins.
  const char* transform(const char* first, const char* last, bool ended) noexcept;

  // Transforms `text` as one whole record and ends it with the terminator.
  // A CR or a byte order mark in it is the item's, as any other character.
  void transform_record(std::string_view text) noexcept;

  // Whether an invalid item has stopped the run (--invalid=abort).
  [[nodiscard]] bool aborted() const noexcept { return aborted_; }
  // 2 if an invalid item counts against the run (abort, fail), else 0.
  [[nodiscard]] int status() const noexcept { return failed_ ? 2 : 0; }

 private:
  enum class phase : std::uint8_t {
    stream_start,    // before the first byte, where a byte order mark may be
    record_start,    // before a record's first byte
    rest_of_record,  // a header, or after the last field to convert: passes
    blanks,          // a run of blanks between fields: passes
    item,            // an item to convert: held until it ends
    field,           // a field not to convert, or an invalid item: passes
    skipped_item,    // the rest of a long item whose value is known: dropped
  };

  struct boundary {
    const char* end;  // where the item or field ends, or `last`
    bool found;       // false: it goes on past `last` (or may, at `end`)
  };

  [[nodiscard]] boundary find_boundary(const char* p, const char* last) const noexcept;
  // Where the item [first, end) ends when `end` ends the line: before a CR
  // there, which belongs to the line end.
  [[nodiscard]] const char* before_cr(const char* first, const char* end) const noexcept;
  const char* after_field(const char* p) noexcept;
  void begin_record() noexcept;
  void begin_field() noexcept;
  // Converts or passes the complete item [first, last). False on abort.
  bool finish_item(const char* first, const char* last) noexcept;
  // The line [first, line_end] of --text, its item [first, item_end)
  // shorter than limit_, rewritten and ended as finish_item would.
  void put_rewritten_line(const char* first, const char* item_end, const char* line_end) noexcept;
  // The whole lines of --text at the start of [first, last), each ended
  // by LF, rewritten in runs of at most limit_ bytes; where they end
  // (first where no LF is within limit_ bytes). No LF is in [first, from).
  const char* put_rewritten_lines(const char* first, const char* from, const char* last) noexcept;
  // Deals with an item known to be longer than limit_, of which
  // [first, first + limit_] is at hand. False on abort.
  bool begin_long_item(const char* first) noexcept;
  void invalid_item() noexcept;

  const settings& settings_;
  output_buffer& output_;
  const byte_sink& diagnostics_;
  std::size_t header_lines_;
  std::size_t limit_;  // the longest item converted: item_limit(settings_)
  // The rewriting of --text's direction.
  std::to_chars_result (*rewrite_)(const char*, const char*, char*, char*) noexcept;
  char terminator_;  // what ends a record here
  std::uint64_t records_ = 0;
  std::size_t field_ = 0;       // the current field's number
  std::size_t next_range_ = 0;  // the first field range not wholly behind
  std::size_t searched_ = 0;    // the held-back item's bytes, searched for its end
  phase phase_ = phase::stream_start;
  bool aborted_ = false;
  bool failed_ = false;
};

}  // namespace korean_numeral::app
