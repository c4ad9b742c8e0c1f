// Drawing costs that matter for painting: text (drawn very often) and a form full of controls.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

void BM_TextOut(benchmark::State& state) {
  Bitmap bitmap(200, 20);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.font().name = "MS Sans Serif";
  for (auto _ : state) {
    canvas.TextOut(2, 2, "Probability 0.0500123");
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextOut);

void BM_TextWidth(benchmark::State& state) {
  Bitmap bitmap(1, 1);
  Canvas& canvas = bitmap.GetCanvas();
  for (auto _ : state) benchmark::DoNotOptimize(canvas.TextWidth("(8g]}\xDC\xC4\xA7"));
}
BENCHMARK(BM_TextWidth);

// Roughly what an 80-control form costs: per control a background fill, a framed box, a bevel
// of four lines and two short texts, all onto one 800 x 600 back buffer.
void BM_FormRepaint80Controls(benchmark::State& state) {
  Bitmap form(800, 600);
  Canvas& canvas = form.GetCanvas();
  for (auto _ : state) {
    canvas.brush().color = kColorBtnFace;
    canvas.FillRect({0, 0, 800, 600});
    for (int i = 0; i < 80; ++i) {
      const int x = (i % 8) * 100;
      const int y = (i / 8) * 60;
      const CanvasState saved = canvas.SaveState();
      canvas.OffsetOrigin(x, y);
      canvas.IntersectClipRect({0, 0, 96, 56});
      canvas.brush().color = kColorWindow;
      canvas.pen().color = kColorBtnShadow;
      canvas.Rectangle(30, 4, 94, 24);
      canvas.pen().color = kColorBtnHighlight;
      canvas.MoveTo(31, 22);
      canvas.LineTo(31, 5);
      canvas.LineTo(93, 5);
      canvas.pen().color = kColor3DDkShadow;
      canvas.MoveTo(31, 23);
      canvas.LineTo(93, 23);
      canvas.LineTo(93, 4);
      canvas.brush().style = BrushStyle::kClear;
      canvas.TextOut(2, 8, "df:");
      canvas.TextRect({33, 6, 92, 22}, 34, 7, "0.05");
      canvas.RestoreState(saved);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FormRepaint80Controls)->Unit(benchmark::kMicrosecond);

// A chart-like paint: 800 hatch lines and a 200-point polyline on a plot bitmap.
void BM_ChartPlot(benchmark::State& state) {
  Bitmap plot(400, 250);
  Canvas& canvas = plot.GetCanvas();
  std::vector<Point> curve;
  for (int i = 0; i < 200; ++i) curve.push_back({i * 2, 240 - (i * i) % 230});
  for (auto _ : state) {
    canvas.brush().color = kColorWhite;
    canvas.FillRect({0, 0, 400, 250});
    for (int i = 0; i < 800; ++i) {
      canvas.MoveTo(i / 2, 249);
      canvas.LineTo(i / 2, 120 + i % 100);
    }
    canvas.Polyline(curve);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChartPlot)->Unit(benchmark::kMicrosecond);

void BM_StretchDraw(benchmark::State& state) {
  Bitmap source(100, 100);
  Bitmap target(400, 300);
  for (auto _ : state) {
    target.GetCanvas().StretchDraw({0, 0, 400, 300}, source);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StretchDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stavik
