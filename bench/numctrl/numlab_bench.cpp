// The numeric label: writing a value text, and a new value up to the repainted form, headless.
// A calculation handler sets several labels per input change, so both should stay far below a
// millisecond.

#include <benchmark/benchmark.h>

#include "numctrl/numlab.h"
#include "numctrl/numlab_text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace stavik {
namespace {

void BM_ValueText(benchmark::State& state) {
  NumLabTextSettings settings;
  settings.display_type = static_cast<TDisplay>(state.range(0));
  settings.precision = 5;
  double value = 0.158655;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumLabValueText(value, settings));
    value += 1.0;
  }
}
BENCHMARK(BM_ValueText)
    ->ArgName("type")
    ->Arg(dtFloat)
    ->Arg(dtFixP)
    ->Arg(dtExp)
    ->Arg(dtHex)
    ->Arg(dtDateTime)
    ->Arg(dtDegMinSec)
    ->Arg(dtEEng);

// A new value painted into the form's back buffer, as a calculation handler causes it.
void BM_NewValueToRepaintedForm(benchmark::State& state) {
  Application app(BackendChoice::kHeadless);
  Form& form = app.CreateForm<Form>();
  form.SetBounds(0, 0, 240, 40);
  auto* label = new TNumLab(&form);
  label->SetParent(&form);
  label->SetLeftText("P(Z > z) =");
  label->SetLeftSpace(70);
  label->SetPrecision(5);
  label->SetTransparent(state.range(0) != 0);
  form.Show();
  double value = 0.158655;
  for (auto _ : state) {
    label->SetValue(value);
    form.PaintInvalid();
    value += 0.001;
  }
}
BENCHMARK(BM_NewValueToRepaintedForm)->ArgName("transparent")->Arg(0)->Arg(1);

}  // namespace
}  // namespace stavik
