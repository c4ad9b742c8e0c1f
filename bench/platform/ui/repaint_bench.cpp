// A full repaint of a 604 x 423 form holding 80 simple controls, on the headless back end:
// what a tab switch of the main window costs at most.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/graphic_control.h"

namespace stavik {
namespace {

// A framed box with a short text, about what a label or an input field draws.
class TextBox : public GraphicControl {
 public:
  TextBox(Component* owner, std::string text) : GraphicControl(owner), text_(std::move(text)) {}

 protected:
  void Paint(Canvas& canvas) override {
    canvas.brush() = Brush{kColorWhite, BrushStyle::kSolid};
    canvas.pen() = Pen{kColorGray};
    canvas.Rectangle(ClientRect());
    canvas.brush().style = BrushStyle::kClear;
    canvas.TextOut(4, 3, text_);
  }

 private:
  std::string text_;
};

// A panel: filled with its colour by the windowed base class.
class Panel : public WinControl {
 public:
  using WinControl::WinControl;
};

void BM_FullRepaint80Controls(benchmark::State& state) {
  Application app(BackendChoice::kHeadless);
  auto* form = new Form(&app);
  form->SetBounds(0, 0, 604, 423);
  // 4 panels holding 19 boxes each: 80 controls.
  int made = 0;
  for (int p = 0; p < 4; ++p) {
    auto* panel = new Panel(form);
    panel->SetParent(form);
    panel->SetBounds((p % 2) * 302, (p / 2) * 211, 300, 209);
    ++made;
    for (int i = 0; i < 19; ++i) {
      auto* box = new TextBox(form, "X: " + std::to_string(0.15866 * (i + 1)).substr(0, 7));
      box->SetParent(panel);
      box->SetBounds(4 + (i % 3) * 98, 4 + (i / 3) * 29, 94, 25);
      ++made;
    }
  }
  form->Show();
  for (auto _ : state) {
    form->PaintAll();
    benchmark::DoNotOptimize(form->BackBuffer().PixelAt(10, 10));
  }
  state.counters["controls"] = made;
}
BENCHMARK(BM_FullRepaint80Controls)->Unit(benchmark::kMicrosecond);

// Invalidating and painting one control's area: the common case while typing.
void BM_RepaintOneControl(benchmark::State& state) {
  Application app(BackendChoice::kHeadless);
  auto* form = new Form(&app);
  form->SetBounds(0, 0, 604, 423);
  TextBox* last = nullptr;
  for (int i = 0; i < 80; ++i) {
    last = new TextBox(form, "0.05000");
    last->SetParent(form);
    last->SetBounds(4 + (i % 6) * 100, 4 + (i / 6) * 30, 94, 25);
  }
  form->Show();
  for (auto _ : state) {
    last->Repaint();
  }
}
BENCHMARK(BM_RepaintOneControl)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stavik
