// Times evaluate_numeral per numeral and per character against a floor and,
// where ICU is built in, against ICU's Korean spell-out parser, then prints
// the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "korean_numeral.h"
#include "numeral_corpus.h"
#include "symbol_table.h"

#ifdef KOREAN_NUMERAL_BENCH_ICU
#include "icu_spellout.h"
#endif

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::max_numeral_chars;
namespace bench = korean_numeral::bench;

// The least work any evaluator of these texts must do: the same walk over
// the characters, with one table lookup and one addition per character.
// Called through a function boundary, as evaluate_numeral is.
[[gnu::noinline]] double floor_walk(const wchar_t* text) {
  double sum = 0;
  auto c = static_cast<char32_t>(text[0]);
  for (std::size_t i = 0; c != 0; ++i) {
    const char32_t next = i + 1 < max_numeral_chars ? static_cast<char32_t>(text[i + 1]) : 0;
    sum += korean_numeral::detail::symbols.find(c).number;
    c = next;
  }
  return sum;
}

std::size_t total_chars(const std::vector<std::wstring>& texts) {
  std::size_t chars = 0;
  for (const std::wstring& text : texts) {
    chars += text.size();
  }
  return chars;
}

void set_counters(benchmark::State& state, std::size_t numerals, std::size_t chars) {
  using benchmark::Counter;
  state.counters["per_numeral"] =
      Counter(static_cast<double>(numerals), Counter::kIsIterationInvariantRate | Counter::kInvert);
  state.counters["per_char"] =
      Counter(static_cast<double>(chars), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

template <double (*walk)(const wchar_t*)>
void walk_texts(benchmark::State& state, const std::vector<std::wstring>& texts) {
  for (auto _ : state) {
    for (const std::wstring& text : texts) {
      benchmark::DoNotOptimize(walk(text.c_str()));
    }
  }
  set_counters(state, texts.size(), total_chars(texts));
}

double evaluate(const wchar_t* text) { return evaluate_numeral(text); }

// Keeps each benchmark's time per iteration, the median where it was
// repeated, for the ratios.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                            : seconds_.count(name) == 0) {
        seconds_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratio(const std::string& what, const std::string& slow, const std::string& fast) {
    const auto s = seconds_.find(slow);
    const auto f = seconds_.find(fast);
    if (s != seconds_.end() && f != seconds_.end()) {
      std::printf("%-58s %8.1f\n", what.c_str(), s->second / f->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

#ifdef KOREAN_NUMERAL_BENCH_ICU
// ICU's own spelling of the canonical corpus's values, which is what its
// parser accepts (with spaces between the groups).
struct icu_corpus {
  std::vector<icu::UnicodeString> icu_texts;
  std::vector<std::wstring> wide_texts;  // the same texts, for evaluate_numeral
};

icu_corpus make_icu_corpus(const bench::icu_spellout& icu,
                           const std::vector<std::uint64_t>& values) {
  icu_corpus corpus;
  for (const std::uint64_t value : values) {
    icu::UnicodeString text = icu.format(static_cast<double>(value));
    std::wstring wide;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
      wide += static_cast<wchar_t>(text.char32At(i));
    }
    corpus.icu_texts.push_back(std::move(text));
    corpus.wide_texts.push_back(std::move(wide));
  }
  return corpus;
}

// Values on which the two evaluators disagree: a fault of ours, or a
// difference to document.
void report_disagreements(const bench::icu_spellout& icu, const std::vector<std::uint64_t>& values,
                          const icu_corpus& corpus) {
  std::size_t disagreements = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto value = static_cast<double>(values[i]);
    const double ours = evaluate_numeral(corpus.wide_texts[i].c_str());
    const double theirs = icu.parse(corpus.icu_texts[i]);
    if (ours != value || theirs != value) {
      if (++disagreements <= 10) {
        std::string text;
        corpus.icu_texts[i].toUTF8String(text);
        std::printf("disagreement: %.0f spelled %s: evaluate_numeral %.0f, ICU %.0f\n", value,
                    text.c_str(), ours, theirs);
      }
    }
  }
  std::printf("ICU and evaluate_numeral disagree on %zu of %zu values\n", disagreements,
              values.size());
}
#endif

}  // namespace

// This machine's timings vary from run to run: each benchmark is repeated
// and its median kept.
constexpr int repetitions = 5;

benchmark::internal::Benchmark* repeated(benchmark::internal::Benchmark* b) {
  return b->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

int main(int argc, char** argv) {
  // Repetitions of different benchmarks are interleaved at random, so that
  // a drift in the machine's speed falls on all of them alike. Arguments
  // given later override this.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int arg_count = static_cast<int>(args.size());
  benchmark::Initialize(&arg_count, args.data());

  const std::vector<bench::corpus> corpora = bench::benchmark_corpora();
  for (const bench::corpus& corpus : corpora) {
    repeated(benchmark::RegisterBenchmark((std::string("evaluate_numeral/") + corpus.name).c_str(),
                                          walk_texts<evaluate>, corpus.texts));
    repeated(benchmark::RegisterBenchmark((std::string("floor/") + corpus.name).c_str(),
                                          walk_texts<floor_walk>, corpus.texts));
  }

#ifdef KOREAN_NUMERAL_BENCH_ICU
  const bench::icu_spellout icu;
  const std::vector<std::uint64_t> values = bench::random_values(4096, 20261220);
  const icu_corpus spelled = make_icu_corpus(icu, values);
  report_disagreements(icu, values, spelled);
  repeated(benchmark::RegisterBenchmark("evaluate_numeral/icu_spelling", walk_texts<evaluate>,
                                        spelled.wide_texts));
  repeated(benchmark::RegisterBenchmark("icu_parse/icu_spelling", [&](benchmark::State& state) {
    for (auto _ : state) {
      for (const icu::UnicodeString& text : spelled.icu_texts) {
        benchmark::DoNotOptimize(icu.parse(text));
      }
    }
    set_counters(state, spelled.icu_texts.size(), total_chars(spelled.wide_texts));
  }));
#endif

  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nratios of time per numeral (medians of the repetitions)\n");
  reporter.print_ratio("ICU parse / evaluate_numeral, ICU's spelling", "icu_parse/icu_spelling",
                       "evaluate_numeral/icu_spelling");
  for (const bench::corpus& corpus : corpora) {
    const std::string name = corpus.name;
    reporter.print_ratio("evaluate_numeral / floor, " + name, "evaluate_numeral/" + name,
                         "floor/" + name);
  }
  return 0;
}
