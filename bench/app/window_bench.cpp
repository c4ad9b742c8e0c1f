// From a key press in an input field to the repainted window: the field's edit, its handler,
// the label updates and the repaint of what changed. One benchmark per handler; each
// iteration types a digit at the end of the field and takes it back, so every press edits
// the text and runs the handler once.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/frm_stavik.h"
#include "numctrl/numio2.h"
#include "platform/base/program_path.h"
#include "platform/stdctrls/page_control.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_driver.h"

namespace stavik {
namespace {

void KeyToRepaint(benchmark::State& state, int tab, const char* field_name) {
  SetProgramPath(STAVIK_PROGRAM);
  Application app(BackendChoice::kHeadless);
  auto& form = app.CreateForm<TFrmStavik>("frm_stavik.sdf");
  if (!form.Started()) throw std::runtime_error("the translation file is missing");
  form.Show();
  HeadlessDriver driver(app);
  form.RequireComponent<TPageControl>("PCDistri").SelectPageByUser(tab);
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

BENCHMARK_CAPTURE(KeyToRepaint, niProbZCritChange, 0, "niProbZCrit");
BENCHMARK_CAPTURE(KeyToRepaint, niCritZProbChange, 0, "niCritZProb");
BENCHMARK_CAPTURE(KeyToRepaint, niProbXdfChange, 1, "niProbXdf");
BENCHMARK_CAPTURE(KeyToRepaint, niCritXDFChange, 1, "niCritXDF");
BENCHMARK_CAPTURE(KeyToRepaint, niProbTDFChange, 2, "niProbTDF");
BENCHMARK_CAPTURE(KeyToRepaint, niCritTDFChange, 2, "niCritTDF");
BENCHMARK_CAPTURE(KeyToRepaint, niProbFdf1Change, 3, "niProbFdf1");
BENCHMARK_CAPTURE(KeyToRepaint, niCritFdf1Change, 3, "niCritFdf1");

}  // namespace
}  // namespace stavik
