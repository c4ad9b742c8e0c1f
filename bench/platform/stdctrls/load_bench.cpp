// Loading a window description whose form holds N sibling panels, each with a tab order: the
// cost must grow in proportion to N (compare the per-control time across the sizes).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/window_description.h"
#include "platform/stdctrls/standard_controls.h"
#include "platform/ui/application.h"

namespace stavik {
namespace {

std::string SiblingPanels(int count, bool aligned) {
  std::string text = "object F: TForm\n  Width = 600\n  Height = 400\n";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += "  object P" + n + ": TPanel\n    Left = " + std::to_string(i % 500) +
            "\n    Top = " + std::to_string(i % 300) + "\n    Width = 20\n    Height = 10\n" +
            "    TabOrder = " + std::to_string(count - 1 - i) + "\n";
    if (aligned) text += "    Align = alTop\n";
    text += "  end\n";
  }
  return text + "end\n";
}

void LoadSiblings(benchmark::State& state, bool aligned) {
  const int count = int(state.range(0));
  const std::string text = SiblingPanels(count, aligned);
  Application app(BackendChoice::kHeadless);
  for (auto _ : state) {
    auto* form = new Form(&app);
    LoadComponent(*form, text, "siblings.sdf");
    benchmark::DoNotOptimize(form);
    delete form;
  }
  // Seconds per control: flat across the sizes when the cost is linear.
  state.counters["per_control"] =
      benchmark::Counter(double(count) * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetComplexityN(count);
}

void BM_LoadSiblingPanels(benchmark::State& state) {
  LoadSiblings(state, false);
}
BENCHMARK(BM_LoadSiblingPanels)
    ->RangeMultiplier(4)
    ->Range(250, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_LoadSiblingPanelsAlignedTop(benchmark::State& state) {
  LoadSiblings(state, true);
}
BENCHMARK(BM_LoadSiblingPanelsAlignedTop)
    ->RangeMultiplier(4)
    ->Range(250, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace stavik
