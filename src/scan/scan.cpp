// Finding numbers in running text, and rewriting them both ways.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "korean_numeral.h"
#include "lexicon/counters.h"
#include "lexicon/number_words.h"
#include "lexicon/numeral_chars.h"
#include "lexicon/syllable_set.h"
#include "arith/wide_arith.h"
#include "parse/native_reader.h"
#include "parse/number_reader.h"
#include "parse/read_whole.h"
#include "scan/text_scanner.h"
#include "scan/units.h"
#include "utf8/byte_loads.h"
#include "utf8/hangul_syllable_utf8.h"
#include "utf8/utf8_decoder.h"
#include "utf8/utf8_encoder.h"

namespace korean_numeral {

namespace detail {
namespace {

// The character at p, decoded; the text ends at `last`.
char32_t character_at(const char* p, const char* last) noexcept {
  return p < last ? decode_utf8(p, last).value : 0;
}

// The character before p (the text starts at `first`), or 0.
char32_t character_before(const char* first, const char* p) noexcept {
  if (p == first) {
    return 0;
  }
  const char* q = p - 1;
  while (q > first && (static_cast<unsigned char>(*q) & 0xC0) == 0x80 && p - q < 4) {
    --q;
  }
  return decode_utf8(q, p).value;
}

// counter_word, in line: the scanner asks it of every number with a
// counter.
constexpr std::string_view word_of_counter(counter_id counter) noexcept {
  return counter >= 1 && counter <= counters.size() ? counter_of(counter).word : std::string_view();
}

bool is_digit_character(char32_t c) noexcept {
  return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19);
}

// Whether a and b hold the same bytes: the sizes first, then the bytes in
// line, as the words compared are of a few syllables.
constexpr bool same_bytes(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

bool is_sino_digit(char32_t c) noexcept {
  return c == zero_word || digit_chars.find(c) != std::u32string_view::npos;
}

// Where a word that ends at p may end: at once, or after particles.
// The character at p as character_at gives it, a Hangul syllable by its
// three bytes alone (is_hangul_syllable_utf8 holds exactly for their UTF-8
// forms) and ASCII by its byte.
char32_t character_at_quickly(const char* p, const char* last) noexcept {
  if (p >= last) {
    return 0;
  }
  const auto lead = static_cast<unsigned char>(*p);
  if (lead < 0x80) {
    return lead;
  }
  if (last - p >= 3 && is_hangul_syllable_utf8(three_bytes_at(p))) {
    return code_point_of_three_bytes(three_bytes_at(p));
  }
  return character_at(p, last);
}

// The character at p (before `last`) as decode_utf8 gives it, a Hangul
// syllable or ASCII by its bytes alone; in line at every call, as the
// scanner asks it of every syllable of a number.
[[gnu::always_inline]] inline decoded_char decode_quickly(const char* p,
                                                          const char* last) noexcept {
  const auto lead = static_cast<unsigned char>(*p);
  if (lead < 0x80) {
    return {lead, 1, false};
  }
  if (last - p >= 3 && is_hangul_syllable_utf8(three_bytes_at(p))) {
    return {code_point_of_three_bytes(three_bytes_at(p)), 3, false};
  }
  return decode_utf8(p, last);
}

bool is_word_character_quickly(char32_t c) noexcept {
  return c < 0x80 ? ascii_word_characters[c] : (c >= 0xAC00 && c <= 0xD7A3) || is_word_character(c);
}

bool has_final_consonant(char32_t syllable) noexcept {
  return (syllable - 0xAC00) % 28 != 0;
}

// Whether the copula's head may follow `before`, the character that ends
// the number (number_end) or a particle after it.
bool copula_may_follow(copula_after after, char32_t before, bool number_end) noexcept {
  if (after == copula_after::any || before < 0xAC00 || before > 0xD7A3) {
    return true;  // after digits or a symbol the reading decides, which the text does not give
  }
  const bool numeral = number_end && numeral_ends.has(before);
  switch (after) {
    case copula_after::vowel:
      return !has_final_consonant(before);
    case copula_after::dropped:
      return !has_final_consonant(before) && !numeral;
    case copula_after::not_numeral:
      return !numeral;
    case copula_after::any:
      break;
  }
  return true;
}

// The character that ends at q, where a number's text or what follows it
// does: ASCII by its byte, a Hangul syllable by the three bytes before q
// (read only where the two before q continue a character, which then
// began at q - 3 or before), and 0 for any other.
char32_t character_ending_at(const char* q) noexcept {
  const auto last_byte = static_cast<unsigned char>(q[-1]);
  if (last_byte < 0x80) {
    return last_byte;
  }
  if ((static_cast<unsigned char>(q[-2]) & 0xC0) != 0x80 || !is_hangul_syllable_utf8(three_bytes_at(q - 3))) {
    return 0;
  }
  return code_point_of_three_bytes(three_bytes_at(q - 3));
}

// The syllables a form of the copula may begin with: a head's first, and
// after a head without text (the dropped stem) its endings' first.
constexpr syllable_set make_copula_starts() noexcept {
  syllable_set set;
  for (const copula_head& h : copula_heads) {
    set.add_syllables(h.text, true);
    if (h.text.empty()) {
      for (const std::string_view e : endings_of(h.endings)) {
        set.add_syllables(e, true);
      }
    }
  }
  return set;
}

inline constexpr syllable_set copula_starts = make_copula_starts();

// A head without text is read only with an ending, which gives its start.
constexpr bool every_empty_head_has_endings() noexcept {
  return std::none_of(std::begin(copula_heads), std::end(copula_heads), [](const copula_head& h) {
    return h.text.empty() && h.endings == copula_endings::none;
  });
}
static_assert(every_empty_head_has_endings());

// For each of `particles`, whether particles_before_copula holds it.
constexpr std::array<bool, std::size(particles)> make_copula_follows() noexcept {
  std::array<bool, std::size(particles)> follows{};
  for (std::size_t i = 0; i < std::size(particles); ++i) {
    follows[i] = std::find(std::begin(particles_before_copula), std::end(particles_before_copula),
                           particles[i]) != std::end(particles_before_copula);
  }
  return follows;
}

inline constexpr std::array<bool, std::size(particles)> copula_follows_particle =
    make_copula_follows();

// The first syllable's key (syllable_key) of each copula head with text,
// and of each ending: all are syllables (endings_are_syllables).
template <std::size_t n>
constexpr std::array<std::uint32_t, n> first_keys_of(const std::string_view (&words)[n]) noexcept {
  std::array<std::uint32_t, n> keys{};
  for (std::size_t i = 0; i < n; ++i) {
    keys[i] = syllable_key(words[i]);
  }
  return keys;
}

constexpr std::array<std::uint32_t, std::size(copula_heads)> make_copula_head_keys() noexcept {
  std::array<std::uint32_t, std::size(copula_heads)> keys{};
  for (std::size_t i = 0; i < std::size(copula_heads); ++i) {
    keys[i] = copula_heads[i].text.empty() ? 0 : syllable_key(copula_heads[i].text);
  }
  return keys;
}

inline constexpr std::array<std::uint32_t, std::size(copula_heads)> copula_head_keys =
    make_copula_head_keys();
inline constexpr auto copula_present_ending_keys = first_keys_of(copula_present_endings);
inline constexpr auto copula_past_ending_keys = first_keys_of(copula_past_endings);

// Whether the syllables [q, end) are the rest of a word after a number:
// particles, then perhaps the copula and particles after it. The number
// itself ends at q where number_end holds.
// NOLINTNEXTLINE(misc-no-recursion): as deep as the word has endings
bool is_word_rest(const char* q, const char* end, bool number_end, bool copula_taken) noexcept {
  if (q == end) {
    return true;
  }
  if (end - q < 3 || !is_hangul_syllable_utf8(three_bytes_at(q))) {
    return false;
  }
  const std::uint32_t key = three_bytes_at(q);
  const char32_t c = code_point_of_three_bytes(key);
  if (!ending_starts.has(c)) {
    return false;
  }
  for (std::size_t k = particles_by_start.first_of[c - 0xAC00];
       k < std::size(particles) && particles_by_start.keys[k] == key; ++k) {
    const std::size_t index = particles_by_start.order[k];
    const std::string_view particle = particles[index];
    if (!starts_with(q, end, particle)) {
      continue;
    }
    if (is_word_rest(q + particle.size(), end, false,
                     copula_taken || !copula_follows_particle[index])) {
      return true;
    }
  }
  // No form of the copula begins at a syllable copula_starts has not.
  if (copula_taken || !copula_starts.has(c)) {
    return false;
  }
  const char32_t before = character_ending_at(q);
  for (std::size_t i = 0; i < std::size(copula_heads); ++i) {
    const copula_head& h = copula_heads[i];
    // A head of syllables begins with its first syllable's bytes.
    if ((!h.text.empty() && copula_head_keys[i] != key) ||
        !copula_may_follow(h.after, before, number_end) || !starts_with(q, end, h.text)) {
      continue;
    }
    const char* r = q + h.text.size();
    if (h.endings == copula_endings::none) {
      if (is_word_rest(r, end, false, true)) {
        return true;
      }
      continue;
    }
    // Only a syllable begins an ending, and each begins with its first
    // syllable's key.
    if (end - r < 3) {
      continue;
    }
    const std::uint32_t at = three_bytes_at(r);
    const auto endings = endings_of(h.endings);
    const std::uint32_t* keys = h.endings == copula_endings::present
                                    ? copula_present_ending_keys.data()
                                    : copula_past_ending_keys.data();
    for (std::size_t k = 0; k < endings.size(); ++k) {
      if (keys[k] == at && starts_with(r, end, endings[k]) &&
          is_word_rest(r + endings[k].size(), end, false, true)) {
        return true;
      }
    }
  }
  return false;
}

// Where a word whose number's text ends at p ends: at once, or after
// particles and the copula (is_word_rest); null where the word goes on
// otherwise.
const char* word_end_after(const char* p, const char* last) noexcept {
  const char32_t c = character_at_quickly(p, last);
  if (c == 0 || !is_word_character_quickly(c)) {
    return p;
  }
  // No particle or copula begins with another character.
  if (!ending_starts.has(c)) {
    return nullptr;
  }
  const char* end = p;
  while (end < last) {
    const auto lead = static_cast<unsigned char>(*end);
    if (lead < 0x80) {
      if (!ascii_word_characters[lead]) {
        break;
      }
      ++end;
    } else if (last - end >= 3 && is_hangul_syllable_utf8(three_bytes_at(end))) {
      end += 3;
    } else {
      const decoded_char d = decode_utf8(end, last);
      if (!is_word_character(d.value)) {
        break;
      }
      end += d.length;
    }
  }
  return is_word_rest(p, end, true, false) ? end : nullptr;
}

std::size_t syllables_in(const char* first, const char* last) noexcept {
  std::size_t count = 0;
  for (const char* p = first; p < last;) {
    const decoded_char c = decode_quickly(p, last);
    count += c.value >= 0xAC00 && c.value <= 0xD7A3 ? 1 : 0;
    p += c.length;
  }
  return count;
}

bool has_ascii_digit(const char* first, const char* last) noexcept {
  for (const char* p = first; p < last; ++p) {
    if (*p >= '0' && *p <= '9') {
      return true;
    }
  }
  return false;
}

// For each of units, the first syllable's key (syllable_key) of its spoken
// name where spoken_at takes the name after a number (a measure's or a
// percent's), and 0, no syllable's key, for the others.
constexpr std::array<std::uint32_t, units.size()> make_spoken_unit_keys() noexcept {
  std::array<std::uint32_t, units.size()> keys{};
  for (std::size_t i = 0; i < units.size(); ++i) {
    const unit_entry& u = units[i];
    keys[i] = u.kind != unit_kind::currency && u.kind != unit_kind::temperature
                  ? syllable_key(u.spoken)
                  : 0;
  }
  return keys;
}

inline constexpr std::array<std::uint32_t, units.size()> spoken_unit_keys = make_spoken_unit_keys();

inline constexpr std::string_view below_zero_word = "영하";
// The counter of days, which spoken_at gives a day after a month.
inline constexpr counter_id day_counter = counter_named("일");
static_assert(day_counter != no_counter);
inline constexpr std::string_view minus_words[] = {minus_word, plus_word};
inline constexpr std::string_view phone_joint = "에";

// What a byte of a text tells to_spoken's walk: whether next() may try a
// word start there for a written number in a text of ASCII and Hangul
// (an ASCII digit, '-', '+', '$'), and whether it begins a character that
// is neither: a lead byte of 0xC0 or more outside 0xEA to 0xED, those of
// the Hangul syllables (U+AC00 to U+D7A3 are EA B0 80 to ED 9E A3).
// Fullwidth digits, currency signs and every other character try_at may
// take are of the second kind.
enum written_start_byte : std::uint8_t { tried = 1, other_alphabet = 2 };

constexpr std::array<std::uint8_t, 256> make_written_start_bytes() noexcept {
  std::array<std::uint8_t, 256> bytes{};
  for (std::size_t b = '0'; b <= '9'; ++b) {
    bytes[b] = tried;
  }
  bytes['-'] = bytes['+'] = bytes['$'] = tried;
  for (std::size_t b = 0xC0; b < 0x100; ++b) {
    bytes[b] = b >= 0xEA && b <= 0xED ? 0 : other_alphabet;
  }
  return bytes;
}

inline constexpr std::array<std::uint8_t, 256> written_start_bytes = make_written_start_bytes();

// Eight bytes at once, each lane (a byte of the word) 0x80 where its byte
// may be of a kind of written_start_byte, 0 where it is not.
struct written_start_lanes {
  std::uint64_t tried;  // also ',', which lies between '+' and '-'
  std::uint64_t other_alphabet;
};

// For a lane y below 0x80, y + (0x80 - k) has its high bit set exactly
// where y >= k, and carries into no other lane, as the sum stays below
// 0x100; a lane's own high bit, cleared in y, tells ASCII from the rest.
constexpr std::uint64_t lane_ones = 0x0101010101010101;
constexpr std::uint64_t lane_highs = lane_ones * 0x80;

constexpr std::uint64_t lanes_at_least(std::uint64_t y, std::uint64_t k) noexcept {
  return y + lane_ones * (0x80 - k);
}

constexpr written_start_lanes written_start_lanes_of(std::uint64_t word) noexcept {
  const std::uint64_t y = word & ~lane_highs;
  // Lead bytes: 0xC0 and above (y >= 0x40), but not 0xEA to 0xED.
  const std::uint64_t other = word & lanes_at_least(y, 0x40) &
                              ~(lanes_at_least(y, 0x6A) & ~lanes_at_least(y, 0x6E)) & lane_highs;
  const std::uint64_t digits = lanes_at_least(y, '0') & ~lanes_at_least(y, '9' + 1);
  const std::uint64_t signs = lanes_at_least(y, '+') & ~lanes_at_least(y, '-' + 1);
  const std::uint64_t dollar = lanes_at_least(y, '$') & ~lanes_at_least(y, '$' + 1);
  return {~word & (digits | signs | dollar) & lane_highs, other};
}

// Every byte in every lane, among bytes of every kind: the lanes say what
// written_start_bytes says, and tried also for ','.
constexpr bool lanes_match_the_table() noexcept {
  constexpr std::uint64_t fillers[] = {0x00, 0x2C, 0x39, 0x7F, 0x80, 0xBF, 0xEA, 0xFF};
  for (std::uint64_t b = 0; b < 0x100; ++b) {
    for (const std::uint64_t filler : fillers) {
      for (unsigned lane = 0; lane < 8; ++lane) {
        const unsigned shift = 8 * lane;
        const std::uint64_t word =
            (lane_ones * filler & ~(std::uint64_t{0xFF} << shift)) | b << shift;
        const written_start_lanes lanes = written_start_lanes_of(word);
        const std::uint8_t kind = written_start_bytes[b];
        const bool tried_lane = (lanes.tried >> shift & 0xFF) == 0x80;
        const bool other_lane = (lanes.other_alphabet >> shift & 0xFF) == 0x80;
        if (tried_lane != ((kind & tried) != 0 || b == ',') ||
            other_lane != ((kind & other_alphabet) != 0) ||
            ((lanes.tried | lanes.other_alphabet) >> shift & 0x7F) != 0) {
          return false;
        }
      }
    }
  }
  return true;
}
static_assert(lanes_match_the_table());

// The kinds of written_start_byte that the bytes of [first, last) hold
// (tried also for a ',').
unsigned written_starts_in(const char* first, const char* last) noexcept {
  std::uint64_t tried_lanes = 0;
  std::uint64_t other_lanes = 0;
  const char* p = first;
  for (; last - p >= 8; p += 8) {
    const written_start_lanes lanes = written_start_lanes_of(little_endian_at<std::uint64_t>(p));
    tried_lanes |= lanes.tried;
    other_lanes |= lanes.other_alphabet;
  }
  unsigned kinds = (tried_lanes != 0 ? unsigned{tried} : 0U) |
                   (other_lanes != 0 ? unsigned{other_alphabet} : 0U);
  for (; p < last; ++p) {
    kinds |= written_start_bytes[static_cast<unsigned char>(*p)];
  }
  return kinds;
}

// The counters a single Sino digit that is also a word (이, 일, 사, 오, 구)
// is taken with: those of time, which a demonstrative or a noun seldom
// comes before (이 년, 오 분, 사 층 but not 이 원, 이 세기, 이 회의).
constexpr bool homograph_counter(std::string_view word) noexcept {
  constexpr std::string_view taken[] = {"년", "개년", "개월", "월", "시간", "초", "층",
                                        "학년", "교시", "박", "명", "마리"};
  return std::any_of(std::begin(taken), std::end(taken),
                     [word](std::string_view t) { return same_bytes(t, word); });
}

// For each of number_words, whether a number may not begin with it in the
// word after 이 alone (this): a counter homograph_counter does not list,
// and no unit's name. homograph_counter of the word, asked once here.
constexpr std::array<bool, number_word_count> make_not_after_this() noexcept {
  std::array<bool, number_word_count> table{};
  for (std::size_t k = 0; k < number_words.size; ++k) {
    const number_word& word = number_words.words[k];
    table[k] = word.closes && !word.unit && !homograph_counter(word.text);
  }
  return table;
}

inline constexpr std::array<bool, number_word_count> not_after_this = make_not_after_this();

// The number words of two syllables or more, in number_words' order (so by
// their first syllable's key): the indexes into number_words, `size` of
// them, and for each Hangul syllable the first that begins with it, or
// no_number_word. The words of one syllable are in the syllable's class
// (one_syllable_open, one_syllable_ends).
struct long_number_word_table {
  std::array<std::uint8_t, number_word_count> index{};
  std::array<std::uint32_t, number_word_count> keys{};
  std::size_t size = 0;
  std::array<std::uint8_t, hangul_syllable_count> first_of{};
};

constexpr long_number_word_table make_long_number_words() noexcept {
  long_number_word_table table;
  for (std::size_t k = 0; k < number_words.size; ++k) {
    if (number_words.words[k].text.size() >= 6) {
      table.index[table.size] = static_cast<std::uint8_t>(k);
      table.keys[table.size] = number_words.keys[k];
      ++table.size;
    }
  }
  table.first_of.fill(no_number_word);
  for (std::size_t i = table.size; i-- > 0;) {
    const std::string_view w = number_words.words[table.index[i]].text;
    table.first_of[decode_utf8(w.data(), w.data() + w.size()).value - 0xAC00] =
        static_cast<std::uint8_t>(i);
  }
  return table;
}

inline constexpr long_number_word_table long_number_words = make_long_number_words();

class scanner {
 public:
  scanner(const char* first, const char* last) noexcept : first_(first), last_(last) {}

  // The Hangul syllable at p, or 0 where none is: by its three bytes alone
  // (is_hangul_syllable_utf8 holds exactly for their UTF-8 forms), loaded
  // as four at once where a fourth byte follows.
  char32_t syllable_at(const char* p) const noexcept {
    const std::ptrdiff_t left = last_ - p;
    if (left < 3) {
      return 0;
    }
    const std::uint32_t v = left >= 4 ? leading_three_bytes(p) : three_bytes_at(p);
    return is_hangul_syllable_utf8(v) ? code_point_of_three_bytes(v) : 0;
  }

  // The next number at or after `from`: each word start that
  // may_start_number lets through is tried.
  bool next(const char* from, text_part& out) const noexcept {
    const char* p = from;
    bool in_word = ends_word_character(p);
    while (p < last_) {
      const auto b = static_cast<unsigned char>(*p);
      if (b < 0x80) {
        // An ASCII character starts a number only as a digit, a sign or $,
        // as may_start_number says, and is a word's only as a letter or a
        // digit, as is_word_character says.
        if (!in_word && ((b >= '0' && b <= '9') || b == '-' || b == '+' || b == '$') &&
            try_at(p, b, out)) {
          return true;
        }
        in_word = ascii_word_characters[b];
        ++p;
        continue;
      }
      // A Hangul syllable by syllable_at, the general decoder for the rest.
      // Within a word nothing is tried, so the syllables after its first
      // are passed over at once.
      if (const char32_t c = syllable_at(p); c != 0) {
        const char* resume = p + 3;
        if (!in_word) {
          const first_look look = look_at_word(p, c);
          if (look.candidate && !refused_at_its_start(c) && try_at(p, c, out)) {
            return true;
          }
          resume = look.resume;
        }
        in_word = true;
        p = skip_syllables(resume);
        continue;
      }
      const decoded_char c = decode_utf8(p, last_);
      if (!in_word && may_start_number(p, c) && try_at(p, c.value, out)) {
        return true;
      }
      in_word = is_word_character(c.value);
      p += c.length;
    }
    return false;
  }

  // Whether the character before p is a word's, as
  // is_word_character(character_before(first_, p)) says: ASCII by its byte,
  // a Hangul syllable (always a word's) by the three bytes before p, which
  // character_before decodes as one character, as the first of them is a
  // lead byte; 0 at the text's start, no word's.
  bool ends_word_character(const char* p) const noexcept {
    if (p == first_) {
      return false;
    }
    const auto last_byte = static_cast<unsigned char>(p[-1]);
    if (last_byte < 0x80) {
      return ascii_word_characters[last_byte];
    }
    if (p - first_ >= 3 && is_hangul_syllable_utf8(three_bytes_at(p - 3))) {
      return true;
    }
    return is_word_character(character_before(first_, p));
  }

  // Whether spoken_at refuses a word start at the Hangul syllable c before
  // reading a number there, by c alone: a large unit of 억 or more with
  // nothing before it (경조사, 조사단, 해일). spoken_at keeps nothing there: a
  // spoken digit string begins only at 공 or 영, and 영하, 만, the sign words
  // and 제, which it passes before the numeral's own text, begin with other
  // syllables, so that text begins with c, which it refuses; every return
  // before that refusal gives false. try_at there takes spoken_at alone.
  static bool refused_at_its_start(char32_t c) noexcept {
    const symbol s = symbols.find(c);
    return s.kind == symbol_kind::large_unit && s.number >= 2;
  }

  // The first byte at or after p that begins no Hangul syllable, from
  // syllable to syllable.
  const char* skip_syllables(const char* p) const noexcept {
    while (last_ - p >= 4 && is_hangul_syllable_utf8(leading_three_bytes(p))) {
      p += 3;
    }
    return p;
  }

  // The reference of next: every word start, character by character
  // through the general decoder, given may_start_number's look (where
  // first_look holds; the reference of that look, where not) and then the
  // full one, without the looks the fast walk adds.
  bool next_at_every_start(const char* from, text_part& out, bool first_look) const noexcept {
    const char* p = from;
    bool in_word = is_word_character(character_before(first_, p));
    while (p < last_) {
      const decoded_char c = decode_utf8(p, last_);
      if (!in_word && (!first_look || may_start_number(p, c)) && try_at(p, c.value, out)) {
        return true;
      }
      in_word = is_word_character(c.value);
      p += c.length;
    }
    return false;
  }

  // A cheap look at the first two characters: most words of prose are
  // passed over here.
  bool may_start_number(const char* p, const decoded_char& c) const noexcept {
    if (c.value < 0x80) {
      return (c.value >= U'0' && c.value <= U'9') || c.value == U'-' || c.value == U'+' ||
             c.value == U'$';
    }
    if (c.value < 0xAC00 || c.value > 0xD7A3) {
      return true;  // fullwidth digits, currency signs: the full look decides
    }
    if (!number_starts.has(c.value)) {
      return false;
    }
    // Syllables that begin a number only in one word or before a numeral:
    // 시 and 유 (시월, 유월), 마 (마이너스, 마흔), 플 (플러스), 제 (제삼 장).
    const char32_t second = character_at(p + c.length, last_);
    switch (c.value) {
      case U'시':
      case U'유':
        return second == U'월';
      case U'마':
        return second == U'이' || second == U'흔';
      case U'플':
        return second == U'러';
      case U'제':
        return is_digit_character(second) || number_starts.has(second);
      default:
        break;
    }
    if (is_word_character(second) && second >= 0xAC00 && !number_continuations.has(second)) {
      return false;
    }
    for (const char* q = p + c.length; q < last_;) {
      if (last_ - q >= 3 && is_hangul_syllable_utf8(three_bytes_at(q))) {
        if (!number_alphabet.has(code_point_of_three_bytes(three_bytes_at(q)))) {
          return false;
        }
        q += 3;
        continue;
      }
      const decoded_char d = decode_utf8(q, last_);
      if (!is_word_character(d.value)) {
        break;
      }
      q += d.length;
    }
    return true;
  }

  struct first_look {
    bool candidate;      // for try_at
    const char* resume;  // where the walk goes on without one: in the word, or at its end
  };

  // The character at q, a Hangul syllable by its three bytes alone.
  char32_t character_at_fast(const char* q) const noexcept {
    const char32_t c = syllable_at(q);
    return c != 0 ? c : character_at(q, last_);
  }

  // may_start_number and word_may_hold_number at a word that begins with
  // the Hangul syllable c at p, the word passed over once for both: the
  // same looks as may_start_number's, in its order, each set asked by the
  // syllable's class.
  first_look look_at_word(const char* p, char32_t c) const noexcept {
    const std::uint8_t bits = class_of_syllable(c);
    if ((bits & syllable_class::starts_number) == 0) {
      return {false, p + 3};
    }
    if ((bits & syllable_class::starts_one_number_only) == 0) {
      // A second syllable outside number_continuations ends the look; one
      // inside is of number_alphabet too (syllable_classes_nest), so the
      // alphabet's look goes on after it.
      if (const char32_t second = syllable_at(p + 3); second != 0) {
        if ((class_of_syllable(second) & syllable_class::continues_number) == 0) {
          return {false, p + 3};
        }
        return look_at_alphabet(p, p + 6, may_begin_run(c, second));
      }
      // No Hangul syllable: a word's character at or above U+AC00 is in no
      // set of syllables. The text's end and ASCII are below it, so only
      // another lead byte is decoded.
      if (p + 3 == last_ || static_cast<unsigned char>(p[3]) < 0x80) {
        return look_at_alphabet(p, p + 3);
      }
      const char32_t second = character_at(p + 3, last_);
      if (is_word_character(second) && second >= 0xAC00) {
        return {false, p + 3};
      }
      return look_at_alphabet(p, p + 3);
    }
    const char32_t second = character_at_fast(p + 3);
    bool one_word = false;
    switch (c) {
      case U'시':
      case U'유':
        one_word = second == U'월';
        break;
      case U'마':
        one_word = second == U'이' || second == U'흔';
        break;
      case U'플':
        one_word = second == U'러';
        break;
      default:  // 제
        one_word = is_digit_character(second) || number_starts.has(second);
        break;
    }
    return {one_word && word_may_hold_number(p), p + 3};
  }

  // may_start_number's look at every syllable of the word at p from q on
  // (those before known to be in number_alphabet), then
  // word_may_hold_number's. Where the word begins with two syllables that
  // begin no run (may_begin_run, given as run_may_begin), a word of Hangul
  // syllables alone, of fewer than may_hold_number's 32, holds no number
  // that look keeps.
  first_look look_at_alphabet(const char* p, const char* q, bool run_may_begin = true) const noexcept {
    word_span w{q, true};
    while (w.end < last_) {
      if (const char32_t c = syllable_at(w.end); c != 0) {
        if ((class_of_syllable(c) & syllable_class::in_number_alphabet) == 0) {
          return {false, w.end + 3};
        }
        w.end += 3;
        continue;
      }
      if (!word_goes_on(w)) {
        break;
      }
    }
    if (!w.syllables_only) {
      return {true, w.end};
    }
    constexpr std::ptrdiff_t always_looked_at = std::ptrdiff_t{3} * 32;  // may_hold_number's 32 syllables
    return {(run_may_begin || w.end - p >= always_looked_at) &&
                may_hold_number(p, w.end, place::first),
            w.end};
  }

  // The looks the fast walk adds to may_start_number's at a word that
  // begins with a Hangul syllable; the reference walk has none of them.
  bool word_may_hold_number(const char* p) const noexcept {
    const word_span w = word_at(p);
    return !w.syllables_only || may_hold_number(p, w.end, place::first);
  }

  struct word_span {
    const char* end;
    bool syllables_only;  // Hangul syllables alone
  };

  // Whether the word w goes on at w.end with a character other than a
  // Hangul syllable, then passed over: ASCII by its byte
  // (ascii_word_characters is is_word_character there), the rest by the
  // general decoder.
  bool word_goes_on(word_span& w) const noexcept {
    const auto b = static_cast<unsigned char>(*w.end);
    if (b < 0x80) {
      if (!ascii_word_characters[b]) {
        return false;
      }
      w.syllables_only = false;
      ++w.end;
      return true;
    }
    const decoded_char d = decode_utf8(w.end, last_);
    if (!is_word_character(d.value)) {
      return false;
    }
    w.syllables_only = false;
    w.end += d.length;
    return true;
  }

  // The word that starts at p: to the first character that is no word's.
  word_span word_at(const char* p) const noexcept {
    word_span w{p, true};
    while (w.end < last_) {
      if (syllable_at(w.end) != 0) {
        w.end += 3;
        continue;
      }
      if (!word_goes_on(w)) {
        break;
      }
    }
    return w;
  }

  // Where a word that may_hold_number looks at stands in the number.
  enum class place : std::uint8_t {
    first,       // the number begins with the word
    later,       // it began in a word before
    after_this,  // it began with 이 alone, the word before, which is "this"
  };

  // Whether the word [w, end) of Hangul syllables may hold a spoken
  // number's text from its start, at `where` in the number. A number's
  // text within a word is a run of number_words with no word after one
  // that closes, that ends at the word's end or where particles end the
  // word (word_end_after), in a word that may end a number. A number that
  // begins in a word and ends within it is that run alone: it must be one
  // spoken_at keeps as kept_within_word says; one that goes on past the
  // word goes on across blanks, into a next word that must hold the rest.
  // 이 alone (this) takes only the counters homograph_counter lists, and
  // units' names, but after a date's or a time's part; no other counter
  // begins the word after it. A word this rejects, spoken_at rejects
  // too (scan_test's fast_walk tests hold the walks equal).
  bool may_hold_number(const char* w, const char* end, place where) const noexcept {
    const auto syllables = static_cast<std::size_t>(end - w) / 3;
    if (syllables >= 32) {
      return true;
    }
    const bool first = where == place::first;
    if (syllables == 1 && where != place::after_this) {
      // One syllable: its runs are the number words of it alone, whose
      // bits its class holds; kept_within_word keeps none of one syllable.
      const std::uint8_t bits = class_of_syllable(code_point_of_three_bytes(three_bytes_at(w)));
      if (!first && (bits & syllable_class::one_syllable_ends) != 0) {
        return true;
      }
      if ((bits & (syllable_class::one_syllable_open | syllable_class::one_syllable_ends)) == 0) {
        return false;
      }
    } else {
      switch (runs_in_word(w, end, syllables, where)) {
        case word_runs::hold_number:
          return true;
        case word_runs::hold_none:
          return false;
        case word_runs::go_on:
          break;
      }
    }
    // Only blanks carry a number of Hangul words on to the next word.
    if (blank_length(end, last_) == 0) {
      return false;
    }
    const char* following = skip_blanks(end, last_);
    const word_span x = word_at(following);
    if (x.end == following || !x.syllables_only) {
      return true;
    }
    const bool this_word = first && syllables == 1 && three_bytes_at(w) == syllable_key("이") &&
                           !after_date_or_time(w);
    return may_hold_number(following, x.end, this_word ? place::after_this : place::later);
  }

  enum class word_runs : std::uint8_t {
    hold_number,  // a number's text ends in the word, or with it
    hold_none,
    go_on,  // the runs reach the word's end, where a number may go on
  };

  // may_hold_number's look within the word [w, end) of `syllables`
  // syllables.
  static word_runs runs_in_word(const char* w, const char* end, std::size_t syllables,
                                place where) noexcept {
    // Bit i: a run ends after i syllables where more words may follow
    // (open), where the number may end (ends).
    std::uint32_t open = 1;
    std::uint32_t ends = 0;
    // Past the last open bit no run begins, and none sets a bit.
    for (std::size_t i = 0; i < syllables && (open >> i) != 0; ++i) {
      if ((open >> i & 1U) == 0) {
        continue;
      }
      const char* at = w + 3 * i;
      const std::uint32_t key = three_bytes_at(at);
      const char32_t c = code_point_of_three_bytes(key);
      if (i == 0 && where == place::after_this) {
        for (std::size_t k = number_words.first_of[c - 0xAC00];
             k < number_words.size && number_words.keys[k] == key; ++k) {
          if (!not_after_this[k]) {
            add_run(at, end, i, number_words.words[k], open, ends);
          }
        }
        continue;
      }
      // The words of this syllable alone, by its class; then those of two
      // syllables or more, where the next syllable follows.
      const std::uint8_t bits = class_of_syllable(c);
      const std::uint32_t bit = std::uint32_t{2} << i;
      open |= (bits & syllable_class::one_syllable_open) != 0 ? bit : 0;
      ends |= (bits & syllable_class::one_syllable_ends) != 0 ? bit : 0;
      if (i + 1 == syllables) {
        continue;
      }
      for (std::size_t k = long_number_words.first_of[c - 0xAC00];
           k < long_number_words.size && long_number_words.keys[k] == key; ++k) {
        add_run(at, end, i, number_words.words[long_number_words.index[k]], open, ends);
      }
    }
    const bool first = where == place::first;
    // word_end_after at a syllable of the word: the word ends at `end`
    // (no word's character or the text's end follows), so it is `end`
    // where the syllable begins an ending and is_word_rest holds, and null
    // otherwise. is_word_rest holds only where every syllable to `end` is
    // one of the endings', which `endings_from` marks (bit e: from e on).
    std::uint32_t inner = ends & ((std::uint32_t{1} << syllables) - 2);
    // A number that begins the word and ends within it is kept only as
    // kept_within_word says: of more than two syllables, or of two that
    // may be one.
    if (first) {
      inner &= ~std::uint32_t{2};
      if ((inner & 4U) != 0 && !kept_within_word(w, 2)) {
        inner &= ~std::uint32_t{4};
      }
    }
    if (inner != 0) {
      inner &= endings_from(w, syllables);
    }
    for (; inner != 0; inner &= inner - 1) {
      const char* at = w + 3 * static_cast<std::ptrdiff_t>(std::countr_zero(inner));
      if ((class_of_syllable(code_point_of_three_bytes(three_bytes_at(at))) &
           syllable_class::starts_ending) != 0 &&
          is_word_rest(at, end, true, false)) {
        return word_runs::hold_number;
      }
    }
    const std::uint32_t whole = std::uint32_t{1} << syllables;
    if ((ends & whole) != 0 && (!first || kept_within_word(w, syllables))) {
      return word_runs::hold_number;
    }
    return ((open | ends) & whole) == 0 ? word_runs::hold_none : word_runs::go_on;
  }

  // The bits of `word` where it begins at syllable i of a word at `at` (of
  // the syllables to `end`), as runs_in_word keeps them.
  static void add_run(const char* at, const char* end, std::size_t i, const number_word& word,
                      std::uint32_t& open, std::uint32_t& ends) noexcept {
    if (holds_rest_at(at, end, word.text)) {
      const std::uint32_t bit = std::uint32_t{1} << (i + word.text.size() / 3);
      open |= word.closes ? 0 : bit;
      ends |= word.needs_more ? 0 : bit;
    }
  }

  // Whether the syllables at [at, end) begin with `word`'s, whose first
  // syllable they are known to begin with: the rest compared in line (the
  // words are of one syllable to six).
  static bool holds_rest_at(const char* at, const char* end, std::string_view word) noexcept {
    if (static_cast<std::size_t>(end - at) < word.size()) {
      return false;
    }
    for (std::size_t i = 3; i < word.size(); ++i) {
      if (at[i] != word[i]) {
        return false;
      }
    }
    return true;
  }

  // Bit e for each e from which the syllables of the word of `syllables`
  // syllables at w are all of the endings' (in_endings).
  static std::uint32_t endings_from(const char* w, std::size_t syllables) noexcept {
    std::uint32_t from = 0;
    for (std::size_t e = syllables; e-- > 0;) {
      if ((class_of_syllable(code_point_of_three_bytes(three_bytes_at(w + 3 * e))) &
           syllable_class::in_endings) == 0) {
        break;
      }
      from |= std::uint32_t{1} << e;
    }
    return from;
  }

  // Whether spoken_at may keep a number of `syllables` syllables at w that
  // ends within its word: none of one syllable, and of two only as
  // two_syllables_may_be_number says.
  static bool kept_within_word(const char* w, std::size_t syllables) noexcept {
    return syllables > 2 || (syllables == 2 && two_syllables_may_be_number(w));
  }

  // The numbers of two syllables that spoken_at keeps within a word:
  // tens (이십), a native compound of the one-syllable tens (열두, 쉰한),
  // whose second syllable begins a native word, a month, an hour or a day
  // after a month with its counter attached (삼월, 유월, 두시, 오월 열일: 일
  // begins 일곱), and those of 제. Any other of two syllables is a numeral
  // of two that is neither tens nor a compound (열이, 열만), one syllable
  // attached to another counter (열대), or a decimal without digits after
  // 점, which it rejects.
  static bool two_syllables_may_be_number(const char* w) noexcept {
    const char32_t first = code_point_of_three_bytes(three_bytes_at(w));
    const char32_t second = code_point_of_three_bytes(three_bytes_at(w + 3));
    return second == U'십' || second == U'월' || second == U'시' || first == U'제' ||
           ((first == U'열' || first == U'쉰') && native_starts.has(second));
  }

 private:
  bool try_at(const char* p, char32_t c, text_part& out) const noexcept {
    if (is_digit_character(c) || c == U'-' || c == U'+' || is_minus_sign(c)) {
      return written_at(p, out);
    }
    if (c == U'$' || (c >= 0x80 && (c < 0xAC00 || c > 0xD7A3))) {
      const bool currency_before_digits = std::any_of(units.begin(), units.end(), [&](const unit_entry& u) {
        return u.before && starts_with(p, last_, u.symbol) &&
               is_digit_character(character_at(p + u.symbol.size(), last_));
      });
      if (currency_before_digits) {
        return written_at(p, out);
      }
    }
    if (c == U'제' && is_digit_character(character_at(p + 3, last_))) {
      return written_at(p, out);
    }
    if (c >= 0xAC00 && c <= 0xD7A3) {
      return spoken_at(p, out);
    }
    return false;
  }

  // --- Written numbers: digits ---

  // A run of ASCII digits at p: its end (p where none).
  const char* digits_end(const char* p) const noexcept {
    while (p < last_ && *p >= '0' && *p <= '9') {
      ++p;
    }
    return p;
  }

  static std::uint32_t small_value(const char* p, const char* end) noexcept {
    std::uint32_t v = 0;
    for (; p < end && v < 100000; ++p) {
      v = v * 10 + static_cast<std::uint32_t>(*p - '0');
    }
    return v;
  }

  // 010-1234-5678 and the like: two to four digits, three or four, four.
  bool telephone_at(const char* p, text_part& out) const noexcept {
    const char* a = digits_end(p);
    // The groups joined by -, or by spaces after an area code (010 1234
    // 5678), whose 0 tells it from a list of numbers.
    if (a - p < 2 || a - p > 4 || a == last_ || (*a != '-' && (*a != ' ' || *p != '0'))) {
      return false;
    }
    const char* b = digits_end(a + 1);
    if (b - (a + 1) < 3 || b - (a + 1) > 4 || b == last_ || *b != *a) {
      return false;
    }
    const char* c = digits_end(b + 1);
    if (c - (b + 1) != 4 || (is_word_character(character_at(c, last_)) &&
                             word_end_after(c, last_) == nullptr)) {
      return false;  // 010-1234-5678로 is one, 010-1234-56789 none
    }
    out = text_part{};
    out.start = p;
    out.end = c;
    out.kind = found_kind::digit_string;
    out.digit_string = true;
    return true;
  }

  // 14:05, 9:30:15: an hour to 24, minutes and seconds to 59.
  bool clock_at(const char* p, text_part& out) const noexcept {
    const char* h = digits_end(p);
    if (h - p < 1 || h - p > 2 || h == last_ || *h != ':') {
      return false;
    }
    const char* m = digits_end(h + 1);
    if (m - (h + 1) != 2) {
      return false;
    }
    const std::uint32_t hour = small_value(p, h);
    const std::uint32_t minute = small_value(h + 1, m);
    if (hour > 24 || minute > 59) {
      return false;
    }
    const char* end = m;
    std::uint32_t second = 0;
    bool has_second = false;
    if (m != last_ && *m == ':') {
      const char* s = digits_end(m + 1);
      if (s - (m + 1) != 2 || small_value(m + 1, s) > 59) {
        return false;
      }
      second = small_value(m + 1, s);
      has_second = true;
      end = s;
    }
    if (is_word_character(character_at(end, last_)) && word_end_after(end, last_) == nullptr) {
      return false;
    }
    out = text_part{};
    out.start = p;
    out.end = end;
    out.kind = found_kind::time;
    out.clock = true;
    out.value.whole = hour;
    out.minute = minute;
    out.second = second;
    out.has_second = has_second;
    return true;
  }

  // Digits joined to a word by a hyphen, a slash or a dot (COVID-19,
  // v2.3, 1/2만's 2만) are part of it.
  bool joined_to_a_word(const char* p) const noexcept {
    const char32_t before = character_before(first_, p);
    if (before != U'-' && before != U'/' && before != U'.' && before != U':' && before != U'·' &&
        before != U',') {
      return false;
    }
    const char* q = p;
    while (q > first_ && character_before(first_, q) == before) {
      q -= before < 0x80 ? 1 : 2;
    }
    return is_word_character(character_before(first_, q));
  }

  // The marks that join digits into a longer string (an address, a
  // telephone or register number, a version, a date, a ratio, a range).
  static constexpr bool is_joining_mark(char32_t c) noexcept {
    return c == U'.' || c == U',' || c == U':' || c == U'-' || c == U'/' || c == U'~' ||
           c == U'\u2013' || c == U'\u223C' || c == U'\u301C' || c == U'\uFF5E' ||
           is_minus_sign(c);
  }

  // U+2212 and U+FF0D: minus signs of three bytes each, read as -.
  static constexpr bool is_minus_sign(char32_t c) noexcept {
    return c == U'\u2212' || c == U'\uFF0D';
  }

  // The characters a sign may follow: none (the text's start), a line
  // break, which begins the text anew, a blank, an opening bracket or
  // quote, or =.
  static constexpr bool may_precede_sign(char32_t c) noexcept {
    return c == 0 || c == U'\n' || c == U'\r' || c == U' ' || c == U'\t' || c == U'\u3000' || c == U'(' || c == U'[' ||
           c == U'{' || c == U'"' || c == U'\'' || c == U'\u201C' || c == U'\u2018' ||
           c == U'\u300C' || c == U'\u300E' || c == U'<' || c == U'=';
  }

  // Whether a digit follows the mark at p (1588-1234: at the -).
  bool joined_by_mark_after(const char* p) const noexcept {
    if (p == last_) {
      return false;
    }
    const decoded_char mark = decode_utf8(p, last_);
    return is_joining_mark(mark.value) && is_digit_character(character_at(p + mark.length, last_));
  }

  // Whether a mark comes before p joined to what is before it (1588-1234
  // and 10%-20%: at the 1 of 1234 and the 2 of 20%), not after a blank or
  // an opening mark (1, 2 or (-5)).
  bool joined_by_mark_before(const char* p) const noexcept {
    const char32_t mark = character_before(first_, p);
    if (!is_joining_mark(mark)) {
      return false;
    }
    const char* before_mark = p - 1;
    while (before_mark > first_ && (static_cast<unsigned char>(*before_mark) & 0xC0) == 0x80) {
      --before_mark;
    }
    return !may_precede_sign(character_before(first_, before_mark));
  }

  bool written_at(const char* p, text_part& out) const noexcept {
    if (joined_to_a_word(p)) {
      return false;
    }
    if (telephone_at(p, out) || clock_at(p, out)) {
      return true;
    }
    const unit_entry* currency = nullptr;
    const char* q = p;
    // No symbol written before digits begins with a byte that
    // unit_first_bytes.before does not hold.
    if (unit_first_bytes.before[static_cast<unsigned char>(*q)]) {
      for (const unit_entry& u : units) {
        // cppcheck-suppress useStlAlgorithm ; the first that matches, and the text after it
        if (u.before && starts_with(q, last_, u.symbol)) {
          currency = &u;
          q += u.symbol.size();
          break;
        }
      }
    }
    // −5 and －5: the minus sign of typesetting and its fullwidth form, read
    // as -.
    const bool minus_sign = last_ - q >= 4 && is_minus_sign(decode_utf8(q, last_).value) &&
                            q[3] >= '0' && q[3] <= '9';
    if (minus_sign && !may_precede_sign(character_before(first_, q))) {
      return false;
    }
    const char* const digits = q + (minus_sign ? 3 : 0);
    number_result r = parse_number_prefix(digits, last_);
    if (!r) {
      // 1, 2, 3 and 1,000, 2,000: a comma with no digit after it is a
      // list's, and ends the number before it.
      const char* run = digits < last_ && (*digits == '-' || *digits == '+') ? digits + 1 : digits;
      while (run < last_ && ((*run >= '0' && *run <= '9') || *run == ',')) {
        ++run;
      }
      if (run - digits >= 2 && run[-1] == ',') {
        r = parse_number_prefix(digits, run - 1);
      }
    }
    if (!r || !has_ascii_digit_or_fullwidth(digits, r.ptr)) {
      return false;
    }
    if (minus_sign) {
      r.value.negative = true;
      r.value.counter_offset += static_cast<std::uint32_t>(digits - q);
    }
    text_part part;
    part.start = p;
    part.end = r.ptr;
    part.value = r.value;
    part.value.counter_offset += static_cast<std::uint32_t>(q - p);
    part.spoken = false;
    part.unit = currency;
    // A unit after the digits, attached or after a space: 5km, 50%, 25℃,
    // 6 kg. No symbol written after digits begins with another byte than
    // those unit_first_bytes.after holds.
    const char* unit_at = last_ - r.ptr >= 2 && *r.ptr == ' ' ? r.ptr + 1 : r.ptr;
    if (currency == nullptr && r.value.counter == no_counter && unit_at < last_ &&
        unit_first_bytes.after[static_cast<unsigned char>(*unit_at)]) {
      for (const unit_entry& u : units) {
        // cppcheck-suppress useStlAlgorithm ; the first that matches, and the text after it
        if (!u.before && starts_with(unit_at, last_, u.symbol)) {
          const char32_t after = character_at(unit_at + u.symbol.size(), last_);
          if (after >= 0x80 || !is_word_character(after)) {
            part.unit = &u;
            part.end = unit_at + u.symbol.size();
          }
          break;
        }
      }
    }
    if (is_word_character(character_at(part.end, last_)) &&
        word_end_after(part.end, last_) == nullptr) {
      return false;  // 3D, 5G, 2층짜리집: digits inside a word
    }
    // 10%-20%, 3)-5: a sign after a closing character is a dash.
    if ((*q == '-' || *q == '+') && !may_precede_sign(character_before(first_, q))) {
      return false;
    }
    // 192.168.0.1, 1588-1234, 2024-03-15, 3:1, 3/4/5, 3~4개: digits joined to
    // more digits by a mark are a string the table has no reading for, or
    // a range; spelling out one part would change what the rest says.
    if (joined_by_mark_after(part.end) || joined_by_mark_before(p)) {
      return false;
    }
    // 3·1절, 6·25: named dates, read digit by digit as names; 70°F: a unit
    // the table has not.
    const char32_t after = character_at(part.end, last_);
    if ((after == U'·' && is_digit_character(character_at(part.end + 2, last_))) ||
        (part.unit == nullptr && (after == U'°' || after == U'%' || after == U'℃'))) {
      return false;
    }
    // 1/2도 안 된다: after a fraction 도 is the particle, not degrees.
    if (part.value.kind == number_kind::fraction && word_of_counter(part.value.counter) == "도") {
      part.end = q + part.value.counter_offset - (q - p);
      part.value.counter = no_counter;
      part.value.counter_offset = 0;
      part.value.counter_length = 0;
    }
    part.kind = kind_of(part);
    part.below_zero = part.value.negative && part.unit != nullptr &&
                      part.unit->kind == unit_kind::temperature;
    out = part;
    return true;
  }

  static bool has_ascii_digit_or_fullwidth(const char* first, const char* last) noexcept {
    for (const char* p = first; p < last; ++p) {
      if ((*p >= '0' && *p <= '9') || (static_cast<unsigned char>(*p) == 0xEF && last - p >= 3 &&
                                        static_cast<unsigned char>(p[1]) == 0xBC)) {
        return true;
      }
    }
    return false;
  }

  static found_kind kind_of(const text_part& part) noexcept {
    const numeral_value& v = part.value;
    if (part.unit != nullptr) {
      return part.unit->kind == unit_kind::currency ? found_kind::money : found_kind::measure;
    }
    if (v.ordinal != ordinal_form::none) {
      return found_kind::ordinal;
    }
    if (v.counter != no_counter) {
      const counter_class* c = class_of(v.counter);
      if (c != nullptr) {
        // 분 in its sense of persons counts them.
        if (c->kind == found_kind::time && counter_system(v.counter) == numeral_system::native &&
            word_of_counter(v.counter) == "분") {
          return found_kind::quantity;
        }
        return c->kind;
      }
      return found_kind::quantity;
    }
    switch (v.kind) {
      case number_kind::decimal:
        return found_kind::decimal;
      case number_kind::fraction:
        return found_kind::fraction;
      case number_kind::whole:
        break;
    }
    return found_kind::cardinal;
  }

  // --- Spoken numbers: Hangul ---

  const char* word_end(const char* p) const noexcept {
    while (p < last_) {
      const decoded_char d = decode_utf8(p, last_);
      if (!is_word_character(d.value)) {
        break;
      }
      p += d.length;
    }
    return p;
  }

  // 공일공 일이삼사 오육칠팔, 공일공에 일이삼사에 오육칠팔: groups of digit
  // syllables, three digits or more each, at least two groups, starting
  // with a zero as telephone numbers do.
  bool spoken_digits_at(const char* p, text_part& out) const noexcept {
    // Only a zero begins one: the test that ends the walk below, first,
    // on a Hangul syllable's bytes alone (공 and 영 are syllables).
    const char32_t lead = syllable_at(p);
    if (lead != U'공' && lead != zero_word) {
      return false;
    }
    const char* q = p;
    const char* end = p;
    std::size_t groups = 0;
    std::size_t digits = 0;
    for (;;) {
      // A group: digit syllables, then the end of the word, 에 before the
      // next group, or particles after the last (오육칠팔로, 오육칠팔입니다).
      const char* group_digits_end = q;
      while (group_digits_end < last_ && is_sino_digit(character_at(group_digits_end, last_))) {
        group_digits_end += 3;
      }
      const char* w = word_end(group_digits_end);
      // The digits may end before a last 이 that begins what ends the
      // word (오육칠팔이나, 오육칠팔이에요): the longest group that fits.
      const char* group_end = nullptr;
      bool joint = false;
      std::size_t dropped = 0;
      for (const char* e = group_digits_end; e > q && group_end == nullptr; e -= 3) {
        const std::size_t length = static_cast<std::size_t>(e - q) / 3;
        joint = w - e == static_cast<std::ptrdiff_t>(phone_joint.size()) &&
                starts_with(e, last_, phone_joint);
        // Two digits begin a number only as its area code (공이, 02).
        if (length >= (groups == 0 ? 2 : 3) && length <= 4 &&
            (w == e || joint || word_end_after(e, last_) == w)) {
          group_end = e;
        }
        if (++dropped > 2 || character_before(q, e) != U'이') {
          break;
        }
      }
      if (group_end == nullptr) {
        break;
      }
      const std::size_t length = static_cast<std::size_t>(group_end - q) / 3;
      ++groups;
      digits += length;
      if (groups >= 2 && digits >= 9 && digits <= 12) {
        end = group_end;
      }
      const char* following = skip_blanks(w, last_);
      if (following == w || (w != group_end && !joint)) {
        break;
      }
      q = following;
    }
    if (end == p) {
      return false;
    }
    out = text_part{};
    out.start = p;
    out.end = end;
    out.kind = found_kind::digit_string;
    out.spoken = true;
    out.digit_string = true;
    return true;
  }

  // The word before p ends in the object particle 을 or 를: 문을 열 사람,
  // 말을 한 사람 have verbs (열다, 하다) where a numeral could stand.
  bool after_object(const char* p) const noexcept {
    const char* q = p;
    while (q > first_ && (q[-1] == ' ' || q[-1] == '\t')) {
      --q;
    }
    const char32_t before = character_before(first_, q);
    return q != p && (before == U'을' || before == U'를');
  }

  // The reading of the numeral at q without its last syllable, where that
  // syllable may be a particle (이, 만) as well: 오십이 넘었다, 삼분의 일만.
  static bool last_syllable_may_be_particle(const char* q, const char* end) noexcept {
    if (end - q <= 3) {
      return false;
    }
    const char32_t last = character_before(q, end);
    if (last != U'이' && last != U'만') {
      return false;
    }
    const number_result shorter = read_number_prefix(q, end - 3, number_reader::mode::number, true);
    return shorter && shorter.ptr == end - 3;
  }

  // Whether the word before p, across blanks, is a Sino numeral of two
  // syllables or more that ends in a large unit (삼조 사천억, 천만 이천): the
  // number at p may be its end, which taken alone would change the value.
  bool ends_numeral_before(const char* p) const noexcept {
    const char* w = p;
    while (w > first_ && (w[-1] == ' ' || w[-1] == '\t')) {
      --w;
    }
    if (w == p) {
      return false;
    }
    std::size_t syllables = 0;
    bool large_unit_last = false;
    // Three bytes in a Hangul syllable's UTF-8 form begin a character: its
    // first byte is no continuation byte.
    while (w - first_ >= 3 && is_hangul_syllable_utf8(three_bytes_at(w - 3))) {
      const symbol s = symbols.find(code_point_of_three_bytes(three_bytes_at(w - 3)));
      if (s.kind == symbol_kind::skipped) {
        return false;
      }
      large_unit_last = syllables == 0 ? s.kind == symbol_kind::large_unit : large_unit_last;
      ++syllables;
      w -= 3;
    }
    return syllables >= 2 && large_unit_last && !is_word_character(character_before(first_, w));
  }

  // Whether the word before p, across blanks, is a month (오월, 5월, 시월).
  bool month_before(const char* p) const noexcept {
    const char* end = p;
    while (end > first_ && (end[-1] == ' ' || end[-1] == '\t')) {
      --end;
    }
    if (end == p || character_before(first_, end) != U'월') {
      return false;
    }
    const char* w = end;
    while (w > first_) {
      if (w[-1] >= '0' && w[-1] <= '9') {
        --w;
      } else if (w - first_ >= 3 && is_hangul_syllable_utf8(three_bytes_at(w - 3))) {
        w -= 3;
      } else {
        break;
      }
    }
    const number_result month = read_number_prefix(w, end, number_reader::mode::number, true);
    return month && month.ptr == end && same_bytes(word_of_counter(month.value.counter), "월");
  }

  bool spoken_at(const char* p, text_part& out) const noexcept {
    if (spoken_digits_at(p, out)) {
      return true;
    }
    const char* q = p;
    bool below_zero = false;
    if (starts_with(q, last_, below_zero_word) && blank_length(q + below_zero_word.size(), last_) != 0) {
      below_zero = true;
      q = skip_blanks(q + below_zero_word.size(), last_);
    }
    // 만 23세, 만 이십삼 세: 만 is "full" (age), not 10^4, before a number.
    if (starts_with(q, last_, "만") && blank_length(q + 3, last_) != 0) {
      const char* following = skip_blanks(q + 3, last_);
      if (is_digit_character(character_at_quickly(following, last_))) {
        return false;
      }
      const number_result age = read_number_prefix(following, last_, number_reader::mode::number, true);
      if (age && (same_bytes(word_of_counter(age.value.counter), "세") ||
                  same_bytes(word_of_counter(age.value.counter), "살"))) {
        return false;
      }
    }
    const number_result r = read_number_prefix(q, last_, number_reader::mode::number, true);
    if (!r || has_ascii_digit(q, r.ptr)) {
      return false;
    }
    const char* end = r.ptr;
    numeral_value v = r.value;
    // A unit's spoken name after the numeral (팔십사 제곱미터, 삼 점 오
    // 퍼센트포인트), the longest, before a counter that begins it.
    const unit_entry* spoken_unit = nullptr;
    {
      const char* at = v.counter != no_counter ? q + v.counter_offset : skip_blanks(end, last_);
      // The spoken names are Hangul: none begins at a character that
      // spoken_unit_starts does not hold.
      if (spoken_unit_starts.has(character_at_quickly(at, last_))) {
        // A Hangul syllable is at `at`: a name begins there only with its
        // first syllable's bytes.
        const std::uint32_t key = three_bytes_at(at);
        for (std::size_t i = 0; i < units.size(); ++i) {
          const unit_entry& u = units[i];
          if (spoken_unit_keys[i] == key && starts_with(at, last_, u.spoken) &&
              (spoken_unit == nullptr || u.spoken.size() > spoken_unit->spoken.size()) &&
              (!is_word_character_quickly(character_at_quickly(at + u.spoken.size(), last_)) ||
               word_end_after(at + u.spoken.size(), last_) != nullptr)) {
            spoken_unit = &u;
          }
        }
      }
      if (spoken_unit != nullptr && (v.counter == no_counter ||
                                     spoken_unit->spoken.size() > v.counter_length)) {
        end = at + spoken_unit->spoken.size();
        v.counter = no_counter;
        v.counter_offset = 0;
        v.counter_length = 0;
      } else {
        spoken_unit = nullptr;
      }
    }
    if (is_word_character_quickly(character_at_quickly(end, last_)) &&
        word_end_after(end, last_) == nullptr) {
      // 삼백이십이었다: the reader's last 이 may be the copula's stem, the
      // number the syllables before it.
      if (v.counter != no_counter || spoken_unit != nullptr || end - q <= 3 ||
          character_before(q, end) != U'이' ||
          word_end_after(end - 3, last_) == nullptr) {
        return false;  // 만났다, 사과, 천사가: inside a word
      }
      const number_result shorter =
          read_number_prefix(q, end - 3, number_reader::mode::number, true);
      if (!shorter || shorter.ptr != end - 3) {
        return false;
      }
      end = shorter.ptr;
      v = shorter.value;
    }
    if (v.ordinal == ordinal_form::jjae) {
      return false;  // 첫째 아들: ordinals in 째 stay words
    }
    // The numeral's own text: its sign and 제 left out, the counter after.
    const char* numeral_start = q;
    bool sign_word = false;
    for (const std::string_view word : minus_words) {
      if (starts_with(q, last_, word)) {
        numeral_start = skip_blanks(q + word.size(), last_);
        sign_word = true;
      }
    }
    if (v.ordinal == ordinal_form::je) {
      numeral_start += je_word.size();
    }
    const char* numeral_end = v.counter != no_counter ? q + v.counter_offset : end;
    while (numeral_end > numeral_start && (numeral_end[-1] == ' ' || numeral_end[-1] == '\t')) {
      --numeral_end;
    }
    // A numeral that ends in 일 with no counter: after a month it is the
    // day (오월 이십일 is the 20th; the 21st is 이십일 일); elsewhere, with a
    // particle or the copula on it (이십일에, 이십일간, 이십일이다), the day
    // is meant as often as the number, and it is left.
    if (v.kind == number_kind::whole && v.counter == no_counter && spoken_unit == nullptr &&
        v.ordinal == ordinal_form::none && !sign_word && !below_zero &&
        numeral_end - numeral_start >= 6 && character_before(numeral_start, numeral_end) == U'일') {
      if (!month_before(p)) {
        if (is_word_character_quickly(character_at_quickly(end, last_))) {
          return false;
        }
      } else {
        const char* day = numeral_end - 3;
        const number_result number = read_number_prefix(q, day, number_reader::mode::number, true);
        if (!number || number.ptr != day || number.value.kind != number_kind::whole) {
          return false;
        }
        v = number.value;
        v.counter = day_counter;
        v.counter_offset = static_cast<std::uint32_t>(day - q);
        v.counter_length = 3;
        end = numeral_end;
        numeral_end = day;
      }
    }
    const std::size_t syllables = syllables_in(numeral_start, numeral_end);
    const char32_t lead = character_at_quickly(numeral_start, last_);
    // Large units with nothing before them (경조사, 조사) are words: a
    // numeral writes 일 before 억 and above.
    const symbol first_symbol = symbols.find(lead);
    if (first_symbol.kind == symbol_kind::large_unit && first_symbol.number >= 2) {
      return false;
    }
    const bool native = first_symbol.kind == symbol_kind::skipped && !is_sino_digit(lead) &&
                        read_native(numeral_start, last_).end != nullptr;
    // A single syllable that is also a word: the Sino digits 이 일 사 오 구
    // (this, work, buy, come, old), and native forms after an object.
    const bool homograph = syllables == 1 && !native &&
                           (lead == U'이' || lead == U'일' || lead == U'사' || lead == U'오' ||
                            lead == U'구');
    if (syllables == 1 && native && after_object(p)) {
      return false;
    }
    // 구조사, 이 점 오해: 조, 경 and 해 in a numeral with no counter are
    // words far more often than 10^12 and more.
    if (v.counter == no_counter) {
      for (const char* b = numeral_start; b < end;) {
        const decoded_char c = decode_quickly(b, end);
        const symbol unit = symbols.find(c.value);
        if (unit.kind == symbol_kind::large_unit && unit.number >= 3 && c.value > 0x7F) {
          return false;
        }
        b += c.length;
      }
    }
    // 이분의 일을 (this person's work) more than half of something.
    if (v.kind == number_kind::fraction && starts_with(numeral_start, last_, "이분의") &&
        is_word_character_quickly(character_at_quickly(end, last_))) {
      return false;
    }
    if (v.kind == number_kind::decimal) {
      // 이점이, 만점이, 이 점 오해: a point is 점 (a point, a score) as
      // often; a decimal is taken where its parts are plain.
      const bool attached = numeral_end - numeral_start == 3 && !below_zero;
      if (attached && syllables <= 1 && v.fraction_digits <= 1) {
        return false;
      }
      if (v.fraction_digits == 0) {
        return false;
      }
      if (v.whole >= whole_number{power<std::uint64_t>(10, 12)}) {
        return false;  // 이 점 오해: 해 is no unit after a spoken point
      }
    }
    // 삼분의 일만 먹어: a fraction's or a decimal's last 만 or 이 is the
    // particle, the number before it.
    if (v.kind != number_kind::whole && v.counter == no_counter && spoken_unit == nullptr &&
        last_syllable_may_be_particle(q, end)) {
      const number_result shorter =
          read_number_prefix(q, end - 3, number_reader::mode::number, true);
      end = shorter.ptr;
      v = shorter.value;
    }
    const bool strong =
        v.kind != number_kind::whole || sign_word || below_zero || spoken_unit != nullptr;
    if (v.counter != no_counter) {
      const counter_class* c = class_of(v.counter);
      // 제 before a numeral and a counter is a cue of its own (제삼 장).
      const bool je = v.ordinal == ordinal_form::je;
      // 서 돈, 넉 되: these forms stand only before their counters (너 is
      // "you" as often: 너 말이야).
      const bool own_form = syllables == 1 &&
                            (lead == U'서' || lead == U'석' || lead == U'넉');
      if (c == nullptr ||
          (syllables < 2 && !c->after_one_syllable && !strong && !je && !own_form)) {
        return false;
      }
      const std::string_view word = word_of_counter(v.counter);
      const bool attached = numeral_end == q + v.counter_offset;
      // One syllable attached to its counter is a word more often than a
      // number (이번, 사장, 구분, 만세, 십분): only months are taken. Two
      // attached are taken where they are a digit and a unit (오백원,
      // 삼십분), not where they are a word of their own (백일장, 백사장,
      // 구조대, 일조권).
      // 두시 삼십분 is allowed (한글 맞춤법 제43항 다만) for the hours, but
      // not 한시 (a poem, a moment).
      const bool attached_hour = native && same_bytes(word, "시") && lead != U'한';
      // 오월 십오일: after a month an attached 일 is the day.
      const bool attached_day = same_bytes(word, "일") && month_before(p);
      if (attached && !je && !same_bytes(word, "월") && !attached_hour && !attached_day) {
        if (syllables < 2) {
          return false;
        }
        if (syllables == 2 && !(is_sino_digit(lead) && lead != U'공' && lead != zero_word)) {
          return false;
        }
        const symbol unit = symbols.find(character_before(numeral_start, numeral_end));
        if (unit.kind == symbol_kind::large_unit && unit.number >= 2) {
          return false;
        }
      }
      // 일월, 이월 (the sun and moon, carried over) are months only before
      // a day.
      if (same_bytes(word, "월") && syllables == 1 && (lead == U'일' || lead == U'이') &&
          !day_follows(end)) {
        return false;
      }
      // 이 is "this" before any noun (이 분, 이 원, 이 세기): it takes only the
      // counters of time and a few others, and any after a date's or a
      // time's part (시월 이 일, 두 시 이 분). The other digits that are
      // words (일, 사, 오, 구) take the counters one syllable takes.
      if (homograph && !je && !below_zero && lead == U'이' && !homograph_counter(word) &&
          !after_date_or_time(p)) {
        return false;
      }
      // 세 분 (three persons) in digits reads as minutes: left as words.
      if (same_bytes(word, "분") && counter_system(v.counter) == numeral_system::native) {
        return false;
      }
      if (!in_range(v, word)) {
        return false;  // 이천시 is a city, not 2000 o'clock
      }
    } else if (!strong) {
      // No counter: a well-formed numeral of three syllables or more, the
      // tens 이십 to 구십 (two syllables that are seldom a word, as 천사,
      // 이천, 오만, 조사 are), or a native numeral of tens and ones (스물다섯).
      const native_read n = read_native(q, last_);
      const bool native_compound = n.end == end && n.tens != 0 && n.ones != 0;
      const bool tens = syllables == 2 && end - q == 6 && starts_with(q + 3, last_, "십") &&
                        is_sino_digit(lead) && lead != U'일' && lead != U'공' && lead != zero_word;
      if (!native_compound && !tens &&
          (syllables < 3 || n.end == end || v.ordinal != ordinal_form::none)) {
        return false;
      }
      if (!native_compound && last_syllable_may_be_particle(q, end)) {
        return false;
      }
    } else if (syllables < 1) {
      return false;
    }
    // Last, as most candidates are refused before: the end of a numeral.
    if (symbols.find(character_at_quickly(p, last_)).kind != symbol_kind::skipped &&
        ends_numeral_before(p)) {
      return false;
    }
    out = text_part{};
    out.start = p;
    out.end = end;
    out.value = v;
    out.value.counter_offset += static_cast<std::uint32_t>(q - p);
    out.spoken = true;
    out.below_zero = below_zero;
    out.unit = spoken_unit;
    if (below_zero) {
      if (v.counter == no_counter || !same_bytes(word_of_counter(v.counter), "도")) {
        return false;
      }
      out.value.negative = true;
    }
    out.kind = kind_of(out);
    return true;
  }

  // Whether the word before p ends a date's or a time's part (시월, 두 시).
  bool after_date_or_time(const char* p) const noexcept {
    const char* q = p;
    while (q > first_ && (q[-1] == ' ' || q[-1] == '\t')) {
      --q;
    }
    const char32_t before = character_before(first_, q);
    return q != p && (before == U'월' || before == U'시' || before == U'년');
  }

  // Whether a day's number (십오 일) follows the blanks at p.
  bool day_follows(const char* p) const noexcept {
    const char* following = skip_blanks(p, last_);
    if (following == p) {
      return false;
    }
    const number_result day = read_number_prefix(following, last_, number_reader::mode::number, true);
    return day && same_bytes(word_of_counter(day.value.counter), "일");
  }

  // The values a counter of time takes: 이천시 is no hour.
  static bool in_range(const numeral_value& v, std::string_view counter) noexcept {
    const auto whole = v.whole.to_uint64();
    if (!whole) {
      return !same_bytes(counter, "시") && !same_bytes(counter, "월");
    }
    if (same_bytes(counter, "시")) {
      return *whole <= 24;
    }
    if (same_bytes(counter, "월")) {
      return *whole >= 1 && *whole <= 12;
    }
    return true;
  }

 public:
  // The next number written with digits at or after `from`, in a text
  // of no byte that written_start_bytes marks other_alphabet: the first that next()
  // finds and that is not spoken. next() tries a word start at an ASCII
  // digit, '-', '+' or '$' and at 제 before a digit by written_at; at a
  // Hangul syllable by spoken_at; at the other characters such a text
  // holds (of U+A000 to U+DFFF) by nothing. A spoken number's text holds
  // none of the bytes tried here, as the reader takes a sign only before
  // a digit, spoken_at refuses the ASCII digits in it and the units'
  // spoken names are Hangul, and no digit follows it at once; so what
  // next() finds within one is never tried, and passing the spoken ones
  // over leaves the written ones where next() finds them.
  bool next_written(const char* from, text_part& out) const noexcept {
    for (const char* p = from; p < last_; ++p) {
      const auto b = static_cast<unsigned char>(*p);
      if (written_start_bytes[b] != tried) {
        continue;
      }
      const bool digit = b >= '0' && b <= '9';
      if (!is_word_character(character_before(first_, p))) {
        if (try_at(p, b, out)) {
          return true;
        }
      } else if (digit && p - from >= 3 && std::memcmp(p - 3, je_word.data(), 3) == 0 &&
                 !is_word_character(character_before(first_, p - 3)) &&
                 try_at(p - 3, U'제', out)) {
        return true;
      }
    }
    return false;
  }

 private:
  const char* first_;
  const char* last_;
};

// --- Writing ---

class writer {
 public:
  writer(char* first, char* last) noexcept : p_(first), last_(last) {}

  void put(std::string_view bytes) noexcept {
    if (static_cast<std::size_t>(last_ - p_) < bytes.size()) {
      full_ = true;
      return;
    }
    std::memcpy(p_, bytes.data(), bytes.size());
    p_ += bytes.size();
  }

  // What a to_chars-style call writes, into the room left.
  template <typename Write>
  void put_with(Write write) noexcept {
    const std::to_chars_result r = write(p_, last_);
    if (r.ec != std::errc{}) {
      full_ = full_ || r.ec == std::errc::value_too_large;
      failed_ = failed_ || r.ec != std::errc::value_too_large;
      return;
    }
    p_ = r.ptr;
  }

  void put_whole(whole_number value) noexcept {
    put_with([value](char* a, char* b) { return to_chars(a, b, value); });
  }

  // Thousands separators every three digits.
  void put_grouped(whole_number value) noexcept {
    char digits[max_decimal_digits];
    const std::to_chars_result r = to_chars(digits, digits + max_decimal_digits, value);
    const auto n = static_cast<std::size_t>(r.ptr - digits);
    for (std::size_t i = 0; i < n; ++i) {
      if (i != 0 && (n - i) % 3 == 0) {
        put(",");
      }
      put(std::string_view(digits + i, 1));
    }
  }

  [[nodiscard]] bool full() const noexcept { return full_; }
  [[nodiscard]] bool failed() const noexcept { return failed_; }
  [[nodiscard]] char* position() const noexcept { return p_; }

 private:
  char* p_;
  char* last_;
  bool full_ = false;
  bool failed_ = false;
};

bool is_money(const numeral_value& v) noexcept {
  const counter_class* c = v.counter != no_counter ? class_of(v.counter) : nullptr;
  return c != nullptr && c->kind == found_kind::money;
}

// Counters that label (2024년, 3층, 제5회): their numbers take no separators.
constexpr bool labels_its_number(counter_id counter) noexcept {
  const counter_class* c = class_of(counter);
  if (c == nullptr) {
    return false;
  }
  if (c->kind == found_kind::date || c->kind == found_kind::time || c->kind == found_kind::ordinal) {
    return true;
  }
  constexpr std::string_view labels[] = {"호", "층", "학년", "회", "세기", "교시", "쪽",
                                         "페이지", "급", "과", "편", "항", "조", "번", "동"};
  // std::any_of, not std::ranges: the WebAssembly build's libc++ has no
  // ranges algorithms yet.
  const std::string_view word = counter_of(counter).word;
  return std::any_of(std::begin(labels), std::end(labels),
                     [word](std::string_view label) { return same_bytes(word, label); });
}

// labels_its_number of every counter id (no_counter's is false), so that
// the writer asks one load of each number.
constexpr std::array<bool, counters.size() + 1> make_label_counters() noexcept {
  std::array<bool, counters.size() + 1> labels{};
  for (std::size_t i = 0; i < counters.size(); ++i) {
    labels[i + 1] = labels_its_number(id_of_counter(i));
  }
  return labels;
}

inline constexpr std::array<bool, counters.size() + 1> label_counters = make_label_counters();

bool is_label(const numeral_value& v) noexcept {
  if (v.ordinal != ordinal_form::none) {
    return true;
  }
  return v.counter < label_counters.size() && label_counters[v.counter];
}

// 12억 3,000만: the myriad groups from the highest, each grouped by three
// digits and followed by its unit.
// Gives whether it ended with a unit (12억 3,000만) rather than digits.
bool put_myriads(writer& out, whole_number value) noexcept {
  std::uint32_t groups[6] = {};
  char digits[max_decimal_digits];
  const std::to_chars_result r = to_chars(digits, digits + max_decimal_digits, value);
  const auto n = static_cast<std::size_t>(r.ptr - digits);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t place = n - 1 - i;
    groups[place / 4] = groups[place / 4] * 10 + static_cast<std::uint32_t>(digits[i] - '0');
  }
  bool first = true;
  bool unit_last = false;
  for (std::size_t q = 6; q-- > 0;) {
    if (groups[q] == 0) {
      continue;
    }
    if (!first) {
      out.put(" ");
    }
    first = false;
    out.put_grouped(groups[q]);
    unit_last = q != 0;
    if (q != 0) {
      char unit[4] = {};
      const std::size_t length = encode_utf8(large_unit_chars[q], unit);
      out.put(std::string_view(unit, length));
    }
  }
  return unit_last;
}

// A spoken number with digits, as news writes it.
void write_digits(writer& out, const numeral_value& v) noexcept {
  if (v.ordinal == ordinal_form::je) {
    out.put("제");
  }
  if (v.negative) {
    out.put("-");
  }
  const bool money = is_money(v);
  const bool label = is_label(v);
  bool spaced_counter = false;
  if (v.kind == number_kind::fraction) {
    if (v.whole != whole_number{}) {
      out.put_whole(v.whole);
      out.put(" ");
    }
    out.put_whole(v.numerator);
    out.put("/");
    out.put_whole(v.denominator);
  } else if (money && v.kind == number_kind::whole && v.whole >= whole_number{10000}) {
    // 12억 3,000만 원: the myriad groups with their units, each grouped.
    // 12억 3,000만 원, but 1만 5,000원: the counter after a unit is spaced.
    spaced_counter = put_myriads(out, v.whole);
  } else {
    if (label || v.whole < whole_number{1000}) {
      out.put_whole(v.whole);
    } else {
      out.put_grouped(v.whole);
    }
    if (v.kind == number_kind::decimal) {
      out.put(".");
      out.put(v.fraction_view());
    }
  }
  if (v.counter != no_counter) {
    const counter_class* c = class_of(v.counter);
    if (spaced_counter) {
      out.put(" ");
    }
    // The counter's own word: a month's name (유월) holds it with more.
    out.put(c != nullptr && !c->symbol.empty() ? c->symbol : word_of_counter(v.counter));
  }
}


// A written number spelled out as spoken.
void write_spoken(writer& out, const text_part& part) noexcept {
  if (part.digit_string) {
    // Digit by digit, 0 as 공, the groups apart.
    for (const char* p = part.start; p < part.end; ++p) {
      if (*p >= '0' && *p <= '9') {
        const char32_t syllable = *p == '0' ? U'공' : digit_chars[static_cast<std::size_t>(*p - '0')];
        char bytes[max_utf8_bytes];
        out.put(std::string_view(bytes, encode_utf8(syllable, bytes)));
      } else {
        out.put(" ");
      }
    }
    return;
  }
  const auto spell = [&out](const numeral_value& v) {
    out.put_with([&v](char* a, char* b) { return format_number(a, b, v, numeral_style::spaced); });
  };
  if (part.clock) {
    // 14:05 is 십사 시 오 분: the hour by the counter 시, minutes and
    // seconds that are not zero by 분 and 초.
    numeral_value hour;
    hour.whole = part.value.whole;
    hour.counter = find_counter("시");
    spell(hour);
    const std::pair<std::uint32_t, std::string_view> rest[] = {
        {part.minute, "분"}, {part.has_second ? part.second : 0, "초"}};
    for (const auto& [amount, word] : rest) {
      if (amount != 0) {
        numeral_value v;
        v.whole = amount;
        v.counter = find_counter(word);
        out.put(" ");
        spell(v);
      }
    }
    return;
  }
  numeral_value v = part.value;
  // +3 is 플러스 삼: the value has no sign to write.
  if (*part.start == '+') {
    out.put(plus_word);
    out.put(" ");
  }
  if (part.unit != nullptr) {
    if (part.unit->kind == unit_kind::currency) {
      v.counter = find_counter(part.unit->spoken);
      spell(v);
      return;
    }
    if (!part.unit->spoken_before.empty()) {
      out.put(part.unit->spoken_before);
      out.put(" ");
    }
    if (part.below_zero) {
      out.put(below_zero_word);
      out.put(" ");
      v.negative = false;
    }
    spell(v);
    out.put(" ");
    out.put(part.unit->spoken);
    return;
  }
  spell(v);
}

// A spoken number with digits.
void write_written(writer& out, const text_part& part) noexcept {
  if (part.digit_string) {
    for (const char* p = part.start; p < part.end;) {
      const decoded_char c = decode_utf8(p, part.end);
      if (c.value == U'공' || c.value == zero_word) {
        out.put("0");
      } else if (const std::size_t k = digit_chars.find(c.value); k != std::u32string_view::npos) {
        const char digit = static_cast<char>('0' + k);
        out.put(std::string_view(&digit, 1));
      } else {
        // A blank or 에 between the groups, once.
        const char* group = p + c.length;
        while (group < part.end && !is_sino_digit(character_at(group, part.end))) {
          group += decode_utf8(group, part.end).length;
        }
        out.put("-");
        p = group;
        continue;
      }
      p += c.length;
    }
    return;
  }
  numeral_value v = part.value;
  if (part.below_zero) {
    out.put(below_zero_word);
    out.put(" ");
    v.negative = false;
  }
  if (starts_with(part.start, part.end, plus_word)) {
    out.put("+");
  }
  write_digits(out, v);
  if (part.unit != nullptr) {
    out.put(part.unit->symbol);
  }
}

static_assert(std::is_aggregate_v<text_part> && std::is_trivially_copy_assignable_v<text_part> &&
                  std::is_trivially_destructible_v<text_part>,
              "rewrite_text's part lives in bytes and is assigned whole");

// Which numbers rewrite_text's walk finds.
enum class numbers_found : std::uint8_t {
  every,    // next()'s: spoken and written
  written,  // next_written()'s, where the text allows it: those next() finds written
};

// Copies the text, each number of the kind `spoken` rewritten by `rewrite`.
template <typename Rewrite>
std::to_chars_result rewrite_text(const char* first, const char* last, char* out_first,
                                  char* out_last, bool spoken, Rewrite rewrite,
                                  numbers_found found = numbers_found::every) noexcept {
  writer out(out_first, out_last);
  const scanner s(first, last);
  const char* copied = first;
  bool written_only = false;
  if (found == numbers_found::written) {
    const unsigned kinds = written_starts_in(first, last);
    if (kinds == 0) {
      // No written number: the text as it is.
      out.put(std::string_view(first, static_cast<std::size_t>(last - first)));
      return out.full() ? std::to_chars_result{out_last, std::errc::value_too_large}
                        : std::to_chars_result{out.position(), std::errc{}};
    }
    written_only = kinds == tried;
  }
  // The part each find gives, in room left unset rather than cleared for
  // every line: a find that holds assigns it whole (from text_part{} or a
  // part of its own) before it returns, and none is read before one. The
  // bytes' array begins the lifetime of the text_part, of an implicit-
  // lifetime type, in its storage.
  alignas(text_part) unsigned char room[sizeof(text_part)];
  text_part& part = *std::launder(reinterpret_cast<text_part*>(room));
  for (const char* from = first; written_only ? s.next_written(from, part) : s.next(from, part);
       from = part.end) {
    if (part.spoken != spoken) {
      continue;
    }
    // A number is rewritten into room of its own first, so that one the
    // formatter refuses stays as it was.
    char scratch[max_number_bytes + 64];
    writer piece(scratch, scratch + sizeof scratch);
    rewrite(piece, part);
    if (piece.failed() || piece.full()) {
      continue;
    }
    out.put(std::string_view(copied, static_cast<std::size_t>(part.start - copied)));
    out.put(std::string_view(scratch, static_cast<std::size_t>(piece.position() - scratch)));
    copied = part.end;
  }
  out.put(std::string_view(copied, static_cast<std::size_t>(last - copied)));
  if (out.full()) {
    return {out_last, std::errc::value_too_large};
  }
  return {out.position(), std::errc{}};
}

}  // namespace
}  // namespace detail

