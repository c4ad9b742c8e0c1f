// From a key press in an input field to the repainted window: the field's edit, its handler,
// the label updates, the redraw of its side's chart (a new density plot of several hundred
// lines) and the repaint of what changed. One benchmark per handler; each iteration types a
// digit at the end of the field and takes it back, so every press edits the text and runs the
// handler once: the time per press is 1 / items_per_second.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/frm_stavik.h"
#include "numctrl/numio2.h"
#include "platform/base/program_path.h"
#include "platform/stdctrls/page_control.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_driver.h"

namespace stavik {
namespace {

// `setup` names fields and texts set first (the side then runs on a fitted chart range).
void KeyToRepaintWith(benchmark::State& state, int tab, const char* field_name,
                      std::initializer_list<std::pair<const char*, const char*>> setup) {
  SetProgramPath(STAVIK_PROGRAM);
  Application app(BackendChoice::kHeadless);
  auto& form = app.CreateForm<TFrmStavik>("frm_stavik.sdf");
  if (!form.Started()) throw std::runtime_error("the translation file is missing");
  form.Show();
  HeadlessDriver driver(app);
  form.RequireComponent<TPageControl>("PCDistri").SelectPageByUser(tab);
  for (const auto& [name, text] : setup) {
    auto& f = form.RequireComponent<TNumIO2>(name);
    f.SetText(text);
    f.OnChange(&f);
  }
  auto& field = form.RequireComponent<TNumIO2>(field_name);
  form.SetActiveControl(&field);
  driver.PressKey(form, VK_END);
  app.ProcessMessages();

  for (auto _ : state) {
    driver.PressKey(form, '1');
    driver.PressKey(form, VK_BACK);
  }
  state.SetItemsProcessed(state.iterations() * 2);  // key presses: read the time per item
  state.SetLabel(field.Text());
}

void KeyToRepaint(benchmark::State& state, int tab, const char* field_name) {
  KeyToRepaintWith(state, tab, field_name, {});
}

BENCHMARK_CAPTURE(KeyToRepaint, niProbZCritChange, 0, "niProbZCrit");
BENCHMARK_CAPTURE(KeyToRepaint, niCritZProbChange, 0, "niCritZProb");
BENCHMARK_CAPTURE(KeyToRepaint, niProbXdfChange, 1, "niProbXdf");
BENCHMARK_CAPTURE(KeyToRepaint, niCritXDFChange, 1, "niCritXDF");
BENCHMARK_CAPTURE(KeyToRepaint, niProbTDFChange, 2, "niProbTDF");
BENCHMARK_CAPTURE(KeyToRepaint, niCritTDFChange, 2, "niCritTDF");
BENCHMARK_CAPTURE(KeyToRepaint, niProbFdf1Change, 3, "niProbFdf1");
BENCHMARK_CAPTURE(KeyToRepaint, niCritFdf1Change, 3, "niCritFdf1");

// The same on ranges fitted to answers beyond the tabs' own: every press recomputes the range
// (quantiles and peak) and draws the wider plot. Typing takes the last digit away and back, so
// the range stays fitted throughout.
BENCHMARK_CAPTURE(KeyToRepaintWith, fitted_chisq_df50_at_60, 1, "niProbXcrit",
                  {{"niProbXdf", "50"}, {"niProbXcrit", "60.00"}});
BENCHMARK_CAPTURE(KeyToRepaintWith, fitted_chisq_df20000_crit, 1, "niCritXDF",
                  {{"niCritXDF", "20000"}});
BENCHMARK_CAPTURE(KeyToRepaintWith, fitted_f_100_100_prob, 3, "niProbFdf2",
                  {{"niProbFdf1", "100"}, {"niProbFdf2", "100"}});
BENCHMARK_CAPTURE(KeyToRepaintWith, fitted_f_1_1_crit, 3, "niCritFAlpha",
                  {{"niCritFdf1", "1"}, {"niCritFdf2", "1"}, {"niCritFAlpha", "0.01"}});
BENCHMARK_CAPTURE(KeyToRepaintWith, fitted_t_1_crit, 2, "niCritTAlpha",
                  {{"niCritTDF", "1"}, {"niCritTAlpha", "0.01"}});

// A worksheet's figure: the whole window saved as PNG, as `screenshot FILE` does.
void WindowScreenshot(benchmark::State& state) {
  SetProgramPath(STAVIK_PROGRAM);
  Application app(BackendChoice::kHeadless);
  auto& form = CreateStavikWindows(app);
  if (!form.Started()) throw std::runtime_error("the translation file is missing");
  form.SetAboutAtStart(false);
  form.Show();
  HeadlessDriver driver(app);
  std::string folder = (std::filesystem::temp_directory_path() / "stavik-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
  const std::string file = folder + "/window.png";
  for (auto _ : state) {
    if (!driver.SaveFormPng(form, file)) throw std::runtime_error("cannot write " + file);
  }
  state.counters["bytes"] = double(std::filesystem::file_size(file));
  std::filesystem::remove_all(folder);
}
BENCHMARK(WindowScreenshot)->Unit(benchmark::kMillisecond);

// From nothing to the first painted window: both windows read from their descriptions, the
// translation file loaded and applied, the normal tab computed and painted.
void StartUp(benchmark::State& state) {
  SetProgramPath(STAVIK_PROGRAM);
  for (auto _ : state) {
    Application app(BackendChoice::kHeadless);
    auto& form = CreateStavikWindows(app);
    form.SetAboutAtStart(false);
    form.Show();
    app.ProcessMessages();
  }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stavik
