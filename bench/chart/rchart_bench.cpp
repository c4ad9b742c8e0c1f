// A 290 x 201 chart holding a density plot as the calculator draws it: 800 hatch lines under
// the curve and a curve of 800 points, with a boxed text label. ShowGraph's quick redraw (plot
// only) and the full paint (frame, caption, axes and plot) through a headless form.

#include <benchmark/benchmark.h>

#include <cmath>

#include "chart/rchart.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace stavik {
namespace {

double Density(double x) {
  return std::exp(-x * x / 2) / std::sqrt(2 * M_PI);
}

struct DensityChart {
  DensityChart() : app(BackendChoice::kHeadless) {
    form = &app.CreateForm<Form>();
    form->SetBounds(0, 0, 300, 210);
    chart = new TRChart(form);
    chart->SetParent(form);
    chart->SetBounds(0, 0, 290, 201);
    chart->SetRange(1, -4, 0, 4, 0.45);
    chart->SetCaption("f(z)");
    chart->ClearGraph();
    chart->SetDataColor(0x0000C0);
    for (int i = 0; i < 800; ++i) {
      const double x = 1.0 + 3.0 * i / 800;
      chart->Line(x, 0, x, Density(x));
    }
    chart->SetDataColor(kColorBlack);
    chart->MoveTo(-4, Density(-4));
    for (int i = 1; i <= 800; ++i) {
      const double x = -4 + 8.0 * i / 800;
      chart->DrawTo(x, Density(x));
    }
    TTextLabel& label = chart->TextLabels(1);
    label.SetCaption("p = 0.1587");
    label.SetPosX(-2.5);
    label.SetPosY(0.3);
    label.SetMode(tlBox);
    label.SetVisible(true);
    form->Show();
    form->PaintAll();
  }
  Application app;
  Form* form = nullptr;
  TRChart* chart = nullptr;
};

void BM_ShowGraphQuickRedraw(benchmark::State& state) {
  DensityChart d;
  d.chart->SetAutoRedraw(true);
  for (auto _ : state) d.chart->ShowGraph();
}
BENCHMARK(BM_ShowGraphQuickRedraw)->Unit(benchmark::kMicrosecond);

void BM_ShowGraphFullPaint(benchmark::State& state) {
  DensityChart d;
  d.chart->SetAutoRedraw(false);
  for (auto _ : state) d.chart->ShowGraph();
}
BENCHMARK(BM_ShowGraphFullPaint)->Unit(benchmark::kMicrosecond);

// The full paint into the chart's own bitmaps, without the form's copy to the screen.
void BM_PaintFullBitmaps(benchmark::State& state) {
  DensityChart d;
  for (auto _ : state) d.chart->PaintFull();
}
BENCHMARK(BM_PaintFullBitmaps)->Unit(benchmark::kMicrosecond);

void BM_AppendMillionItems(benchmark::State& state) {
  for (auto _ : state) {
    TRChart chart(nullptr);
    for (int i = 0; i < 1000000; ++i) chart.DrawTo(i, i);
    benchmark::DoNotOptimize(chart.ItemCount());
  }
}
BENCHMARK(BM_AppendMillionItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stavik
