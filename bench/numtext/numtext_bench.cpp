// The number texts run on every key stroke of an input field and for every tick label of a
// chart axis; these measure one conversion each.

#include <benchmark/benchmark.h>

#include <string>

#include "numtext/numtext.h"

namespace stavik {
namespace {

void BM_ReadFloatText(benchmark::State& state) {
  const std::string text = "-1234.5678E-12";
  for (auto _ : state) {
    int position = 1;
    benchmark::DoNotOptimize(ReadFloatText(text, true, dsBoth, position));
  }
}
BENCHMARK(BM_ReadFloatText);

void BM_IsFloatText(benchmark::State& state) {
  const std::string text = "-1234.5678E-12";
  for (auto _ : state) benchmark::DoNotOptimize(IsFloatText(text, true, dsBoth));
}
BENCHMARK(BM_IsFloatText);

void BM_FloatToTextFixed(benchmark::State& state) {
  double value = 3.14159265358979;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FloatToText(1, 4, value));
    value += 1.0;
  }
}
BENCHMARK(BM_FloatToTextFixed);

void BM_FloatToTextExponent(benchmark::State& state) {
  double value = 1234.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FloatToText(10, -2, value));
    value *= 1.01;
    if (value > 1e90) value = 1234.5;
  }
}
BENCHMARK(BM_FloatToTextExponent);

void BM_EngineeringText(benchmark::State& state) {
  double value = 0.00123;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EngineeringText(3, value));
    value *= 1.7;
    if (value > 1e12) value = 0.00123;
  }
}
BENCHMARK(BM_EngineeringText);

void BM_DegreeText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DegreeText(2, 1, 12.5125));
}
BENCHMARK(BM_DegreeText);

}  // namespace
}  // namespace stavik
