// Each routine side by side with its Boost.Math equivalent on the same arguments. Every
// benchmark evaluates a whole table of typical arguments per iteration; the counter "per_call" is
// the CPU time of one call. After the runs a table prints the ratio ours / Boost per routine: below
// 1 means ours is faster. Both compute to nearly full double precision: our quantiles run the
// bracket-and-bisect search to 1e-8 on the probability and then polish its result with a few
// Newton steps, so a key press costs one search plus two or three full-precision evaluations.

#include <benchmark/benchmark.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "distributions/distributions.h"

namespace {

namespace bm = boost::math;

constexpr int kDegrees[] = {1, 5, 30, 1000};
constexpr double kProbabilities[] = {0.001, 0.025, 0.5, 0.95, 0.999};
constexpr double kStatistics[] = {0.05, 0.7, 2, 5, 15};
constexpr double kZ[] = {-3, -1, 0.3, 1.7, 4};

// Runs `call` on every argument of one table per iteration and reports the time per call.
template <typename Call>
void RunTable(benchmark::State& state, int calls, Call call) {
  for (auto _ : state) call();
  state.counters["per_call"] = benchmark::Counter(
      calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

constexpr int kZCalls = std::size(kZ);
constexpr int kPCalls = std::size(kProbabilities);
constexpr int kDfXCalls = std::size(kDegrees) * std::size(kStatistics);
constexpr int kDfPCalls = std::size(kDegrees) * std::size(kProbabilities);
constexpr int kDfDfXCalls = std::size(kDegrees) * std::size(kDegrees) * std::size(kStatistics);
constexpr int kDfDfPCalls = std::size(kDegrees) * std::size(kDegrees) * std::size(kProbabilities);

void Ours_NormalCdf(benchmark::State& state) {
  RunTable(state, kZCalls, [] {
    for (double z : kZ) benchmark::DoNotOptimize(stavik::NormalCdf(z));
  });
}
void Boost_NormalCdf(benchmark::State& state) {
  const bm::normal dist;
  RunTable(state, kZCalls, [&] {
    for (double z : kZ) benchmark::DoNotOptimize(bm::cdf(dist, z));
  });
}

void Ours_NormalQuantile(benchmark::State& state) {
  RunTable(state, kPCalls, [] {
    for (double p : kProbabilities) benchmark::DoNotOptimize(stavik::NormalQuantile(p));
  });
}
void Boost_NormalQuantile(benchmark::State& state) {
  const bm::normal dist;
  RunTable(state, kPCalls, [&] {
    for (double p : kProbabilities) benchmark::DoNotOptimize(bm::quantile(dist, p));
  });
}

void Ours_ChiSqCdf(benchmark::State& state) {
  RunTable(state, kDfXCalls, [] {
    for (int df : kDegrees)
      for (double x : kStatistics) benchmark::DoNotOptimize(stavik::ChiSqCdf(df, x * df));
  });
}
void Boost_ChiSqCdf(benchmark::State& state) {
  RunTable(state, kDfXCalls, [] {
    for (int df : kDegrees) {
      const bm::chi_squared dist(df);
      for (double x : kStatistics) benchmark::DoNotOptimize(bm::cdf(dist, x * df));
    }
  });
}

void Ours_ChiSqQuantile(benchmark::State& state) {
  RunTable(state, kDfPCalls, [] {
    for (int df : kDegrees)
      for (double p : kProbabilities) benchmark::DoNotOptimize(stavik::ChiSqQuantile(df, p));
  });
}
void Boost_ChiSqQuantile(benchmark::State& state) {
  RunTable(state, kDfPCalls, [] {
    for (int df : kDegrees) {
      const bm::chi_squared dist(df);
      for (double p : kProbabilities) benchmark::DoNotOptimize(bm::quantile(dist, p));
    }
  });
}

void Ours_TCdf(benchmark::State& state) {
  RunTable(state, kDfXCalls, [] {
    for (int df : kDegrees)
      for (double t : kStatistics) benchmark::DoNotOptimize(stavik::TCdf(df, t - 3));
  });
}
void Boost_TCdf(benchmark::State& state) {
  RunTable(state, kDfXCalls, [] {
    for (int df : kDegrees) {
      const bm::students_t dist(df);
      for (double t : kStatistics) benchmark::DoNotOptimize(bm::cdf(dist, t - 3));
    }
  });
}

void Ours_TQuantile(benchmark::State& state) {
  RunTable(state, kDfPCalls, [] {
    for (int df : kDegrees)
      for (double p : kProbabilities) benchmark::DoNotOptimize(stavik::TQuantile(df, p));
  });
}
void Boost_TQuantile(benchmark::State& state) {
  RunTable(state, kDfPCalls, [] {
    for (int df : kDegrees) {
      const bm::students_t dist(df);
      for (double p : kProbabilities) benchmark::DoNotOptimize(bm::quantile(dist, p));
    }
  });
}

void Ours_FCdf(benchmark::State& state) {
  RunTable(state, kDfDfXCalls, [] {
    for (int df1 : kDegrees)
      for (int df2 : kDegrees)
        for (double x : kStatistics) benchmark::DoNotOptimize(stavik::FCdf(df1, df2, x));
  });
}
void Boost_FCdf(benchmark::State& state) {
  RunTable(state, kDfDfXCalls, [] {
    for (int df1 : kDegrees)
      for (int df2 : kDegrees) {
        const bm::fisher_f dist(df1, df2);
        for (double x : kStatistics) benchmark::DoNotOptimize(bm::cdf(dist, x));
      }
  });
}

void Ours_FQuantile(benchmark::State& state) {
  RunTable(state, kDfDfPCalls, [] {
    for (int df1 : kDegrees)
      for (int df2 : kDegrees)
        for (double p : kProbabilities) benchmark::DoNotOptimize(stavik::FQuantile(df1, df2, p));
  });
}
void Boost_FQuantile(benchmark::State& state) {
  RunTable(state, kDfDfPCalls, [] {
    for (int df1 : kDegrees)
      for (int df2 : kDegrees) {
        const bm::fisher_f dist(df1, df2);
        for (double p : kProbabilities) benchmark::DoNotOptimize(bm::quantile(dist, p));
      }
  });
}

// Critical values far out in the tails, where the search alone stopped short and the polish does
// most of the work. No Boost pair.
void Ours_TailQuantiles(benchmark::State& state) {
  constexpr double kTails[] = {1e-6, 1e-9, 1e-12};
  RunTable(state, 4 * std::size(kTails), [&] {
    for (double alpha : kTails) {
      benchmark::DoNotOptimize(stavik::NormalQuantile(1 - alpha));
      benchmark::DoNotOptimize(stavik::ChiSqQuantile(2, 1 - alpha));
      benchmark::DoNotOptimize(stavik::TQuantile(5, alpha));
      benchmark::DoNotOptimize(stavik::FQuantile(5, 5, 1 - alpha));
    }
  });
}

// The slowest arguments the calculator can pass: the largest degrees of freedom, where the
// continued fractions need thousands of iterations, and probabilities far below what the
// probability functions resolve, where the searches run to their step bounds. No Boost pair.
void Ours_WorstCaseQuantiles(benchmark::State& state) {
  constexpr int kMaxDf = 2147483647;
  RunTable(state, 6, [] {
    benchmark::DoNotOptimize(stavik::ChiSqQuantile(kMaxDf, 0.95));
    benchmark::DoNotOptimize(stavik::TQuantile(kMaxDf, 0.95));
    benchmark::DoNotOptimize(stavik::FQuantile(kMaxDf, kMaxDf, 0.95));
    benchmark::DoNotOptimize(stavik::NormalQuantile(1e-300));
    benchmark::DoNotOptimize(stavik::FQuantile(1, 1, 1e-300));
    benchmark::DoNotOptimize(stavik::TQuantile(1, 5e-324));
  });
}

BENCHMARK(Ours_NormalCdf);
BENCHMARK(Boost_NormalCdf);
BENCHMARK(Ours_NormalQuantile);
BENCHMARK(Boost_NormalQuantile);
BENCHMARK(Ours_ChiSqCdf);
BENCHMARK(Boost_ChiSqCdf);
BENCHMARK(Ours_ChiSqQuantile);
BENCHMARK(Boost_ChiSqQuantile);
BENCHMARK(Ours_TCdf);
BENCHMARK(Boost_TCdf);
BENCHMARK(Ours_TQuantile);
BENCHMARK(Boost_TQuantile);
BENCHMARK(Ours_FCdf);
BENCHMARK(Boost_FCdf);
BENCHMARK(Ours_FQuantile);
BENCHMARK(Boost_FQuantile);
BENCHMARK(Ours_TailQuantiles);
BENCHMARK(Ours_WorstCaseQuantiles);

// Shows the runs as usual, remembers the time per call of each, and prints the ratios last.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto counter = run.counters.find("per_call");
      if (counter == run.counters.end()) continue;
      const std::string name = run.benchmark_name();
      const auto underscore = name.find('_');
      if (underscore == std::string::npos) continue;
      auto& pair = times_[name.substr(underscore + 1)];
      (name.starts_with("Ours") ? pair.ours : pair.boost) = counter->second.value * 1e9;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-16s %12s %12s %8s\n", "routine", "ours ns", "Boost ns", "ratio");
    for (const auto& [routine, pair] : times_) {
      if (pair.ours <= 0 || pair.boost <= 0) continue;
      std::printf("%-16s %12.1f %12.1f %8.2f\n", routine.c_str(), pair.ours, pair.boost,
                  pair.ours / pair.boost);
    }
  }

 private:
  struct Pair {
    double ours = 0, boost = 0;
  };
  std::map<std::string, Pair> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