namespace detail {
namespace {

// find_number by the scanner's fast walk or its reference.
enum class walk : std::uint8_t { fast, every_start, reader_alone };

bool find_number_by(walk how, const char* first, const char* last, std::size_t from,
                    found_number& found) noexcept {
  if (first == nullptr || from > static_cast<std::size_t>(last - first)) {
    return false;
  }
  const scanner s(first, last);
  text_part part;
  const bool found_one = how == walk::fast ? s.next(first + from, part)
                                            : s.next_at_every_start(first + from, part,
                                                                    how == walk::every_start);
  if (!found_one) {
    return false;
  }
  found = found_number{};
  found.start = static_cast<std::size_t>(part.start - first);
  found.end = static_cast<std::size_t>(part.end - first);
  found.value = part.value;
  found.value.counter_offset += static_cast<std::uint32_t>(found.start);
  found.kind = part.kind;
  found.spoken = part.spoken;
  if (part.unit != nullptr) {
    found.unit = part.unit->symbol;
  }
  if (part.digit_string) {
    // The digits as one number: at most 12 of them.
    std::uint64_t digits = 0;
    for (const char* p = part.start; p < part.end;) {
      const decoded_char c = decode_utf8(p, part.end);
      const std::size_t k = c.value >= U'0' && c.value <= U'9'
                                ? static_cast<std::size_t>(c.value - U'0')
                                : digit_chars.find(c.value == zero_word ? U'공' : c.value);
      if (k < 10) {
        digits = digits * 10 + k;
      }
      p += c.length;
    }
    found.value = numeral_value{};
    found.value.whole = digits;
  }
  return true;
}

}  // namespace

bool find_number_at_every_start(const char* first, const char* last, std::size_t from,
                                found_number& found) noexcept {
  return find_number_by(walk::every_start, first, last, from, found);
}

bool find_number_by_reader_alone(const char* first, const char* last, std::size_t from,
                                 found_number& found) noexcept {
  return find_number_by(walk::reader_alone, first, last, from, found);
}

std::to_chars_result to_spoken_by_every_number(const char* first, const char* last,
                                               char* out_first, char* out_last) noexcept {
  return rewrite_text(first, last, out_first, out_last, false, write_spoken);
}

}  // namespace detail

bool find_number(const char* first, const char* last, std::size_t from,
                 found_number& found) noexcept {
  return detail::find_number_by(detail::walk::fast, first, last, from, found);
}

std::to_chars_result to_written(const char* first, const char* last, char* out_first,
                                char* out_last) noexcept {
  return detail::rewrite_text(first, last, out_first, out_last, true, detail::write_written);
}

std::to_chars_result to_spoken(const char* first, const char* last, char* out_first,
                               char* out_last) noexcept {
  return detail::rewrite_text(first, last, out_first, out_last, false, detail::write_spoken,
                              detail::numbers_found::written);
}

}  // namespace korean_numeral
