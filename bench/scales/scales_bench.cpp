// Every axis computes its ticks and label texts anew in each paint; these measure one pass of
// the tick engine for the axis kinds a chart shows, and one drawing pass of a whole scale.

#include <benchmark/benchmark.h>

#include "platform/gfx/bitmap.h"
#include "platform/ui/application.h"
#include "scales/scale.h"
#include "scales/scale_ticks.h"

namespace stavik {
namespace {

void RunPass(benchmark::State& state, const ScaleTickSettings& settings) {
  size_t ticks = 0;
  for (auto _ : state) {
    const ScaleTickPass pass = ComputeScaleTicks(settings);
    ticks = pass.ticks.size();
    benchmark::DoNotOptimize(pass.ticks.data());
  }
  state.counters["ticks"] = double(ticks);
}

// A density axis of the calculator: -4 .. 4 with short ticks and automatic decimals.
void BM_LinearTicks(benchmark::State& state) {
  ScaleTickSettings s;
  s.range_low = -4;
  s.range_high = 4;
  s.min_ticks = 5;
  RunPass(state, s);
}
BENCHMARK(BM_LinearTicks);

// Six decades with 1, 2, 5 labels and short ticks.
void BM_LogarithmicTicks(benchmark::State& state) {
  ScaleTickSettings s;
  s.range_low = 0.001;
  s.range_high = 1000;
  s.min_ticks = 10;
  s.logarithmic = true;
  RunPass(state, s);
}
BENCHMARK(BM_LogarithmicTicks);

// Two days in hours with date lines, and ten days in days.
void BM_DateTimeTicksHours(benchmark::State& state) {
  ScaleTickSettings s;
  s.range_low = 45292.25;
  s.range_high = 45294.25;
  s.min_ticks = 5;
  s.label_type = ftDateTime;
  RunPass(state, s);
}
BENCHMARK(BM_DateTimeTicksHours);

void BM_DateTimeTicksDays(benchmark::State& state) {
  ScaleTickSettings s;
  s.range_low = 45292;
  s.range_high = 45302;
  s.min_ticks = 3;
  s.label_type = ftDateTime;
  RunPass(state, s);
}
BENCHMARK(BM_DateTimeTicksDays);

// A whole axis of a 290-pixel chart drawn onto its frame bitmap, as the chart does it.
void BM_PaintAxis(benchmark::State& state) {
  Application app(BackendChoice::kHeadless);
  Bitmap frame(290, 201);
  TScale scale;
  scale.SetBounds(0, 0, 290, 201);
  scale.SetTargetCanvas(&frame.GetCanvas(), 0, 0);
  scale.SetEmbedded(true);
  scale.SetTransparent(true);
  scale.SetFrameStyle(fsNone);
  scale.SetMarginBottom(40);
  scale.SetMarginLeft(50);
  scale.SetRangeLow(-4);
  scale.SetRangeHigh(4);
  for (auto _ : state) {
    scale.PaintNow();
    benchmark::DoNotOptimize(frame.Pixels());
  }
}
BENCHMARK(BM_PaintAxis);

}  // namespace
}  // namespace stavik
