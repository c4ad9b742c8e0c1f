// A full repaint of a 604 x 423 form holding about 80 standard controls, on the headless back
// end: a tool bar with flat picture buttons, a page control whose page holds labels, radio
// buttons, buttons and bevels, a bevelled panel with more of them, and bitmap buttons.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/stdctrls/standard_controls.h"
#include "platform/ui/application.h"

namespace stavik {
namespace {

// The form owns every control and will destroy it, while the parent decides where it lies and
// paints; for nested controls the two differ.
template <class T>
T& Add(Form& form, WinControl& parent, int left, int top, int width, int height) {
  T* control = new T(&form);
  control->SetParent(&parent);
  control->SetBounds(left, top, width, height);
  return *control;
}

int BuildForm(Form& form) {
  int count = 0;
  // T cannot be deduced from the arguments, so every call names it through operator()<T>; count
  // tallies each control made this way.
  auto add = [&]<class T>(WinControl& parent, int l, int t, int w, int h) -> T& {
    ++count;
    return Add<T>(form, parent, l, t, w, h);
  };
  form.SetBounds(0, 0, 604, 423);
  form.GetFont().SetName("MS Sans Serif");
  form.GetFont().SetHeight(-13);

  auto& bar = add.operator()<TPanel>(form, 0, 0, 604, 31);
  bar.SetBevelOuter(bvNone);
  // Buttons sit at left 3, 103, 203 and 303; even ones are flat and show the exit glyph.
  for (int i = 0; i < 4; ++i) {
    auto& button = add.operator()<TSpeedButton>(bar, 3 + i * 100, 2, 86, 27);
    button.SetFlat(i % 2 == 0);
    button.SetGlyph(i % 2 ? "info" : "exit");
    button.SetCaption(i % 2 ? "Info" : "Exit");
  }

  auto& pages = add.operator()<TPageControl>(form, 0, 31, 604, 176);
  TTabSheet* first = nullptr;
  // Tab sheets are attached through SetPageControl rather than SetParent, so they bypass add and
  // count by hand; only the first sheet gets contents.
  for (const char* caption : {"Normal Distribution", "Chi-Square", "Student's t", "F"}) {
    auto* sheet = new TTabSheet(&form);
    ++count;
    sheet->SetCaption(caption);
    sheet->SetPageControl(&pages);
    if (!first) first = sheet;
  }
  add.operator()<TBevel>(*first, 292, 4, 4, 136).SetShape(bsLeftLine);
  for (int i = 0; i < 20; ++i) {
    // Two columns at left 8 and 308, rows 13 pixels apart: label 19 lands at 308, 4 + 9 * 13 =
    // 121.
    auto& label = add.operator()<TLabel>(*first, 8 + (i % 2) * 300, 4 + (i / 2) * 13, 120, 13);
    label.SetCaption("Label number " + std::to_string(i));
  }
  for (int i = 0; i < 6; ++i) {
    auto& radio =
        add.operator()<TRadioButton>(*first, 140 + (i % 2) * 300, 8 + (i / 2) * 24, 113, 17);
    radio.SetCaption(i % 2 ? "two sided" : "one sided");
    // Only the first two, one per column, start checked.
    radio.SetChecked(i < 2);
  }
  for (int i = 0; i < 4; ++i) {
    add.operator()<TButton>(*first, 140 + (i % 2) * 300, 84 + (i / 2) * 28, 75, 25)
        .SetCaption("Button");
  }

  auto& lower = add.operator()<TPanel>(form, 8, 214, 588, 160);
  lower.SetBevelInner(bvRaised);
  lower.SetBevelOuter(bvLowered);
  for (int i = 0; i < 20; ++i) {
    auto& label = add.operator()<TLabel>(lower, 8 + (i % 4) * 145, 8 + (i / 4) * 16, 140, 16);
    label.SetCaption("Result " + std::to_string(i));
    label.SetAlignment(i % 2 ? taRightJustify : taCenter);
    label.SetTransparent(i % 3 == 0);
  }
  for (int i = 0; i < 4; ++i) {
    add.operator()<TPanel>(lower, 8 + i * 145, 92, 140, 28).SetCaption("Panel");
    add.operator()<TBevel>(lower, 6 + i * 145, 90, 144, 32).SetShape(bsFrame);
  }
  for (int i = 0; i < 6; ++i) {
    add.operator()<TRadioButton>(lower, 8 + i * 96, 130, 90, 17).SetCaption("Choice");
  }
  auto& wrap = add.operator()<TLabel>(lower, 8, 146, 570, 13);
  // With AutoSize off the label keeps its 570-pixel width, so the caption must wrap instead of
  // widening it.
  wrap.SetAutoSize(false);
  wrap.SetWordWrap(true);
  wrap.SetCaption("A word-wrapped description that runs over the whole width of the panel.");

  for (int i = 0; i < 4; ++i) {
    auto& button = add.operator()<TBitBtn>(form, 8 + i * 148, 382, 113, 33);
    button.SetKind(i % 2 ? bkCancel : bkOK);
  }
  // 1 + 4 + 1 + 4 + 1 + 20 + 6 + 4 + 1 + 20 + 8 + 6 + 1 + 4 = 81 controls, the form excluded.
  return count;
}

void BM_FullRepaintOfStandardControls(benchmark::State& state) {
  Application app(BackendChoice::kHeadless);
  Form* form = new Form(&app);
  const int controls = BuildForm(*form);
  form->Show();
  // One paint before timing, so that the loop measures repeated repaints rather than the first one
  // after Show.
  form->PaintAll();
  for (auto _ : state) {
    form->PaintAll();
    // Reading a pixel of the back buffer keeps the paint observable.
    benchmark::DoNotOptimize(form->BackBuffer().PixelAt(300, 200));
  }
  state.counters["controls"] = controls;
}
BENCHMARK(BM_FullRepaintOfStandardControls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stavik
