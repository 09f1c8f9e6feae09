// Times numbers in every form: the strict parser on native and mixed
// numerals against the Sino spellings of the same values, per character,
// and on counters and ordinals, per item; the formatter's native and
// ordinal styles, and format_number's 번째, against ICU's Korean rule sets
// for them (where ICU is built in); and the formatter on the million values es-hangul's benchmark
// (bench/es-hangul/time.js) formats. Prints the ratios, the values whose
// numerals differ from ICU's, and the times per call for
// bench/run-every-form-benchmark to set beside es-hangul's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "es_hangul_forms.h"
#include "every_form_corpus.h"
#include "korean_numeral.h"
#include "ratio_reporter.h"

#ifdef KOREAN_NUMERAL_BENCH_ICU
#include "icu_spellout.h"
#endif

namespace {

using korean_numeral::numeral_style;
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

using number_buffer = std::array<char, korean_numeral::max_number_bytes>;

std::to_chars_result format_into(number_buffer& buffer, std::uint64_t value,
                                 const bench::format_form& form) {
  return form.write(buffer.data(), buffer.data() + buffer.size(), value);
}

bool formats_all(benchmark::State& state, const std::vector<std::uint64_t>& values,
                 const bench::format_form& form) {
  number_buffer buffer{};
  for (const std::uint64_t value : values) {
    if (format_into(buffer, value, form).ec != std::errc{}) {
      state.SkipWithError(("the formatter does not write " + std::to_string(value)).c_str());
      return false;
    }
  }
  return true;
}

// Times the formatter into a buffer, once every value is known to format:
// format_numeral, or with a counter format_number on one numeral_value
// whose whole number each call sets, so that the time is the formatter's
// and not that of making a numeral_value.
void format_values(benchmark::State& state, const std::vector<std::uint64_t>& values,
                   const bench::format_form& form) {
  if (!formats_all(state, values, form)) {
    return;
  }
  number_buffer buffer{};
  char* const first = buffer.data();
  char* const last = buffer.data() + buffer.size();
  if (form.counter == korean_numeral::no_counter) {
    for (auto _ : state) {
      for (const std::uint64_t value : values) {
        benchmark::DoNotOptimize(korean_numeral::format_numeral(first, last, value, form.style));
        benchmark::ClobberMemory();
      }
    }
  } else {
    korean_numeral::numeral_value number;
    number.counter = form.counter;
    for (auto _ : state) {
      for (const std::uint64_t value : values) {
        number.whole = value;
        benchmark::DoNotOptimize(korean_numeral::format_number(first, last, number, form.style));
        benchmark::ClobberMemory();
      }
    }
  }
  per(state, "per_value", values.size());
}

// The same, each numeral made a std::string, as each of es-hangul's is a
// string of its own.
void format_strings(benchmark::State& state, const std::vector<std::uint64_t>& values,
                    const bench::format_form& form) {
  if (!formats_all(state, values, form)) {
    return;
  }
  if (form.counter == korean_numeral::no_counter) {
    for (auto _ : state) {
      for (const std::uint64_t value : values) {
        benchmark::DoNotOptimize(korean_numeral::format_numeral(value, form.style));
      }
    }
  } else {
    korean_numeral::numeral_value number;
    number.counter = form.counter;
    for (auto _ : state) {
      for (const std::uint64_t value : values) {
        number.whole = value;
        benchmark::DoNotOptimize(korean_numeral::format_number(number, form.style));
        benchmark::ClobberMemory();
      }
    }
  }
  per(state, "per_value", values.size());
}

// The time per item of `name` in ns, `items` a run; 0 where it did not run.
double per_item(const bench::ratio_reporter& reporter, const std::string& name,
                std::size_t items) {
  const double total = reporter.seconds(name);
  return total > 0 ? total / static_cast<double>(items) : 0;
}

struct value_set {
  const char* name;
  std::vector<std::uint64_t> values;
};

// A form of the formatter and the ICU rule set that writes the same.
struct icu_pair {
  const char* name;
  bench::format_form form;
  const char* rule_set;
};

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

