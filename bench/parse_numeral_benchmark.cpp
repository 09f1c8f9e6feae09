// Times the strict parser against the evaluator on the same UTF-8 texts,
// the canonical numerals of random values and the largest numeral, and
// prints the ratio of their times per numeral.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "korean_numeral.h"
#include "numeral_corpus.h"
#include "ratio_reporter.h"
#include "utf8/utf8_encoder.h"

namespace {

namespace bench = korean_numeral::bench;

// Encodes one wchar_t at a time as a whole code point. The buffer is not terminated, so append is
// given the length that the encoder returns.
std::string utf8_of(std::wstring_view text) {
  std::string bytes;
  for (const wchar_t c : text) {
    char encoded[korean_numeral::detail::max_utf8_bytes];
    bytes.append(encoded, korean_numeral::detail::encode_utf8(static_cast<char32_t>(c), encoded));
  }
  return bytes;
}

struct utf8_corpus {
  std::string name;
  std::vector<std::string> texts;
};

// Builds the texts that both functions are timed on. The canonical ones spell a leading 만 with its
// 일, so a drawn 15000 becomes 일만오천, and the parser has to accept that form.
std::vector<utf8_corpus> corpora() {
  std::vector<utf8_corpus> result;
  utf8_corpus canonical{"canonical", {}};
  for (const std::uint64_t value : bench::random_values(4096, 20261220)) {
    canonical.texts.push_back(utf8_of(bench::canonical_numeral(value)));
  }
  result.push_back(std::move(canonical));
  // Six groups of 9999, from 해 down to the units, make 10^24 - 1, which is more than 64 bits hold.
  // An iteration over this corpus is a single numeral.
  result.push_back({"largest",
                    {"구천구백구십구해구천구백구십구경구천구백구십구조"
                     "구천구백구십구억구천구백구십구만구천구백구십구"}});
  return result;
}

void parse(benchmark::State& state, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    // Checked before the timed loop, because a refused text could end early and make the parser
    // look fast. Only acceptance is tested, not the value, and one refusal skips the benchmark
    // with an error.
    if (!korean_numeral::parse_numeral_utf8(text)) {
      state.SkipWithError("a text of the corpus is not a strict numeral");
      return;
    }
  }
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(korean_numeral::parse_numeral_utf8(text));
    }
  }
  // Inverted, the rate becomes time per numeral: 4096 texts in 819.2 microseconds read as 200 ns.
  state.counters["per_numeral"] = benchmark::Counter(
      static_cast<double>(texts.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Walks the same texts in the same order as parse, so that the two times per iteration can be
// divided directly.
void evaluate(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(korean_numeral::evaluate_numeral_utf8(text));
    }
  }
  state.counters["per_numeral"] = benchmark::Counter(
      static_cast<double>(texts.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  bench::initialize_interleaved(argc, argv);

  const std::vector<utf8_corpus> texts = corpora();
  for (const utf8_corpus& corpus : texts) {
    bench::repeated(benchmark::RegisterBenchmark(("parse_numeral_utf8/" + corpus.name).c_str(),
                                                 parse, corpus.texts));
    bench::repeated(benchmark::RegisterBenchmark(("evaluate_numeral_utf8/" + corpus.name).c_str(),
                                                 evaluate, corpus.texts));
  }

  bench::ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nratios of time per numeral (medians of the repetitions)\n");
  for (const utf8_corpus& corpus : texts) {
    // Both names must match those registered above letter for letter. Where either has no recorded
    // time, as when a filter on the command line left it out, the line is not printed.
    reporter.print_ratio("parse_numeral_utf8 / evaluate_numeral_utf8, " + corpus.name,
                         "parse_numeral_utf8/" + corpus.name,
                         "evaluate_numeral_utf8/" + corpus.name);
  }
  return 0;
}
