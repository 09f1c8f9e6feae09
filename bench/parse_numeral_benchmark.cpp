// Times the strict parser against the evaluator on the same UTF-8 texts,
// the canonical numerals of random values and the largest numeral, and
// prints the ratio of their times per numeral.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "korean_numeral.h"
#include "numeral_corpus.h"
#include "utf8_encoder.h"

namespace {

namespace bench = korean_numeral::bench;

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

std::vector<utf8_corpus> corpora() {
  std::vector<utf8_corpus> result;
  utf8_corpus canonical{"canonical", {}};
  for (const std::uint64_t value : bench::random_values(4096, 20261220)) {
    canonical.texts.push_back(utf8_of(bench::canonical_numeral(value)));
  }
  result.push_back(std::move(canonical));
  result.push_back({"largest",
                    {"구천구백구십구해구천구백구십구경구천구백구십구조"
                     "구천구백구십구억구천구백구십구만구천구백구십구"}});
  return result;
}

void parse(benchmark::State& state, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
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
  state.counters["per_numeral"] = benchmark::Counter(
      static_cast<double>(texts.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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

// Keeps the median time of each repeated benchmark, for the ratios.
class median_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratio(const std::string& what, const std::string& slow, const std::string& fast) {
    const auto s = seconds_.find(slow);
    const auto f = seconds_.find(fast);
    if (s != seconds_.end() && f != seconds_.end()) {
      std::printf("%-60s %6.2f\n", what.c_str(), s->second / f->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions of the benchmarks are interleaved at random, so that a drift
  // in the machine's speed falls on all of them alike; the medians are kept.
  // Arguments given later override this.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {interleave.data(), repetitions.data(), aggregates.data()});
  int arg_count = static_cast<int>(args.size());
  benchmark::Initialize(&arg_count, args.data());

  const std::vector<utf8_corpus> texts = corpora();
  for (const utf8_corpus& corpus : texts) {
    benchmark::RegisterBenchmark(("parse_numeral_utf8/" + corpus.name).c_str(), parse,
                                 corpus.texts);
    benchmark::RegisterBenchmark(("evaluate_numeral_utf8/" + corpus.name).c_str(), evaluate,
                                 corpus.texts);
  }

  median_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nratios of time per numeral (medians of the repetitions)\n");
  for (const utf8_corpus& corpus : texts) {
    reporter.print_ratio("parse_numeral_utf8 / evaluate_numeral_utf8, " + corpus.name,
                         "parse_numeral_utf8/" + corpus.name,
                         "evaluate_numeral_utf8/" + corpus.name);
  }
  return 0;
}
