// The screen back end on a real X display (run under xvfb-run by CTest): a form opens in a
// desktop window, a synthetic key press and a click reach the focused control (through
// xdotool, or SDL's event queue when xdotool is missing), and a screenshot of the window
// shows the form's pixels. With STAVIK_ZOOM=2 the click position is mapped back to form
// coordinates. Exit codes: 0 passed, 1 failed, 77 skipped (no display).
//
// Usage: ui_screen_test [screenshot.png]
// STAVIK_SCREEN_TEST_NO_XDOTOOL=1 takes the path without xdotool.

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/image_file.h"
#include "platform/ui/application.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/launch.h"
#include "platform/ui/screen_backend.h"

namespace stavik {
namespace {

constexpr int kSkipped = 77;
constexpr const char* kTitle = "Stavik screen test";

class KeyCatcher : public WinControl {
 public:
  using WinControl::WinControl;
  int last_key = 0;
  char last_char = 0;
  Point last_press{-1, -1};

  void KeyDown(int& key, ShiftState shift) override {
    last_key = key;
    WinControl::KeyDown(key, shift);
  }
  void KeyPress(char& key) override { last_char = key; }
  int ticks = 0;
  void TimerTick(int) override { ++ticks; }
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override {
    last_press = {x, y};
    WinControl::MouseDown(button, shift, x, y);
  }
};

class Swatch : public GraphicControl {
 public:
  using GraphicControl::GraphicControl;

 protected:
  void Paint(Canvas& canvas) override {
    canvas.brush() = Brush{kColorRed, BrushStyle::kSolid};
    canvas.FillRect(ClientRect());
  }
};

// Closes its modal form a while after it was shown.
class Closer : public WinControl {
 public:
  using WinControl::WinControl;
  void TimerTick(int) override {
    KillTimer(1);
    if (Form* form = ParentForm()) form->SetModalResult(mrOk);
  }
};

SDL_Window* WindowTitled(const char* title) {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::string(SDL_GetWindowTitle(w)) == title)
      return w;
  return nullptr;
}

// Voluntary context switches of this thread so far: one for every time it went to sleep.
long Sleeps() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

bool Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what.c_str());
  return ok;
}

// Turns the loop until `done` or `ms` pass.
template <class Done>
bool RunUntil(Application& app, int ms, Done done) {
  const Uint64 end = SDL_GetTicks64() + Uint64(ms);
  while (!done() && SDL_GetTicks64() < end) {
    app.ProcessMessages();
    SDL_Delay(5);
  }
  return done();
}

// Without xdotool: the same key and click put straight into SDL's event queue, addressed to
// the test's window (the only one), at window pixel (60, 40).
void PushSyntheticInput() {
  Uint32 id = 0;
  for (Uint32 candidate = 1; id == 0 && candidate < 64; ++candidate)
    if (SDL_GetWindowFromID(candidate)) id = candidate;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = id;
  key.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = id;
  std::snprintf(text.text.text, sizeof text.text.text, "a");
  SDL_PushEvent(&text);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = id;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.clicks = 1;
  press.button.x = 60;
  press.button.y = 40;
  SDL_PushEvent(&press);
}

