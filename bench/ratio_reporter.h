// What the benchmarks share: repeated runs, interleaved, and a reporter
// that keeps each benchmark's median for the ratios printed after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace korean_numeral::bench {

// This machine's timings vary from run to run: each benchmark is repeated
// and its median kept.
inline constexpr int repetitions = 5;

inline benchmark::internal::Benchmark* repeated(benchmark::internal::Benchmark* b) {
  return b->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

// benchmark::Initialize, with the repetitions of different benchmarks
// interleaved at random, so that a drift in the machine's speed falls on
// all of them alike. Arguments given override this.
inline void initialize_interleaved(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int arg_count = static_cast<int>(args.size());
  benchmark::Initialize(&arg_count, args.data());
}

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

  // The time per iteration of `name`, in the benchmark's unit; 0 where it
  // did not run.
  [[nodiscard]] double seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? 0 : found->second;
  }

  // Prints how many times longer `slow` took than `fast`.
  void print_ratio(const std::string& what, const std::string& slow, const std::string& fast) {
    const auto s = seconds_.find(slow);
    const auto f = seconds_.find(fast);
    if (s != seconds_.end() && f != seconds_.end()) {
      std::printf("%-64s %8.2f\n", what.c_str(), s->second / f->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace korean_numeral::bench
