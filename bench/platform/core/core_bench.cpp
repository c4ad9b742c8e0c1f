// Costs of the object model at the size of the main window: about 80 controls.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/class_registry.h"
#include "platform/core/description_syntax.h"
#include "platform/core/property_access.h"
#include "platform/core/window_description.h"
#include "sample_classes.h"

namespace stavik::test {
namespace {

// 19 edit controls per panel plus the panel itself make 20, so the four panels give the 80
// controls; the form itself is not counted.
constexpr int kControls = 80;

// Four panels of twenty controls, each with the handful of properties a real control sets.
std::string MainWindowSizedDescription() {
  // The form's own lines also exercise a dotted path into a held object (Font.Name) and an event
  // bound by handler name (OnChange).
  std::string text =
      "object Form1: TSampleForm\n"
      "  Caption = 'BF_Stavik'\n  Left = 604\n  Color = clBtnFace\n"
      "  Font.Name = 'MS Sans Serif'\n  Font.Size = 13\n  OnChange = FormCreate\n";
  for (int panel = 0; panel < 4; ++panel) {
    const std::string p = std::to_string(panel);
    text += "  object Panel" + p + ": TSamplePanel\n    Align = alTop\n    Bevel = 0\n";
    // kControls / 4 - 1 = 19 edits per panel, leaving room for the panel to be the twentieth
    // control.
    for (int i = 0; i < kControls / 4 - 1; ++i) {
      const std::string n = p + "_" + std::to_string(i);
      // Left runs from 8 to 26, so the edits of one panel differ in at least one value.
      text += "    object Edit" + n + ": TSampleControl\n" +
              "      Left = " + std::to_string(8 + i) + "\n" +
              "      Ratio = 0.05\n"
              "      Anchors = [akLeft, akTop]\n"
              "      Caption = 'BF_level of signif.'\n"
              "      Color = $00C0FFFF\n"
              "      Font.Color = clMaroon\n"
              "      Visible = True\n"
              "      OnChange = ValueChange\n"
              "    end\n";
    }
    text += "  end\n";
  }
  return text + "end\n";
}

void BM_ParseDescription(benchmark::State& state) {
  const std::string text = MainWindowSizedDescription();
  for (auto _ : state) {
    // The parsed result goes to DoNotOptimize so the parse cannot be dropped; bytes processed
    // turns the time into a throughput.
    benchmark::DoNotOptimize(description::ParseDescription(text, "bench.sdf"));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseDescription);

// Parse, create every control through the class factory, apply, wire, Loaded(), destroy.
void BM_LoadDescription(benchmark::State& state) {
  // The sample classes must be registered before LoadComponent, since the loader creates each
  // control by its class name.
  RegisterSampleClasses();
  const std::string text = MainWindowSizedDescription();
  for (auto _ : state) {
    // A new form each iteration puts the destruction of all its controls inside the measured time.
    SampleForm form;
    LoadComponent(form, text, "bench.sdf");
    benchmark::DoNotOptimize(form.ComponentCount());
  }
  // A fixed count taken from kControls, not measured from the loaded form.
  state.counters["controls"] = kControls;
}
BENCHMARK(BM_LoadDescription)->Unit(benchmark::kMicrosecond);

void BM_SetIntegerByName(benchmark::State& state) {
  SampleControl control;
  int value = 0;
  for (auto _ : state) {
    control.GetClassInfo().FindProperty("Visible");  // a typical lookup depth
    // The mask keeps the value in 0..1023 while still changing it every pass: 1023 is followed by
    // 1024 & 1023 = 0.
    control.GetClassInfo().FindProperty("Left")->SetInteger(control, ++value & 1023);
  }
  benchmark::DoNotOptimize(control.Left());
}
BENCHMARK(BM_SetIntegerByName);

void BM_SetPathFromText(benchmark::State& state) {
  SampleControl control;
  // Each call resolves Font, then Color on the held font, then turns the colour name into a value.
  for (auto _ : state) SetPropertyFromText(control, "Font.Color", "clMaroon");
}
BENCHMARK(BM_SetPathFromText);

}  // namespace
}  // namespace stavik::test