int RunScreenTest(const std::string& screenshot) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::puts("skipped: no display");
    return kSkipped;
  }
  std::unique_ptr<Application> app_holder;
  try {
    app_holder = std::make_unique<Application>(BackendChoice::kScreen);
  } catch (const std::runtime_error& e) {
    std::printf("skipped: %s\n", e.what());
    return kSkipped;
  }
  Application& app = *app_holder;
  const int zoom = app.GetBackend().Zoom();
  std::printf("zoom %d\n", zoom);

  auto* form = new Form(&app);
  form->SetCaption(kTitle);
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetBounds(0, 0, 160, 100);
  auto* catcher = new KeyCatcher(form);
  catcher->SetParent(form);
  catcher->SetBounds(0, 0, 160, 80);
  catcher->SetColor(kColorBlue);
  catcher->SetTabStop(true);
  auto* swatch = new Swatch(form);
  swatch->SetParent(form);
  swatch->SetBounds(120, 80, 40, 20);
  app.SetMainForm(form);
  form->Show();
  RunUntil(app, 500, [] { return false; });  // let the window appear

  bool ok = Check(app.FocusedControl() == catcher, "the first tab stop has the focus");

  // Real X input through xdotool when it is there: focus the window, type "a", click at
  // window pixel (60, 40).
  const bool xdotool =
      !std::getenv("STAVIK_SCREEN_TEST_NO_XDOTOOL") &&
      LaunchDetached("xdotool", {"search", "--sync", "--name", std::string("^") + kTitle + "$",
                                 "windowfocus", "--sync", "key", "a", "mousemove", "--window", "%1",
                                 "60", "40", "click", "1"});
  if (!xdotool) {
    std::puts("xdotool missing: pushing SDL events instead");
    PushSyntheticInput();
  }
  RunUntil(app, 5000, [&] { return catcher->last_key != 0 && catcher->last_press.x >= 0; });
  ok &= Check(catcher->last_key == 'A', "key down 'A' (65) reached the focused control, got " +
                                            std::to_string(catcher->last_key));
  ok &= Check(catcher->last_char == 'a', "the typed character 'a' followed");
  const Point expected{60 / zoom, 40 / zoom};
  ok &= Check(catcher->last_press == expected,
              "the click landed at (" + std::to_string(expected.x) + ", " +
                  std::to_string(expected.y) + ") in form coordinates, got (" +
                  std::to_string(catcher->last_press.x) + ", " +
                  std::to_string(catcher->last_press.y) + ")");

  Bitmap shot;
  app.ProcessMessages();
  ok &= Check(CaptureWindow(app.GetBackend(), form->Window(), shot), "screenshot taken");
  ok &= Check(shot.Width() == 160 && shot.Height() == 100, "screenshot has the form's size");
  ok &= Check(shot.PixelAt(10, 10) == kColorBlue, "the focused control shows in blue");
  ok &= Check(shot.PixelAt(130, 90) == kColorRed, "the graphic control shows in red");
  ok &= Check(shot.PixelAt(10, 90) == ResolveColor(kColorBtnFace), "the form shows its face");
  if (!screenshot.empty()) ok &= Check(SaveBitmapPng(screenshot, shot), "saved " + screenshot);

  // Watched descriptors are served by the screen loop too, waiting or not.
  int fds[2];
  if (pipe(fds) == 0) {
    int served = 0;
    const int watch = app.Loop().WatchDescriptor(fds[0], [&] {
      char c;
      if (read(fds[0], &c, 1) == 1) ++served;
    });
    ok &= Check(write(fds[1], "a", 1) == 1, "wrote to a watched pipe");
    app.ProcessMessages();
    ok &= Check(served == 1, "pending input was read without waiting");
    ok &= Check(write(fds[1], "b", 1) == 1, "wrote again");
    app.HandleMessage();  // returns once the descriptor is served
    ok &= Check(served == 2, "the loop read the second byte, read " + std::to_string(served));
    // A loop blocked in its wait wakes up for the descriptor (a timer bounds the wait should
    // it not).
    catcher->SetTimer(9, 3000);
    std::thread writer([&] {
      SDL_Delay(50);
      if (write(fds[1], "c", 1) != 1) std::perror("write");
    });
    const Uint64 start = SDL_GetTicks64();
    while (served < 3 && SDL_GetTicks64() - start < 3000) app.HandleMessage();
    writer.join();
    const Uint64 waited = SDL_GetTicks64() - start;
    ok &= Check(served == 3 && waited < 1000,
                "a waiting loop woke for the descriptor after " + std::to_string(waited) + " ms");
    catcher->KillTimer(9);
    app.Loop().Unwatch(watch);
    close(fds[0]);
    close(fds[1]);
  }

  // Without descriptors the loop sleeps in SDL until the next timer is due.
  {
    catcher->SetTimer(5, 100);
    const Uint64 start = SDL_GetTicks64();
    while (catcher->ticks == 0 && SDL_GetTicks64() - start < 3000) app.HandleMessage();
    const Uint64 waited = SDL_GetTicks64() - start;
    catcher->KillTimer(5);
    ok &= Check(catcher->ticks == 1 && waited >= 95 && waited < 1000,
                "a timer of 100 ms woke the waiting loop after " + std::to_string(waited) + " ms");
  }

  // Waiting with a watched descriptor and nothing to do is one sleep until the timer, not a
  // wake-up every few milliseconds to look at the descriptor and the display in turn.
  int quiet[2];
  if (pipe(quiet) == 0) {
    const int watch = app.Loop().WatchDescriptor(quiet[0], [] {});
    app.ProcessMessages();
    const int ticks = catcher->ticks;
    catcher->SetTimer(6, 300);
    const long before = Sleeps();
    const Uint64 start = SDL_GetTicks64();
    while (catcher->ticks == ticks && SDL_GetTicks64() - start < 3000) app.HandleMessage();
    const long sleeps = Sleeps() - before;
    catcher->KillTimer(6);
    ok &= Check(
        catcher->ticks == ticks + 1 && sleeps <= 10,
        "waiting 300 ms with a watched descriptor took " + std::to_string(sleeps) + " sleeps");
    app.Loop().Unwatch(watch);
    close(quiet[0]);
    close(quiet[1]);
  }

  // A modal window took the keyboard (SDL gives it the focus itself where no window manager
  // does); once it is closed, the window below has the keyboard again.
  {
    auto* dialog = new Form(&app);
    dialog->SetCaption("Stavik screen test dialog");
    dialog->SetBounds(0, 0, 80, 40);
    auto* closer = new Closer(dialog);
    closer->SetParent(dialog);
    closer->SetBounds(0, 0, 10, 10);
    closer->SetTimer(1, 700);
    dialog->ShowModal();
    SDL_Window* main_window = WindowTitled(kTitle);
    RunUntil(app, 3000, [&] { return SDL_GetKeyboardFocus() == main_window; });
    ok &= Check(main_window && SDL_GetKeyboardFocus() == main_window,
                "the keyboard came back to the window after its modal box closed");
  }

  // The desktop resizing the window (here: SDL on its behalf) resizes the form.
  SDL_Window* window = WindowTitled(kTitle);
  if (window) SDL_SetWindowSize(window, 200 * zoom, 120 * zoom);
  RunUntil(app, 2000, [&] { return form->Width() == 200; });
  ok &= Check(form->Width() == 200 && form->Height() == 120,
              "a resized window resizes its form, now " + std::to_string(form->Width()) + " x " +
                  std::to_string(form->Height()));

  for (int i = 0; i < 100 && ReapLaunchedPrograms() == 0 && xdotool; ++i) SDL_Delay(10);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace stavik

int main(int argc, char** argv) {
  return stavik::RunScreenTest(argc > 1 ? argv[1] : "");
}
