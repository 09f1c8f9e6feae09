// Times numbers in every form: the strict parser on native and mixed
// numerals against the Sino spellings of the same values, per character,
// and on counters and ordinals, per item. Prints the ratios.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "every_form_corpus.h"
#include "korean_numeral.h"
#include "ratio_reporter.h"

namespace {

namespace bench = korean_numeral::bench;

void per(benchmark::State& state, const char* what, std::size_t count) {
  state.counters[what] = benchmark::Counter(
      static_cast<double>(count),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::size_t chars_of(const bench::number_corpus& corpus) {
  std::size_t chars = 0;
  for (const bench::number_text& t : corpus.texts) {
    chars += bench::char_count(t.text);
  }
  return chars;
}

bool reads_numeral(const bench::number_text& t) {
  const korean_numeral::parse_result r = korean_numeral::parse_numeral_utf8(t.text);
  return r && r.value == t.value;
}

bool reads_number(const bench::number_text& t) {
  const korean_numeral::number_result r = korean_numeral::parse_number_utf8(t.text);
  // By the word: 장 after 제 is the Sino sense (제삼 장), not the first.
  return r && r.value.whole == t.value &&
         korean_numeral::counter_word(r.value.counter) == korean_numeral::counter_word(t.counter);
}

// The numeral corpora, each beside the Sino spellings of its values,
// without the numerals that either parser does not read and the Sino
// spellings of their values; says how many it leaves out.
std::vector<bench::number_corpus> read_pairs(std::vector<bench::number_corpus> corpora) {
  for (std::size_t i = 0; i + 1 < corpora.size(); i += 2) {
    bench::number_corpus& other = corpora[i];
    bench::number_corpus& sino = corpora[i + 1];
    std::vector<bench::number_text> kept_other;
    std::vector<bench::number_text> kept_sino;
    std::vector<std::string> left_out;
    for (std::size_t k = 0; k < other.texts.size(); ++k) {
      if (reads_numeral(other.texts[k]) && reads_number(other.texts[k])) {
        kept_other.push_back(other.texts[k]);
        kept_sino.push_back(sino.texts[k]);
      } else {
        left_out.push_back(other.texts[k].text);
      }
    }
    if (!left_out.empty()) {
      std::printf("%s: %zu of %zu numerals left out, not read, such as %s\n", other.name.c_str(),
                  left_out.size(), other.texts.size(), left_out.front().c_str());
    }
    other.texts = std::move(kept_other);
    sino.texts = std::move(kept_sino);
  }
  return corpora;
}

// Times `parse` over the corpus, once each text is known to give its value.
template <auto parse, auto reads>
void parse_corpus(benchmark::State& state, const bench::number_corpus& corpus) {
  for (const bench::number_text& t : corpus.texts) {
    if (!reads(t)) {
      state.SkipWithError(("not read as made: " + t.text).c_str());
      return;
    }
  }
  for (auto _ : state) {
    for (const bench::number_text& t : corpus.texts) {
      benchmark::DoNotOptimize(parse(t.text));
    }
  }
  per(state, "per_item", corpus.texts.size());
  per(state, "per_char", chars_of(corpus));
}

korean_numeral::parse_result parse_numeral(const std::string& text) {
  return korean_numeral::parse_numeral_utf8(text);
}
korean_numeral::number_result parse_number(const std::string& text) {
  return korean_numeral::parse_number_utf8(text);
}

// The time per item of `name` in ns, `items` a run; 0 where it did not run.
double per_item(const bench::ratio_reporter& reporter, const std::string& name,
                std::size_t items) {
  const double total = reporter.seconds(name);
  return total > 0 ? total / static_cast<double>(items) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::initialize_interleaved(argc, argv);

  // 1. The strict parser.
  constexpr std::size_t corpus_size = 4096;
  const std::vector<bench::number_corpus> numerals = read_pairs(bench::numeral_corpora(corpus_size));
  for (const bench::number_corpus& corpus : numerals) {
    bench::repeated(benchmark::RegisterBenchmark(("parse_numeral_utf8/" + corpus.name).c_str(),
                                                 parse_corpus<parse_numeral, reads_numeral>,
                                                 corpus));
    bench::repeated(benchmark::RegisterBenchmark(("parse_number_utf8/" + corpus.name).c_str(),
                                                 parse_corpus<parse_number, reads_number>, corpus));
  }
  const std::vector<bench::number_corpus> counters = bench::counter_corpora(corpus_size);
  for (const bench::number_corpus& corpus : counters) {
    bench::repeated(benchmark::RegisterBenchmark(("parse_number_utf8/" + corpus.name).c_str(),
                                                 parse_corpus<parse_number, reads_number>, corpus));
  }

  bench::ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nthe strict parser: ns per character, and the ratio to the Sino spelling\n");
  for (const char* parser : {"parse_numeral_utf8", "parse_number_utf8"}) {
    for (std::size_t i = 0; i + 1 < numerals.size(); i += 2) {
      const bench::number_corpus& other = numerals[i];
      const bench::number_corpus& sino = numerals[i + 1];
      const double other_ns = per_item(reporter, std::string(parser) + "/" + other.name,
                                       chars_of(other));
      const double sino_ns = per_item(reporter, std::string(parser) + "/" + sino.name,
                                      chars_of(sino));
      if (other_ns > 0 && sino_ns > 0) {
        std::printf("%-22s %-8s %6.2f ns, Sino %6.2f ns, ratio %5.2f\n", parser,
                    other.name.c_str(), other_ns, sino_ns, other_ns / sino_ns);
      }
    }
  }
  std::printf("\nthe strict parser: ns per item of counters and ordinals\n");
  for (const bench::number_corpus& corpus : counters) {
    const double ns = per_item(reporter, "parse_number_utf8/" + corpus.name, corpus.texts.size());
    if (ns > 0) {
      std::printf("parse_number_utf8 %-16s %6.1f ns (%s ...)\n", corpus.name.c_str(), ns,
                  corpus.texts.front().text.c_str());
    }
  }

  return 0;
}