  // 2. The formatter against ICU, on 1 to 99 and on values of every width.
  const korean_numeral::counter_id beonjjae = korean_numeral::find_counter("번째");
  const std::array<icu_pair, 3> icu_pairs = {{
      {"native", {numeral_style::native}, "%spellout-cardinal-native"},
      {"ordinal", {numeral_style::ordinal}, "%spellout-ordinal-native"},
      {"beonjjae", {numeral_style::native, beonjjae}, "%spellout-ordinal-native-count"},
  }};
  const std::array<value_set, 2> icu_values = {{{"small", bench::small_values(corpus_size)},
                                                {"wide", bench::wide_values(corpus_size)}}};
  for (const icu_pair& pair : icu_pairs) {
    for (const value_set& set : icu_values) {
      bench::repeated(benchmark::RegisterBenchmark(
          (std::string("format/") + pair.name + "/" + set.name).c_str(), format_values,
          set.values, pair.form));
    }
  }
#ifdef KOREAN_NUMERAL_BENCH_ICU
  std::vector<bench::icu_spellout> icu_rules;
  icu_rules.reserve(icu_pairs.size());  // the benchmarks hold references to them
  for (const icu_pair& pair : icu_pairs) {
    const bench::icu_spellout& icu = icu_rules.emplace_back(pair.rule_set);
    for (const value_set& set : icu_values) {
      bench::repeated(benchmark::RegisterBenchmark(
          (std::string("icu_format/") + pair.name + "/" + set.name).c_str(),
          [&icu, &set](benchmark::State& state) {
            for (auto _ : state) {
              for (const std::uint64_t value : set.values) {
                benchmark::DoNotOptimize(icu.format(static_cast<double>(value)));
              }
            }
            per(state, "per_value", set.values.size());
          }));
    }
  }
#endif

  // 3. The million values es-hangul's benchmark formats.
  const std::vector<std::uint64_t> small = bench::small_values(bench::es_hangul_values);
  const std::vector<std::uint64_t> wide = bench::wide_values(bench::es_hangul_values);
  for (const bench::es_hangul_form& form : bench::es_hangul_forms) {
    // By reference: each benchmark would otherwise hold a copy of its million.
    const auto values = std::cref(form.values() == "small" ? small : wide);
    bench::repeated(benchmark::RegisterBenchmark((std::string("million/") + form.name).c_str(),
                                                 format_values, values, form.form()));
    bench::repeated(benchmark::RegisterBenchmark(
        (std::string("million_string/") + form.name).c_str(), format_strings, values,
        form.form()));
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

#ifdef KOREAN_NUMERAL_BENCH_ICU
  std::printf("\nICU's Korean spell-out rule sets:");
  for (const std::string& name : bench::icu_spellout::rule_set_names()) {
    std::printf(" %s", name.c_str());
  }
  std::printf("\n\nICU's time per value / the formatter's (medians of the repetitions)\n");
  for (const icu_pair& pair : icu_pairs) {
    for (const value_set& set : icu_values) {
      const std::string name = std::string(pair.name) + "/" + set.name;
      const double ours = per_item(reporter, "format/" + name, set.values.size());
      const double icu = per_item(reporter, "icu_format/" + name, set.values.size());
      if (ours > 0 && icu > 0) {
        std::printf("%-31s %-15s ICU %7.1f ns, ours %5.1f ns, ratio %6.1f\n", pair.rule_set,
                    name.c_str(), icu, ours, icu / ours);
      }
    }
  }
  std::printf("\nvalues whose numerals differ from ICU's\n");
  for (std::size_t p = 0; p < icu_pairs.size(); ++p) {
    for (const value_set& set : icu_values) {
      std::size_t differ = 0;
      std::vector<std::string> examples;
      number_buffer buffer{};
      for (const std::uint64_t value : set.values) {
        const std::to_chars_result r = format_into(buffer, value, icu_pairs[p].form);
        const std::string ours = r.ec == std::errc{} ? std::string(buffer.data(), r.ptr) : "";
        std::string theirs;
        icu_rules[p].format(static_cast<double>(value)).toUTF8String(theirs);
        if (ours != theirs) {
          ++differ;
          if (examples.size() < 4) {
            examples.push_back(std::to_string(value) + ": ours " + ours + " | ICU " + theirs);
          }
        }
      }
      std::printf("%s, %s values: %zu of %zu\n", icu_pairs[p].rule_set, set.name, differ,
                  set.values.size());
      for (const std::string& example : examples) {
        std::printf("  %s\n", example.c_str());
      }
    }
  }
#endif

  // Read by bench/run-every-form-benchmark, which sets them beside
  // es-hangul's: "ours form ns-into-a-buffer ns-as-a-std::string".
  std::printf("\nns per call on the million values es-hangul's benchmark formats\n");
  for (const bench::es_hangul_form& form : bench::es_hangul_forms) {
    const double into = per_item(reporter, std::string("million/") + form.name,
                                 bench::es_hangul_values);
    const double string = per_item(reporter, std::string("million_string/") + form.name,
                                   bench::es_hangul_values);
    if (into > 0 && string > 0) {
      std::printf("ours %s %.2f %.2f\n", form.name, into, string);
    }
  }
  return 0;
}
