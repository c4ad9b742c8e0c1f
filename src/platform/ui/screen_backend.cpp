#include "platform/ui/screen_backend.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/cp1252.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/smooth_zoom.h"
#include "platform/ui/launch.h"
#include "platform/ui/sdl_keymap.h"
#include "platform/ui/sdl_library.h"
#include "platform/ui/x11_display.h"
#include "platform/ui/x11_errors.h"
#include "platform/ui/x11_present.h"

namespace stavik {
namespace {

constexpr int kMaxZoom = 8;
// Where the display's descriptor is unknown, SDL's own wait cannot see the watched descriptors;
// the loop then alternates between the two in slices this long.
constexpr int kDescriptorSliceMs = 10;

// SDL's functions, there once the first screen back end has loaded them.
const SdlLibrary* sdl = nullptr;

SDL_SystemCursor SdlCursorOf(CursorShape shape) {
  switch (shape) {
    case CursorShape::kIBeam:
      return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::kWait:
      return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::kCrosshair:
      return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case CursorShape::kWaitArrow:
      return SDL_SYSTEM_CURSOR_WAITARROW;
    case CursorShape::kSizeNWSE:
      return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::kSizeNESW:
      return SDL_SYSTEM_CURSOR_SIZENESW;
    case CursorShape::kSizeWE:
      return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::kSizeNS:
      return SDL_SYSTEM_CURSOR_SIZENS;
    case CursorShape::kSizeAll:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::kNo:
      return SDL_SYSTEM_CURSOR_NO;
    case CursorShape::kHand:
      return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::kArrow:
    case CursorShape::kHidden:
      break;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

class ScreenBackend : public Backend {
 public:
  ScreenBackend() {
    try {
      sdl = &LoadSdl();
    } catch (const std::exception& error) {
      throw std::runtime_error(std::string("cannot open the display: ") + error.what());
    }
    // The window surface is the system's own framebuffer (shared memory on X11), not a
    // texture of an accelerated renderer, which SDL would otherwise put behind it.
    sdl->SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    IgnoreMessagesToClosedWindows();
    // Ctrl+C in the terminal and `kill` end the program as they end any other; SDL would
    // otherwise turn them into a quit event that no window asked for.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front acts as well: without this, the first
    // click after working in another window (on a field, a button) would be lost.
    sdl->SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off while it shows a window, as a game would want; a
    // calculator left open must not keep the screen on.
    sdl->SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (sdl->SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot open the display: ") + sdl->SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; a window nobody can see
    // would wait for input for ever, so that counts as no display unless asked for by name.
    const std::string driver =
        sdl->SDL_GetCurrentVideoDriver() ? sdl->SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
      sdl->SDL_Quit();
      throw std::runtime_error(
          "no display found (DISPLAY and WAYLAND_DISPLAY are unset or unusable)");
    }
    float ddpi = 96;
    float hdpi = 96;
    float vdpi = 96;
    if (sdl->SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0) ddpi = hdpi = vdpi = 96;
    zoom_ = ChooseZoom(ddpi, std::getenv("STAVIK_ZOOM"));
    SetScreenPixelsPerInch(96);
    SetScreenPixelAspect(PixelAspectFromDpi(hdpi, vdpi));
    sdl->SDL_StartTextInput();
  }

  ~ScreenBackend() override {
    for (auto& [id, w] : windows_) DestroyNative(w);
    for (auto& [shape, cursor] : cursors_) sdl->SDL_FreeCursor(cursor);
    if (audio_device_ != 0) sdl->SDL_CloseAudioDevice(audio_device_);
    sdl->SDL_Quit();
  }

  bool IsHeadless() const override { return false; }
  Milliseconds Now() override { return sdl->SDL_GetTicks64(); }
  int Zoom() const override { return zoom_; }

  WindowId CreateWindow(const WindowSpec& window_spec) override {
    int zoom = FittingZoom(window_spec.client_size);
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (window_spec.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (!window_spec.decorated) flags |= SDL_WINDOW_BORDERLESS;
    int x = window_spec.centered ? int(SDL_WINDOWPOS_CENTERED) : window_spec.position.x;
    int y = window_spec.centered ? int(SDL_WINDOWPOS_CENTERED) : window_spec.position.y;
    Native w;
    w.zoom = zoom;
    w.client = window_spec.client_size;
    w.window = sdl->SDL_CreateWindow(Cp1252ToUtf8(window_spec.title).c_str(), x, y,
                                     std::max(1, window_spec.client_size.width * zoom),
                                     std::max(1, window_spec.client_size.height * zoom), flags);
    if (!w.window)
      throw std::runtime_error(std::string("cannot create a window: ") + sdl->SDL_GetError());
    // The picture is drawn in software. On X11 it goes from the back buffer to the window as
    // it is; elsewhere the window's own surface shows it, still without loading a GPU driver
    // (an OpenGL renderer costs some 60 MB and a tenth of a second at start).
    w.presenter = X11Presenter::ForWindow(*sdl, w.window);
    if (!w.presenter && !sdl->SDL_GetWindowSurface(w.window)) {
      const std::string error = sdl->SDL_GetError();
      sdl->SDL_DestroyWindow(w.window);
      throw std::runtime_error("cannot draw into a window: " + error);
    }
    if (window_spec.icon) SetIcon(w.window, *window_spec.icon);
    if (display_fd_ < 0) display_fd_ = X11DisplayDescriptor(*sdl, w.window);
    WindowId id = next_id_++;
    by_sdl_id_[sdl->SDL_GetWindowID(w.window)] = id;
    windows_[id] = std::move(w);
    return id;
  }

  void DestroyWindow(WindowId window) override {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    by_sdl_id_.erase(sdl->SDL_GetWindowID(it->second.window));
    DestroyNative(it->second);
    windows_.erase(it);
  }

  void ShowWindow(WindowId window, bool visible) override {
    if (Native* w = Find(window)) {
      if (visible) {
        sdl->SDL_ShowWindow(w->window);
        sdl->SDL_RaiseWindow(w->window);
      } else {
        sdl->SDL_HideWindow(w->window);
      }
    }
  }

  void SetTitle(WindowId window, std::string_view title) override {
    if (Native* w = Find(window)) sdl->SDL_SetWindowTitle(w->window, Cp1252ToUtf8(title).c_str());
  }

  void SetClientSize(WindowId window, Size size) override {
    if (Native* w = Find(window); w && !(w->client == size)) {
      w->client = size;
      sdl->SDL_SetWindowSize(w->window, std::max(1, size.width * w->zoom),
                             std::max(1, size.height * w->zoom));
    }
  }

  void FocusWindow(WindowId window) override {
    Native* w = Find(window);
    if (!w || sdl->SDL_GetKeyboardFocus() == w->window) return;
    sdl->SDL_RaiseWindow(w->window);  // asks the window manager, when there is one
    sdl->SDL_SetWindowInputFocus(w->window);
  }

  void SetModalFor(WindowId window, WindowId owner) override {
    Native* w = Find(window);
    Native* o = Find(owner);
    if (w && o) sdl->SDL_SetWindowModalFor(w->window, o->window);
  }

  void Present(WindowId window, const Bitmap& back_buffer, Rect area) override {
    Native* w = Find(window);
    if (!w) return;
    SDL_Surface* surface = nullptr;
    if (!w->presenter) {
      surface = sdl->SDL_GetWindowSurface(w->window);  // renewed after a resize
      if (!surface) return;
    }
    const int zoom = w->zoom;
    // A magnified pixel's corners follow its neighbours, so the ring around the area changes
    // with it.
    if (zoom > 1) area = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
    const Rect shown = surface ? Rect{0, 0, std::min(w->client.width, surface->w / zoom),
                                      std::min(w->client.height, surface->h / zoom)}
                               : Rect{0, 0, w->client.width, w->client.height};
    area = Intersect(area, Intersect(back_buffer.Bounds(), shown));
    if (area.IsEmpty()) return;
    SDL_Rect r{area.left * zoom, area.top * zoom, area.Width() * zoom, area.Height() * zoom};
    const Color* pixels =
        back_buffer.Pixels() + std::size_t(area.top) * back_buffer.Width() + std::size_t(area.left);
    int pitch = back_buffer.Width() * int(sizeof(Color));
    if (zoom > 1) {
      scaled_.resize(std::size_t(r.w) * std::size_t(r.h));
      SmoothZoom(back_buffer, area, zoom, scaled_.data(), r.w);
      pixels = scaled_.data();
      pitch = r.w * int(sizeof(Color));
    }
    if (w->presenter) {
      w->presenter->Put(pixels, pitch / int(sizeof(Color)), r.x, r.y, r.w, r.h);
      return;
    }
    if (SDL_MUSTLOCK(surface) && sdl->SDL_LockSurface(surface) != 0) return;
    auto* target = static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t(r.y) * surface->pitch +
                   std::ptrdiff_t(r.x) * surface->format->BytesPerPixel;
    sdl->SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_XBGR8888, pixels, pitch,
                           surface->format->format, target, surface->pitch);
    if (SDL_MUSTLOCK(surface)) sdl->SDL_UnlockSurface(surface);
    sdl->SDL_UpdateWindowSurfaceRects(w->window, &r, 1);
  }

  void SetCursorShape(CursorShape shape) override {
    if (shape == CursorShape::kHidden) {
      sdl->SDL_ShowCursor(SDL_DISABLE);
      return;
    }
    sdl->SDL_ShowCursor(SDL_ENABLE);
    SDL_Cursor*& cursor = cursors_[shape];
    if (!cursor) cursor = sdl->SDL_CreateSystemCursor(SdlCursorOf(shape));
    if (cursor) sdl->SDL_SetCursor(cursor);
  }

  bool PumpEvents() override {
    bool any = false;
    SDL_Event e;
    while (sdl->SDL_PollEvent(&e)) {
      any = true;
      Dispatch(e);
    }
    return any;
  }

  // Waits on the display connection and the descriptors in one poll, so that an idle window
  // sleeps until input, a descriptor or the timeout wakes it. Where the connection's
  // descriptor is unknown (not X11), SDL's wait and the descriptors take turns in slices.
  std::vector<int> Wait(int timeout_ms, const std::vector<int>& descriptors) override {
    if (display_fd_ < 0) return WaitInSlices(timeout_ms, descriptors);
    std::vector<pollfd> polled;
    for (int fd : descriptors) polled.push_back({fd, POLLIN, 0});
    // Whatever the connection already delivered is read now (SDL drains Xlib's queue), so
    // the poll below waits only for what is new.
    sdl->SDL_PumpEvents();
    const bool events = sdl->SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
    if (!events) polled.push_back({display_fd_, POLLIN, 0});
    const Uint64 start = sdl->SDL_GetTicks64();
    int wait = events ? 0 : timeout_ms;
    for (;;) {
      const int n = poll(polled.data(), polled.size(), wait);
      if (n >= 0 || errno != EINTR) break;
      if (wait > 0) {  // a signal interrupted the poll: wait for what is left
        const Uint64 spent = sdl->SDL_GetTicks64() - start;
        wait = spent >= Uint64(wait) ? 0 : int(Uint64(wait) - spent);
      }
    }
    std::vector<int> ready;
    for (const pollfd& p : polled)
      if (p.revents != 0 && p.fd != display_fd_) ready.push_back(p.fd);
    return ready;
  }

  std::string ClipboardText() override {
    char* text = sdl->SDL_GetClipboardText();
    std::string result = text ? Utf8ToCp1252(text) : std::string();
    sdl->SDL_free(text);
    return result;
  }
  void SetClipboardText(std::string_view text) override {
    sdl->SDL_SetClipboardText(Cp1252ToUtf8(text).c_str());
  }
  bool HasClipboardText() override { return sdl->SDL_HasClipboardText() == SDL_TRUE; }

  void Beep() override {
    ++beep_count_;
    PlayBell();
  }

  void MessageBox(std::string_view text, std::string_view caption, MessageKind kind,
                  WindowId owner) override {
    Uint32 flags = kind == MessageKind::kError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    Native* parent = Find(owner);
    sdl->SDL_ShowSimpleMessageBox(flags, Cp1252ToUtf8(caption).c_str(), Cp1252ToUtf8(text).c_str(),
                                  parent ? parent->window : nullptr);
  }

  bool OpenAddress(std::string_view address, std::function<void(bool)> on_end) override {
    return OpenWithDesktop(address, std::move(on_end));
  }

  bool Capture(WindowId window, Bitmap& into) {
    Native* w = Find(window);
    if (!w) return false;
    if (w->presenter) {
      const int width = w->client.width * w->zoom;
      std::vector<Color> shown;
      if (!w->presenter->Read(width, w->client.height * w->zoom, shown)) return false;
      into.SetSize(w->client.width, w->client.height);
      for (int y = 0; y < w->client.height; ++y)
        for (int x = 0; x < w->client.width; ++x)
          into.SetPixelAt(
              x, y,
              shown[std::size_t(y * w->zoom) * std::size_t(width) + std::size_t(x * w->zoom)]);
      return true;
    }
    SDL_Surface* surface = sdl->SDL_GetWindowSurface(w->window);
    if (!surface || surface->w < w->client.width * w->zoom ||
        surface->h < w->client.height * w->zoom)
      return false;
    const int width = surface->w, height = surface->h;
    Bitmap full(width, height);
    if (SDL_MUSTLOCK(surface) && sdl->SDL_LockSurface(surface) != 0) return false;
    const int converted = sdl->SDL_ConvertPixels(
        width, height, surface->format->format, surface->pixels, surface->pitch,
        SDL_PIXELFORMAT_XBGR8888, full.Pixels(), width * int(sizeof(Color)));
    if (SDL_MUSTLOCK(surface)) sdl->SDL_UnlockSurface(surface);
    if (converted != 0) return false;
    into.SetSize(w->client.width, w->client.height);
    for (int y = 0; y < w->client.height; ++y)
      for (int x = 0; x < w->client.width; ++x)
        into.SetPixelAt(x, y, full.PixelAt(x * w->zoom, y * w->zoom) & 0xFFFFFF);
    return true;
  }

 private:
  std::vector<int> WaitInSlices(int timeout_ms, const std::vector<int>& descriptors) {
    if (descriptors.empty()) {
      if (timeout_ms < 0)
        sdl->SDL_WaitEvent(nullptr);
      else
        sdl->SDL_WaitEventTimeout(nullptr, timeout_ms);
      return {};
    }
    std::vector<pollfd> polled;
    for (int fd : descriptors) polled.push_back({fd, POLLIN, 0});
    const Uint64 start = sdl->SDL_GetTicks64();
    for (;;) {
      // The descriptors are looked at at least once, even with pending events or no time.
      sdl->SDL_PumpEvents();
      const bool events = sdl->SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
      int slice = events ? 0 : kDescriptorSliceMs;
      bool time_is_up = false;
      if (timeout_ms >= 0) {
        const Uint64 spent = sdl->SDL_GetTicks64() - start;
        const Uint64 left = spent >= Uint64(timeout_ms) ? 0 : Uint64(timeout_ms) - spent;
        slice = std::min<int>(slice, int(left));
        time_is_up = left == 0;
      }
      if (poll(polled.data(), polled.size(), slice) > 0) {
        std::vector<int> ready;
        for (const pollfd& p : polled)
          if (p.revents != 0) ready.push_back(p.fd);
        return ready;
      }
      if (events || time_is_up) return {};
    }
  }

  struct Native {
    SDL_Window* window = nullptr;
    Size client;
    int zoom = 1;
    std::unique_ptr<X11Presenter> presenter;  // null: SDL's window surface shows the pixels
  };

  Native* Find(WindowId window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
  }

  // The zoom, lowered step by step while the window would not fit the display.
  int FittingZoom(Size client) const {
    SDL_Rect usable{0, 0, 0, 0};
    if (sdl->SDL_GetDisplayUsableBounds(0, &usable) != 0) return zoom_;
    int zoom = zoom_;
    while (zoom > 1 && (client.width * zoom > usable.w || client.height * zoom > usable.h)) --zoom;
    return zoom;
  }

  // The desktop copies the pixels, so the surface lives only for the call. A failing icon
  // leaves the desktop's default picture, which is no reason to refuse the window.
  static void SetIcon(SDL_Window* window, const Bitmap& icon) {
    if (icon.IsEmpty()) return;
    SDL_Surface* surface = sdl->SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(icon.Pixels()), icon.Width(), icon.Height(), 32,
        icon.Width() * int(sizeof(Color)), SDL_PIXELFORMAT_XBGR8888);
    if (!surface) return;
    sdl->SDL_SetWindowIcon(window, surface);
    sdl->SDL_FreeSurface(surface);
  }

  static void DestroyNative(Native& w) {
    w.presenter.reset();  // its drawing context goes first
    if (w.window) sdl->SDL_DestroyWindow(w.window);
  }

  WindowId IdOf(Uint32 sdl_window) const {
    auto it = by_sdl_id_.find(sdl_window);
    return it == by_sdl_id_.end() ? 0 : it->second;
  }

  Point ToClient(WindowId id, int x, int y) {
    Native* w = Find(id);
    int zoom = w ? w->zoom : 1;
    // Floor division, so that points left of or above the window stay outside it.
    auto down = [zoom](int v) { return v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom); };
    return {down(x), down(y)};
  }

  // The desktop changed the window's size: the form follows in whole form pixels.
  void WindowResized(WindowId id, int width, int height) {
    Native* w = Find(id);
    if (!w) return;
    Size client{std::max(1, width / w->zoom), std::max(1, height / w->zoom)};
    if (client == w->client) return;
    w->client = client;
    sink_->OnResized(id, client);
  }

  static MouseButton ButtonOf(Uint8 sdl_button) {
    if (sdl_button == SDL_BUTTON_RIGHT) return MouseButton::mbRight;
    if (sdl_button == SDL_BUTTON_MIDDLE) return MouseButton::mbMiddle;
    return MouseButton::mbLeft;
  }

  void Dispatch(const SDL_Event& e) {
    if (!sink_) return;
    const Uint16 mod = Uint16(sdl->SDL_GetModState());
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        WindowId id = IdOf(e.key.windowID);
        int vk = VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.mod);
        if (id == 0 || vk == 0) return;
        ShiftState shift =
            ShiftStateFromSdl(e.key.keysym.mod, sdl->SDL_GetMouseState(nullptr, nullptr));
        if (e.type == SDL_KEYDOWN) {
          sink_->OnKeyDown(id, vk, shift);
          if (char c = ControlCharacterOfKey(vk, shift)) sink_->OnCharacter(id, c);
        } else {
          sink_->OnKeyUp(id, vk, shift);
        }
        return;
      }
      case SDL_TEXTINPUT: {
        WindowId id = IdOf(e.text.windowID);
        if (id == 0) return;
        for (char c : Utf8ToCp1252(e.text.text)) sink_->OnCharacter(id, c);
        return;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        WindowId id = IdOf(e.button.windowID);
        if (id == 0) return;
        Point at = ToClient(id, e.button.x, e.button.y);
        ShiftState shift = ShiftStateFromSdl(mod, sdl->SDL_GetMouseState(nullptr, nullptr));
        if (e.type == SDL_MOUSEBUTTONDOWN)
          sink_->OnMouseDown(id, ButtonOf(e.button.button), shift, at, e.button.clicks % 2 == 0);
        else
          sink_->OnMouseUp(id, ButtonOf(e.button.button), shift, at);
        return;
      }
      case SDL_MOUSEMOTION: {
        WindowId id = IdOf(e.motion.windowID);
        if (id == 0) return;
        sink_->OnMouseMove(id, ShiftStateFromSdl(mod, e.motion.state),
                           ToClient(id, e.motion.x, e.motion.y));
        return;
      }
      case SDL_MOUSEWHEEL: {
        WindowId id = IdOf(e.wheel.windowID);
        if (id == 0) return;
        int x = 0, y = 0;
        Uint32 buttons = sdl->SDL_GetMouseState(&x, &y);
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        sink_->OnMouseWheel(id, notches * 120, ShiftStateFromSdl(mod, buttons), ToClient(id, x, y));
        return;
      }
      case SDL_WINDOWEVENT: {
        WindowId id = IdOf(e.window.windowID);
        if (id == 0) return;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            sink_->OnCloseRequested(id);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            WindowResized(id, e.window.data1, e.window.data2);
            break;
          case SDL_WINDOWEVENT_LEAVE:
            sink_->OnMouseLeftWindow(id);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            sink_->OnExposed(id);
            break;
          default:
            break;
        }
        return;
      }
      default:
        return;
    }
  }

  // A short bell: 120 ms of a fading 880 Hz tone on the default audio device. Without audio
  // (no device, no server) the beep stays silent.
  void PlayBell() {
    if (audio_failed_) return;
    if (audio_device_ == 0) {
      if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        audio_failed_ = true;
        return;
      }
      SDL_AudioSpec want{};
      want.freq = 22050;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      audio_device_ = sdl->SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
      if (audio_device_ == 0) {
        audio_failed_ = true;
        return;
      }
      sdl->SDL_PauseAudioDevice(audio_device_, 0);
    }
    constexpr int kRate = 22050;
    constexpr int kSamples = kRate * 120 / 1000;
    std::vector<Sint16> wave(kSamples);
    for (int i = 0; i < kSamples; ++i) {
      double fade = 1.0 - double(i) / kSamples;
      wave[i] = Sint16(6000 * fade * std::sin(2 * M_PI * 880.0 * i / kRate));
    }
    sdl->SDL_ClearQueuedAudio(audio_device_);
    sdl->SDL_QueueAudio(audio_device_, wave.data(), Uint32(wave.size() * sizeof(Sint16)));
  }

  int zoom_ = 1;
  std::vector<Color> scaled_;  // the magnified area on its way to the window
  WindowId next_id_ = 1;
  std::map<WindowId, Native> windows_;
  std::map<Uint32, WindowId> by_sdl_id_;
  std::map<CursorShape, SDL_Cursor*> cursors_;
  SDL_AudioDeviceID audio_device_ = 0;
  bool audio_failed_ = false;
  int display_fd_ = -1;  // the X connection, once the first window showed which it is
};

}  // namespace

int ChooseZoom(double dots_per_inch, const char* environment_value) {
  if (environment_value && *environment_value) {
    char* end = nullptr;
    long value = std::strtol(environment_value, &end, 10);
    if (*end == '\0' && value >= 1 && value <= kMaxZoom) return int(value);
  }
  if (!(dots_per_inch > 0)) return 1;
  double zoom = std::clamp(dots_per_inch / 96.0, 1.0, double(kMaxZoom));
  return int(std::lround(zoom));
}

PixelAspect PixelAspectFromDpi(double horizontal, double vertical) {
  constexpr int kSquare = 36;
  if (!(horizontal > 0) || !(vertical > 0)) return {};
  const double ratio = horizontal / vertical;
  if (!(ratio >= 0.5 && ratio <= 2.0)) return {};
  return {kSquare, static_cast<int>(std::lround(kSquare * ratio))};
}

std::unique_ptr<Backend> CreateScreenBackend() {
  return std::make_unique<ScreenBackend>();
}

bool CaptureWindow(Backend& backend, WindowId window, Bitmap& into) {
  auto* screen = dynamic_cast<ScreenBackend*>(&backend);
  return screen && screen->Capture(window, into);
}

}  // namespace stavik
