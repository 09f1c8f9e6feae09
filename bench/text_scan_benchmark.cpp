// Numbers in running text: to_written over prose whose numbers are spoken,
// to_spoken over prose whose numbers are written with digits, one call a
// line, in MB/s of input; beside each, the same lines copied with one
// memcpy a line, the floor of any rewriting of lines in memory.
//
// The corpora are bench/make-text-corpus's: the files named by
// KOREAN_NUMERAL_SPOKEN_TEXT and KOREAN_NUMERAL_WRITTEN_TEXT, or, where
// these are unset, 10 MB of each made at start by running the script.
// Each line's rewrite is checked against the script's --expected lines
// (the files' names with ".expected" appended, or made by the script)
// before anything is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "korean_numeral.h"
#include "ratio_reporter.h"

namespace {

namespace bench = korean_numeral::bench;

using rewrite_function = std::to_chars_result (*)(const char*, const char*, char*, char*) noexcept;

// A corpus's bytes and where each line starts; a line's newline is no
// part of it.
struct line_corpus {
  std::string bytes;
  std::vector<std::size_t> starts;  // and the end, one past the last newline

  [[nodiscard]] std::size_t lines() const { return starts.size() - 1; }
  [[nodiscard]] std::string_view line(std::size_t i) const {
    return std::string_view(bytes).substr(starts[i], starts[i + 1] - starts[i] - 1);
  }
};

line_corpus split_lines(std::string bytes) {
  line_corpus corpus;
  corpus.bytes = std::move(bytes);
  corpus.starts.push_back(0);
  for (std::size_t i = 0; i < corpus.bytes.size(); ++i) {
    if (corpus.bytes[i] == '\n') {
      corpus.starts.push_back(i + 1);
    }
  }
  return corpus;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string script_output(const std::string& arguments) {
  const std::string command = "/usr/bin/python3 " KOREAN_NUMERAL_SOURCE_DIR
                              "/bench/make-text-corpus --megabytes 10 " +
                              arguments;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    std::fprintf(stderr, "cannot run %s\n", command.c_str());
    std::exit(1);
  }
  std::string bytes;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    bytes.append(buffer, n);
  }
  if (pclose(pipe) != 0) {
    std::fprintf(stderr, "%s failed\n", command.c_str());
    std::exit(1);
  }
  return bytes;
}

// The corpus of `form` (--spoken or --written) and its expected rewrite.
std::pair<line_corpus, line_corpus> load(const char* variable, const std::string& form) {
  const char* path = std::getenv(variable);
  if (path != nullptr && *path != '\0') {
    return {split_lines(read_file(path)), split_lines(read_file(std::string(path) + ".expected"))};
  }
  return {split_lines(script_output(form)), split_lines(script_output(form + " --expected"))};
}

// Exits where a line's rewrite is not the expected one.
void check(const line_corpus& input, const line_corpus& expected, rewrite_function rewrite,
           const char* name) {
  if (input.lines() != expected.lines()) {
    std::fprintf(stderr, "%s: %zu lines, %zu expected\n", name, input.lines(), expected.lines());
    std::exit(1);
  }
  std::vector<char> out;
  for (std::size_t i = 0; i < input.lines(); ++i) {
    const std::string_view line = input.line(i);
    out.resize(korean_numeral::max_rewritten_bytes(line.size()));
    const std::to_chars_result r =
        rewrite(line.data(), line.data() + line.size(), out.data(), out.data() + out.size());
    if (r.ec != std::errc{} ||
        std::string_view(out.data(), static_cast<std::size_t>(r.ptr - out.data())) !=
            expected.line(i)) {
      std::fprintf(stderr, "%s: line %zu '%.*s' is not rewritten '%.*s'\n", name, i + 1,
                   static_cast<int>(line.size()), line.data(),
                   static_cast<int>(expected.line(i).size()), expected.line(i).data());
      std::exit(1);
    }
  }
}

void megabytes_per_second(benchmark::State& state, const line_corpus& corpus) {
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(corpus.bytes.size()) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

std::size_t longest_line(const line_corpus& corpus) {
  std::size_t longest = 0;
  for (std::size_t i = 0; i < corpus.lines(); ++i) {
    longest = std::max(longest, corpus.line(i).size());
  }
  return longest;
}

void rewrite_lines(benchmark::State& state, const line_corpus* corpus, rewrite_function rewrite) {
  std::vector<char> out(korean_numeral::max_rewritten_bytes(longest_line(*corpus)));
  for (auto _ : state) {
    for (std::size_t i = 0; i < corpus->lines(); ++i) {
      const std::string_view line = corpus->line(i);
      const std::to_chars_result r =
          rewrite(line.data(), line.data() + line.size(), out.data(), out.data() + out.size());
      benchmark::DoNotOptimize(r.ptr);
    }
    benchmark::ClobberMemory();
  }
  megabytes_per_second(state, *corpus);
}

void copy_lines(benchmark::State& state, const line_corpus* corpus) {
  std::vector<char> out(longest_line(*corpus));
  for (auto _ : state) {
    for (std::size_t i = 0; i < corpus->lines(); ++i) {
      const std::string_view line = corpus->line(i);
      std::memcpy(out.data(), line.data(), line.size());
      benchmark::DoNotOptimize(out.data());
    }
    benchmark::ClobberMemory();
  }
  megabytes_per_second(state, *corpus);
}

}  // namespace

int main(int argc, char** argv) {
  const auto [spoken, written_expected] = load("KOREAN_NUMERAL_SPOKEN_TEXT", "--spoken");
  const auto [written, spoken_expected] = load("KOREAN_NUMERAL_WRITTEN_TEXT", "--written");
  check(spoken, written_expected, korean_numeral::to_written, "to_written");
  check(written, spoken_expected, korean_numeral::to_spoken, "to_spoken");
  std::printf("spoken numbers: %zu lines, %zu bytes; written: %zu lines, %zu bytes\n",
              spoken.lines(), spoken.bytes.size(), written.lines(), written.bytes.size());

  bench::repeated(benchmark::RegisterBenchmark("to_written", rewrite_lines, &spoken,
                                               korean_numeral::to_written));
  bench::repeated(benchmark::RegisterBenchmark("copy/spoken", copy_lines, &spoken));
  bench::repeated(benchmark::RegisterBenchmark("to_spoken", rewrite_lines, &written,
                                               korean_numeral::to_spoken));
  bench::repeated(benchmark::RegisterBenchmark("copy/written", copy_lines, &written));
  bench::initialize_interleaved(argc, argv);
  bench::ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\ntimes the floor (a memcpy a line)\n");
  reporter.print_ratio("to_written", "to_written", "copy/spoken");
  reporter.print_ratio("to_spoken", "to_spoken", "copy/written");
  benchmark::Shutdown();
  return 0;
}
