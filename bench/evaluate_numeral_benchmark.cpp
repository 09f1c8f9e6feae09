// Times the evaluator per numeral and per character: each entry point (wide
// pointer, wide view, UTF-8), each UTF-8 walk the processor runs, a floor
// for each encoding and, where ICU is built in, ICU's Korean spell-out
// parser; then prints the times and their ratios.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "korean_numeral.h"
#include "numeral_corpus.h"
#include "ratio_reporter.h"
#include "utf8/utf8_encoder.h"
#include "evaluate/walk_registry.h"

#ifdef KOREAN_NUMERAL_BENCH_ICU
#include "icu_spellout.h"
#endif

namespace {

using korean_numeral::evaluate_numeral;
using korean_numeral::evaluate_numeral_utf8;
using korean_numeral::max_numeral_chars;
namespace bench = korean_numeral::bench;
namespace detail = korean_numeral::detail;

// The floors: the least work any evaluator of these texts must do. Each
// reads every byte of the text once, up to its end or a NUL, and does one
// dependent operation (an addition) for every four bytes: one per wide
// character, and for UTF-8 at most one per character, since no character
// but ASCII is shorter. Called through a function boundary, as the
// evaluator is. The early exits keep compilers from vectorising them.
[[gnu::noinline]] std::uint32_t floor_wide(const wchar_t* text) noexcept {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < max_numeral_chars && text[i] != 0; ++i) {
    sum += static_cast<std::uint32_t>(text[i]);
  }
  return sum;
}

[[gnu::noinline]] std::uint32_t floor_utf8(std::string_view text) noexcept {
  std::uint32_t sum = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  for (; end - p >= 4; p += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, p, sizeof word);
    // Whether one of the four bytes is zero, without a branch on each.
    if (((word - 0x01010101U) & ~word & 0x80808080U) != 0) {
      break;
    }
    sum += word;
  }
  for (; p != end && *p != 0; ++p) {
    sum += static_cast<unsigned char>(*p);
  }
  return sum;
}

// Many short repetitions, interleaved: the machine's speed drifts within
// seconds, and the median of many short runs follows that least.
constexpr int repetitions = 15;

