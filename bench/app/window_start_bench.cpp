// The calculator's window on a real display (run it under Xvfb, see window_start.sh): the time
// from opening the display to the first frame presented, and the process's resident memory
// then (current and peak, in MB). One cold start per process: library loading counts. The second
// benchmark starts the bridge to screen readers first, as the program does: run it without an
// accessibility bus (the bridge stays off) and inside a session with one (window_start.sh does
// both).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/frm_stavik.h"
#include "platform/a11y/screen_reader.h"
#include "platform/base/program_path.h"
#include "platform/ui/application.h"
#include "proc_status.h"

namespace stavik {
namespace {

void FirstFrame(benchmark::State& state, bool bridge) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  SetProgramPath(STAVIK_PROGRAM);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Application app(BackendChoice::kScreen);
    if (bridge) state.counters["bridge_runs"] = StartScreenReaderBridge(app) ? 1 : 0;
    auto& form = app.CreateForm<TFrmStavik>("frm_stavik.sdf");
    if (!form.Started()) throw std::runtime_error("the translation file is missing");
    form.Show();
    app.ProcessMessages();  // paints the form and presents it
    const auto shown = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    state.counters["first_frame_ms"] =
        std::chrono::duration<double, std::milli>(shown - start).count();
    state.counters["rss_MB"] = StatusMegabytes("VmRSS");
    state.counters["peak_rss_MB"] = StatusMegabytes("VmHWM");
  }
}

void BM_WindowFirstFrame(benchmark::State& state) {
  FirstFrame(state, false);
}
BENCHMARK(BM_WindowFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowFirstFrameWithScreenReaderBridge(benchmark::State& state) {
  FirstFrame(state, true);
}
BENCHMARK(BM_WindowFirstFrameWithScreenReaderBridge)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stavik
