// The native reader finds its words by their first syllable's slot; read
// word by word from the lexicon's lists instead (below), every text of up
// to four pieces (the native words' syllables, blanks, other characters,
// cut syllables) reads the same.
#include "parse/native_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/native_words.h"
#include "utf8/utf8_decoder.h"

namespace {

namespace detail = korean_numeral::detail;
using detail::native_read;
using detail::ones_form;

// The length is compared first, so the view never reaches past end, even when a syllable is cut
// short.
bool begins_with(const char* p, const char* end, std::string_view word) {
  return static_cast<std::size_t>(end - p) >= word.size() &&
         std::string_view(p, word.size()) == word;
}

// The longest ones word at p, the first of the list among equals.
const detail::native_detail::ones_word* ones_by_list(const char* p, const char* end) {
  const detail::native_detail::ones_word* found = nullptr;
  for (const detail::native_detail::ones_word& w : detail::native_detail::ones_words) {
    // Only a strictly longer word replaces the one found, which is what keeps the earlier entry on
    // a tie.
    if ((found == nullptr || w.text.size() > found->text.size()) && begins_with(p, end, w.text)) {
      found = &w;
    }
  }
  return found;
}

// The reading word by word: the tens in order, then the ones.
native_read read_by_list(const char* p, const char* end) {
  native_read r;
  // A Hangul syllable takes three bytes in UTF-8, so a shorter rest holds no word. Testing the
  // length first also means nothing is decoded from an empty range.
  if (end - p < 3 || !detail::native_starts.has(detail::decode_utf8(p, end).value)) {
    return r;
  }
  const char* q = p;
  // Index 0 stands for no tens, so the search starts at 1 and r.tens == 0 afterwards means that
  // none matched.
  for (std::uint32_t t = 1; t < detail::native_tens.size(); ++t) {
    if (begins_with(q, end, detail::native_tens[t].cardinal)) {
      r.tens = t;
      q += detail::native_tens[t].cardinal.size();
      r.seumul = t == 2;
      break;
    }
    // Where both forms are spelled alike, the cardinal test above has already failed. An
    // attributive match returns at once, so no ones word is read after it.
    if (detail::native_tens[t].attributive != detail::native_tens[t].cardinal &&
        begins_with(q, end, detail::native_tens[t].attributive)) {
      r.tens = t;
      r.sumu = true;
      r.value = 10 * t;
      r.end = q + detail::native_tens[t].attributive.size();
      return r;
    }
  }
  if (r.tens != 0) {
    r.value = 10 * r.tens;
    // The end is set before blanks are skipped: if no ones word follows, the blanks stay outside
    // the reading.
    r.end = q;
    const char* at = detail::skip_blanks(q, end);
    const detail::native_detail::ones_word* w = ones_by_list(at, end);
    // 서른 셋 gives 30 + 3 = 33, with ones_at past the blank. A cheot form after a ten is refused,
    // and the reading stays the ten alone.
    if (w != nullptr && w->form != ones_form::cheot) {
      r.seumul = false;
      r.ones = w->value;
      r.ones_written = w->form;
      r.ones_at = at;
      r.value += w->value;
      r.end = at + w->text.size();
    }
    return r;
  }
  // Without a ten, q is still p, no blank is skipped and a cheot form is accepted.
  const detail::native_detail::ones_word* w = ones_by_list(q, end);
  if (w != nullptr) {
    r.ones = w->value;
    r.ones_written = w->form;
    r.ones_at = q;
    r.value = w->value;
    r.end = q + w->text.size();
  }
  return r;
}

// Every syllable of the native words, and what else may stand by them.
std::vector<std::string> pieces() {
  std::vector<std::string> out = {" ", "\t", "\u3000", "삼", "십", "개", "째", "a", "3",
                                  "\xEC\x8A",  // 스 cut after two bytes
                                  "\xEB\xAC"};  // 물 cut
  const auto add_syllables = [&out](std::string_view word) {
    // Steps one three-byte syllable at a time; an empty word adds nothing.
    for (std::size_t i = 0; i + 3 <= word.size(); i += 3) {
      std::string s(word.substr(i, 3));
      bool known = false;
      for (const std::string& o : out) {
        known = known || o == s;
      }
      // A repeated piece would only repeat texts, and the number of texts grows with the fourth
      // power of the list.
      if (!known) {
        out.push_back(s);
      }
    }
  };
  for (const detail::native_ten_forms& f : detail::native_tens) {
    add_syllables(f.cardinal);
    add_syllables(f.attributive);
  }
  for (const detail::native_detail::ones_word& w : detail::native_detail::ones_words) {
    add_syllables(w.text);
  }
  return out;
}

bool same_reading(const native_read& a, const native_read& b) {
  return a.end == b.end && a.value == b.value && a.tens == b.tens && a.ones == b.ones &&
         a.ones_written == b.ones_written && a.sumu == b.sumu && a.seumul == b.seumul &&
         a.ones_at == b.ones_at;
}

void expect_same(const std::string& text, std::size_t& differ) {
  const char* first = text.data();
  const char* last = first + text.size();
  // The count rises only on a mismatch and goes on past ten, though only the first ten are
  // reported.
  if (!same_reading(detail::read_native(first, last), read_by_list(first, last)) &&
      ++differ <= 10) {
    ADD_FAILURE() << "reads otherwise: " << text;
  }
}

TEST(native_reader, reads_every_short_text_as_the_word_lists_do) {
  const std::vector<std::string> all = pieces();
  std::size_t differ = 0;
  std::size_t texts = 0;
  for (std::size_t length = 1; length <= 4; ++length) {
    // One index into the pieces per position, counted up like an odometer whose first wheel turns
    // fastest.
    std::vector<std::size_t> choice(length, 0);
    for (;;) {
      std::string text;
      for (const std::size_t c : choice) {
        text += all[c];
      }
      expect_same(text, differ);
      ++texts;
      std::size_t k = 0;
      // A wheel that reaches the end returns to 0 and carries to the next; a carry out of the last
      // one means every combination was read.
      while (k < length && ++choice[k] == all.size()) {
        choice[k++] = 0;
      }
      if (k == length) {
        break;
      }
    }
  }
  EXPECT_EQ(differ, 0U);
  // Length four alone gives the fourth power, so the shorter lengths must push the count above it.
  EXPECT_GT(texts, all.size() * all.size() * all.size() * all.size());
}

TEST(native_reader, reads_every_native_numeral) {
  for (std::size_t t = 0; t < detail::native_tens.size(); ++t) {
    for (std::size_t o = 0; o < detail::native_ones.size(); ++o) {
      // Both indexes at 0 would make an empty text.
      if (t == 0 && o == 0) {
        continue;
      }
      std::string text(detail::native_tens[t].cardinal);
      text += detail::native_ones[o].cardinal;
      const native_read r = detail::read_native(text.data(), text.data() + text.size());
      EXPECT_EQ(r.value, 10 * t + o) << text;
      EXPECT_EQ(r.end, text.data() + text.size()) << text;
    }
  }
}

}  // namespace