benchmark::internal::Benchmark* repeated(benchmark::internal::Benchmark* b) {
  return b->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

std::string utf8_of(const std::wstring& text) {
  std::string bytes;
  char buffer[detail::max_utf8_bytes];
  for (const wchar_t c : text) {
    bytes.append(buffer, detail::encode_utf8(static_cast<char32_t>(c), buffer));
  }
  return bytes;
}

// One corpus in both encodings.
struct texts {
  std::string name;
  std::vector<std::wstring> wide;
  std::vector<std::string> utf8;
  std::size_t chars = 0;
};

texts texts_of(std::string name, std::vector<std::wstring> wide) {
  texts t{std::move(name), std::move(wide), {}, 0};
  for (const std::wstring& text : t.wide) {
    t.utf8.push_back(utf8_of(text));
    t.chars += text.size();
  }
  return t;
}

void set_counters(benchmark::State& state, const texts& t) {
  using benchmark::Counter;
  state.counters["per_numeral"] = Counter(static_cast<double>(t.wide.size()),
                                          Counter::kIsIterationInvariantRate | Counter::kInvert);
  state.counters["per_char"] =
      Counter(static_cast<double>(t.chars), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

template <typename Walk>
void register_wide(const std::string& name, const texts& t, Walk walk) {
  repeated(benchmark::RegisterBenchmark(name.c_str(), [&t, walk](benchmark::State& state) {
    for (auto _ : state) {
      for (const std::wstring& text : t.wide) {
        benchmark::DoNotOptimize(walk(text));
      }
    }
    set_counters(state, t);
  }));
}

template <typename Walk>
void register_utf8(const std::string& name, const texts& t, Walk walk) {
  repeated(benchmark::RegisterBenchmark(name.c_str(), [&t, walk](benchmark::State& state) {
    for (auto _ : state) {
      for (const std::string& text : t.utf8) {
        benchmark::DoNotOptimize(walk(text));
      }
    }
    set_counters(state, t);
  }));
}

// Registers every entry point, walk and floor on one corpus.
void register_all(const texts& t) {
  register_wide("floor_wide/" + t.name, t,
                [](const std::wstring& text) { return floor_wide(text.c_str()); });
  register_utf8("floor_utf8/" + t.name, t, [](const std::string& text) { return floor_utf8(text); });
  register_wide("wide_pointer/" + t.name, t,
                [](const std::wstring& text) { return evaluate_numeral(text.c_str()); });
  register_wide("wide_view/" + t.name, t,
                [](const std::wstring& text) { return evaluate_numeral(std::wstring_view(text)); });
  register_utf8("utf8/" + t.name, t,
                [](const std::string& text) { return evaluate_numeral_utf8(text); });
  for (const detail::utf8_walk_path& path : detail::utf8_walk_paths) {
    register_utf8(std::string("utf8_") + path.name + "/" + t.name, t,
                  [walk = path.evaluate](const std::string& text) { return walk(text); });
  }
}

// The time per numeral and per character of each walk on one corpus, with
// its ratios to the wide walk and to its encoding's floor.
void print_corpus_table(const bench::ratio_reporter& reporter, const texts& t) {
  std::printf("\n%s (%zu numerals, %zu characters)\n", t.name.c_str(), t.wide.size(), t.chars);
  std::printf("  %-20s %12s %10s %9s %9s\n", "walk", "ns/numeral", "ns/char", "/ wide", "/ floor");
  const double wide = reporter.seconds("wide_pointer/" + t.name);
  std::vector<std::string> walks = {"floor_wide", "floor_utf8", "wide_pointer", "wide_view", "utf8"};
  for (const detail::utf8_walk_path& path : detail::utf8_walk_paths) {
    walks.push_back(std::string("utf8_") + path.name);
  }
  for (const std::string& walk : walks) {
    const double s = reporter.seconds(walk + "/" + t.name);
    if (s <= 0) {
      continue;
    }
    const bool utf8 = walk.rfind("utf8", 0) == 0 || walk == "floor_utf8";
    const double floor = reporter.seconds((utf8 ? "floor_utf8/" : "floor_wide/") + t.name);
    std::printf("  %-20s %12.2f %10.3f %9.2f %9.2f\n", walk.c_str(),
                s / static_cast<double>(t.wide.size()),
                s / static_cast<double>(t.chars), s / wide, floor > 0 ? s / floor : 0.0);
  }
}

#ifdef KOREAN_NUMERAL_BENCH_ICU
// ICU's own spelling of the canonical corpus's values, which is what its
// parser accepts (with spaces between the groups).
struct icu_corpus {
  std::vector<icu::UnicodeString> icu_texts;
  texts ours;  // the same texts, for the evaluator
};

icu_corpus make_icu_corpus(const bench::icu_spellout& icu,
                           const std::vector<std::uint64_t>& values) {
  icu_corpus corpus;
  std::vector<std::wstring> wide_texts;
  for (const std::uint64_t value : values) {
    icu::UnicodeString text = icu.format(static_cast<double>(value));
    std::wstring wide;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
      wide += static_cast<wchar_t>(text.char32At(i));
    }
    corpus.icu_texts.push_back(std::move(text));
    wide_texts.push_back(std::move(wide));
  }
  corpus.ours = texts_of("icu_spelling", std::move(wide_texts));
  return corpus;
}

// Values on which the evaluators disagree: a fault of ours, or a difference
// to document.
void report_disagreements(const bench::icu_spellout& icu, const std::vector<std::uint64_t>& values,
                          const icu_corpus& corpus) {
  std::size_t disagreements = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto value = static_cast<double>(values[i]);
    const double ours = evaluate_numeral(corpus.ours.wide[i].c_str());
    const double ours_utf8 = evaluate_numeral_utf8(corpus.ours.utf8[i]);
    const double theirs = icu.parse(corpus.icu_texts[i]);
    if (ours != value || ours_utf8 != value || theirs != value) {
      if (++disagreements <= 10) {
        std::printf("disagreement: %.0f spelled %s: evaluate_numeral %.0f, UTF-8 %.0f, ICU %.0f\n",
                    value, corpus.ours.utf8[i].c_str(), ours, ours_utf8, theirs);
      }
    }
  }
  std::printf("ICU and evaluate_numeral disagree on %zu of %zu values\n", disagreements,
              values.size());
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // A tenth of a second a repetition, unless the arguments say otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string min_time = "--benchmark_min_time=0.1";
  args.insert(args.begin() + 1, min_time.data());
  bench::initialize_interleaved(static_cast<int>(args.size()), args.data());

  std::vector<texts> corpora;
  for (bench::corpus& corpus : bench::benchmark_corpora()) {
    corpora.push_back(texts_of(corpus.name, std::move(corpus.texts)));
  }
  for (const texts& t : corpora) {
    register_all(t);
  }

#ifdef KOREAN_NUMERAL_BENCH_ICU
  const bench::icu_spellout icu;
  const std::vector<std::uint64_t> values = bench::random_values(4096, 20261220);
  const icu_corpus spelled = make_icu_corpus(icu, values);
  report_disagreements(icu, values, spelled);
  register_all(spelled.ours);
  repeated(benchmark::RegisterBenchmark(
      "icu_parse/icu_spelling", [&spelled, &icu](benchmark::State& state) {
        for (auto _ : state) {
          for (const icu::UnicodeString& text : spelled.icu_texts) {
            benchmark::DoNotOptimize(icu.parse(text));
          }
        }
        set_counters(state, spelled.ours);
      }));
#endif

  bench::ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\ntimes: medians of %d interleaved repetitions\n", repetitions);
  for (const texts& t : corpora) {
    print_corpus_table(reporter, t);
  }
#ifdef KOREAN_NUMERAL_BENCH_ICU
  print_corpus_table(reporter, spelled.ours);
  std::printf("\nratios of time per numeral, ICU's spelling\n");
  reporter.print_ratio("ICU parse / evaluate_numeral (wide pointer)", "icu_parse/icu_spelling",
                       "wide_pointer/icu_spelling");
  reporter.print_ratio("ICU parse / evaluate_numeral_utf8", "icu_parse/icu_spelling",
                       "utf8/icu_spelling");
#endif
  std::printf("\nratios of time per numeral\n");
  for (const texts& t : corpora) {
    reporter.print_ratio("evaluate_numeral_utf8 / evaluate_numeral, " + t.name, "utf8/" + t.name,
                         "wide_pointer/" + t.name);
    reporter.print_ratio("evaluate_numeral_utf8 / decoded UTF-8 walk, " + t.name, "utf8/" + t.name,
                         "utf8_decoded/" + t.name);
    reporter.print_ratio("evaluate_numeral / floor, " + t.name, "wide_pointer/" + t.name,
                         "floor_wide/" + t.name);
  }
  return 0;
}
