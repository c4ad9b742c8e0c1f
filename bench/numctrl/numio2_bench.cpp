// From a key press in an input field to its repainted picture, headless.

#include <benchmark/benchmark.h>

#include "numctrl/numio2.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_driver.h"

namespace stavik {
namespace {

struct FieldOnForm {
  FieldOnForm() : driver(app) {
    form = &app.CreateForm<Form>();
    form->SetBounds(0, 0, 240, 60);
    field = new TNumIO2(form);
    field->SetParent(form);
    field->SetLeftText("z =");
    field->SetRightText("df");
    field->SetButVisible(true);
    field->SetText("1.64485");
    form->Show();
    field->SetFocus();
    driver.KeyDown(*form, VK_END);
  }
  Application app{BackendChoice::kHeadless};
  HeadlessDriver driver;
  Form* form = nullptr;
  TNumIO2* field = nullptr;
};

// A digit typed and taken back again, each key delivered through the application and
// followed by the repaint of the form's back buffer, as on screen.
void BM_KeyToRepaintedForm(benchmark::State& state) {
  FieldOnForm f;
  bool type = true;
  for (auto _ : state) {
    f.driver.KeyDown(*f.form, type ? int('5') : int(VK_BACK));
    type = !type;
  }
  benchmark::DoNotOptimize(f.form->BackBuffer().PixelAt(60, 10));
}
BENCHMARK(BM_KeyToRepaintedForm);

// The field alone: the key handled and the picture drawn, without the form around it.
void BM_KeyToFieldPicture(benchmark::State& state) {
  FieldOnForm f;
  bool type = true;
  for (auto _ : state) {
    int key = type ? int('5') : int(VK_BACK);
    f.field->KeyDown(key, 0);
    f.field->PaintPicture();
    type = !type;
  }
  benchmark::DoNotOptimize(f.field->Picture().PixelAt(60, 10));
}
BENCHMARK(BM_KeyToFieldPicture);

// Typing N digits into a field one key at a time, each key delivered and painted as on screen:
// the time per key must not grow with N (the text is bounded, so every key costs the same).
void BM_TypeManyDigits(benchmark::State& state) {
  const int count = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    FieldOnForm f;
    f.field->SetText("");
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) f.driver.KeyDown(*f.form, '7');
    benchmark::DoNotOptimize(f.field->Text().size());
  }
  // Seconds per key: flat across the sizes when the cost is linear.
  state.counters["per_key"] =
      benchmark::Counter(double(count) * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetComplexityN(count);
}
BENCHMARK(BM_TypeManyDigits)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace stavik
