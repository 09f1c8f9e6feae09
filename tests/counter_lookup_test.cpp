// The counter index finds what a scan of the whole counter table finds: the
// first sense of the longest word the text begins with, on every counter,
// every cut of one, and a counter before each kind of next character.
#include "lexicon/counters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace detail = korean_numeral::detail;
using detail::counters;

// The table read from start to end: the longest word, the first entry of
// that length (the first sense of its word).
detail::counter_index::found longest_by_scan(std::string_view text) {
  detail::counter_index::found found;
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const std::string_view word = counters[i].word;
    if (word.size() > found.length && text.substr(0, word.size()) == word) {
      found.index = i;
      found.length = word.size();
    }
  }
  if (found.index < counters.size()) {
    found.index = detail::first_sense(found.index);
  }
  return found;
}

void expect_same_lookup(const std::string& text) {
  const detail::counter_index::found by_index =
      detail::counters_by_first_syllable.longest_at(text.data(), text.data() + text.size());
  const detail::counter_index::found by_scan = longest_by_scan(text);
  EXPECT_EQ(by_index.index, by_scan.index) << text;
  EXPECT_EQ(by_index.length, by_scan.length) << text;
}

// What may follow a counter: nothing, a blank, 째, a digit, a letter, a
// syllable of no counter, a numeral's syllable, a stray continuation byte,
// the lead of a cut syllable, and every counter word (개 then 월 is 개월).
std::vector<std::string> next_characters() {
  std::vector<std::string> next = {"",   " ",  "\t", "\u3000", "째", "3",    "a",   "의",
                                   "삼", "십", "만", "하나",   "\x80", "\xEA", "\xEC\x9D"};
  std::transform(counters.begin(), counters.end(), std::back_inserter(next),
                 [](const detail::counter_entry& c) { return std::string(c.word); });
  return next;
}

TEST(counter_lookup, equals_the_scan_after_every_counter_and_its_cuts) {
  const std::vector<std::string> next = next_characters();
  for (const detail::counter_entry& c : counters) {
    for (std::size_t cut = 0; cut <= c.word.size(); ++cut) {
      expect_same_lookup(std::string(c.word.substr(0, cut)));
    }
    for (const std::string& after : next) {
      std::string text(c.word);
      text += after;
      expect_same_lookup(text);
    }
  }
}

TEST(counter_lookup, equals_the_scan_on_every_pair_of_counter_syllables) {
  std::vector<std::string> syllables;
  for (const detail::counter_entry& c : counters) {
    for (std::size_t i = 0; i + 3 <= c.word.size(); i += 3) {
      syllables.emplace_back(c.word.substr(i, 3));
    }
  }
  for (const std::string& first : syllables) {
    for (const std::string& second : syllables) {
      std::string text = first;
      text += second;
      expect_same_lookup(text);
    }
  }
}

TEST(counter_lookup, finds_every_counter_at_its_first_sense) {
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const std::string_view word = counters[i].word;
    const detail::counter_index::found found =
        detail::counters_by_first_syllable.longest_at(word.data(), word.data() + word.size());
    EXPECT_EQ(found.index, detail::first_sense(i)) << word;
    EXPECT_EQ(found.length, word.size()) << word;
  }
}

}  // namespace
