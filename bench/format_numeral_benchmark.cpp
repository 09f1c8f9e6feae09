// Times format_numeral in each style against ICU's Korean spell-out
// formatting of the same values (where ICU is built in), and the exact
// walk against evaluate_numeral on the same texts, then prints the ratios.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "korean_numeral.h"
#include "numeral_corpus.h"
#include "ratio_reporter.h"
#include "utf8/utf8_encoder.h"

#ifdef KOREAN_NUMERAL_BENCH_ICU
#include "icu_spellout.h"
#endif

namespace {

using korean_numeral::numeral_style;
namespace bench = korean_numeral::bench;

// The name becomes the tail of a benchmark's name, as in "format_numeral/hangul". main builds that
// name once to register the run and again to look up its time, so both loops must walk this table.
struct named_style {
  const char* name;
  numeral_style style;
};

constexpr std::array<named_style, 6> styles = {{{"hangul", numeral_style::hangul},
                                                {"spaced", numeral_style::spaced},
                                                {"mixed", numeral_style::mixed},
                                                {"financial", numeral_style::financial},
                                                {"native", numeral_style::native},
                                                {"ordinal", numeral_style::ordinal}}};

void per_value(benchmark::State& state, std::size_t values) {
  state.counters["per_value"] = benchmark::Counter(
      static_cast<double>(values),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One iteration formats the whole list into a single stack buffer, each numeral over the last, so
// the loop itself allocates nothing.
void format_values(benchmark::State& state, const std::vector<std::uint64_t>& values,
                   numeral_style style) {
  std::array<char, korean_numeral::max_formatted_bytes> buffer{};
  for (auto _ : state) {
    for (const std::uint64_t value : values) {
      benchmark::DoNotOptimize(
          korean_numeral::format_numeral(buffer.data(), buffer.data() + buffer.size(), value, style));
      // Makes the compiler treat the buffer as read here; otherwise it could drop writes that the
      // next value overwrites.
      benchmark::ClobberMemory();
    }
  }
  per_value(state, values.size());
}

// Takes each wchar_t as one code point, which holds for the corpora's Hangul and ASCII even where
// wchar_t has 16 bits. The encoder's return value is the length to append: three bytes for 만, one
// for a.
std::string to_utf8(const std::wstring& text) {
  std::string bytes;
  std::array<char, korean_numeral::detail::max_utf8_bytes> encoded{};
  for (const wchar_t c : text) {
    bytes.append(encoded.data(),
                 korean_numeral::detail::encode_utf8(static_cast<char32_t>(c), encoded.data()));
  }
  return bytes;
}

// The function to time is a template argument, not a run-time pointer, so the compiler can call it
// directly and even inline it. Its result may be a double or a whole_number.
template <typename Text, auto walk>
void walk_texts(benchmark::State& state, const std::vector<Text>& texts) {
  for (auto _ : state) {
    for (const Text& text : texts) {
      benchmark::DoNotOptimize(walk(text));
    }
  }
  per_value(state, texts.size());
}

// This and the next three wrappers give each evaluator a single signature that takes the corpus's
// own string type, as walk_texts needs.
double evaluate_wide(const std::wstring& text) {
  return korean_numeral::evaluate_numeral(std::wstring_view(text));
}
korean_numeral::whole_number evaluate_wide_exactly(const std::wstring& text) {
  return korean_numeral::evaluate_numeral_exact(text);
}
double evaluate_utf8(const std::string& text) { return korean_numeral::evaluate_numeral_utf8(text); }
korean_numeral::whole_number evaluate_utf8_exactly(const std::string& text) {
  return korean_numeral::evaluate_numeral_exact_utf8(text);
}

}  // namespace

int main(int argc, char** argv) {
  bench::initialize_interleaved(argc, argv);

  // Values below 2^53, so that ICU, which formats doubles, gets them exactly.
  const std::vector<std::uint64_t> values = bench::random_values(4096, 20261220);
  for (const named_style& s : styles) {
    bench::repeated(benchmark::RegisterBenchmark((std::string("format_numeral/") + s.name).c_str(),
                                          format_values, values, s.style));
  }
#ifdef KOREAN_NUMERAL_BENCH_ICU
  // Must outlive RunSpecifiedBenchmarks below: the lambda holds this object and the values by
  // reference and is first called there.
  const bench::icu_spellout icu;
  bench::repeated(benchmark::RegisterBenchmark("icu_format", [&](benchmark::State& state) {
    for (auto _ : state) {
      for (const std::uint64_t value : values) {
        // Each call returns a new UnicodeString, so ICU's time includes making and destroying it.
        benchmark::DoNotOptimize(icu.format(static_cast<double>(value)));
      }
    }
    per_value(state, values.size());
  }));
#endif

  const std::vector<bench::corpus> corpora = bench::benchmark_corpora();
  // Entry i holds the texts of corpora[i], an order the registration loop relies on when it
  // indexes both.
  std::vector<std::vector<std::string>> utf8_corpora;
  for (const bench::corpus& corpus : corpora) {
    // This reference is good only until the next emplace_back, which may move the vectors, so it
    // is taken afresh for each corpus.
    std::vector<std::string>& texts = utf8_corpora.emplace_back();
    for (const std::wstring& text : corpus.texts) {
      texts.push_back(to_utf8(text));
    }
  }
  for (std::size_t i = 0; i < corpora.size(); ++i) {
    const std::string name = corpora[i].name;
    bench::repeated(benchmark::RegisterBenchmark(("evaluate_numeral/" + name).c_str(),
                                          walk_texts<std::wstring, evaluate_wide>, corpora[i].texts));
    bench::repeated(benchmark::RegisterBenchmark(("evaluate_numeral_exact/" + name).c_str(),
                                          walk_texts<std::wstring, evaluate_wide_exactly>,
                                          corpora[i].texts));
    bench::repeated(benchmark::RegisterBenchmark(("evaluate_numeral_utf8/" + name).c_str(),
                                          walk_texts<std::string, evaluate_utf8>, utf8_corpora[i]));
    bench::repeated(benchmark::RegisterBenchmark(("evaluate_numeral_exact_utf8/" + name).c_str(),
                                          walk_texts<std::string, evaluate_utf8_exactly>,
                                          utf8_corpora[i]));
  }

  bench::ratio_reporter reporter;
  // Runs what was registered above and passes the results to the reporter, which must have them
  // before a ratio can be printed.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nratios of time per value (medians of the repetitions)\n");
  for (const named_style& s : styles) {
    // The reporter keeps times per iteration. Both sides cover the same values in an iteration, so
    // their quotient is also the ratio per value: 2.00 means ICU took twice as long. Without ICU
    // built in, "icu_format" has no time and no line is printed.
    reporter.print_ratio(std::string("ICU format / format_numeral, ") + s.name, "icu_format",
                         std::string("format_numeral/") + s.name);
  }
  for (const bench::corpus& corpus : corpora) {
    const std::string name = corpus.name;
    // Here the exact walk is the numerator, so a figure above 1 is the extra cost of exactness.
    reporter.print_ratio("evaluate_numeral_exact / evaluate_numeral, " + name,
                         "evaluate_numeral_exact/" + name, "evaluate_numeral/" + name);
    reporter.print_ratio("evaluate_numeral_exact_utf8 / evaluate_numeral_utf8, " + name,
                         "evaluate_numeral_exact_utf8/" + name, "evaluate_numeral_utf8/" + name);
  }
  return 0;
}
