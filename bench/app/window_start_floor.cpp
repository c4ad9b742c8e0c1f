// The display's floor for the first frame: the least any X program does to show a window of
// the calculator's size with its pixels. It opens the display, creates and maps a window,
// waits until the window is exposed, puts one image of the whole window and waits until the
// server has drawn it; timed from opening the display, as the window benchmark times the
// calculator, with the process's resident memory then. Plain Xlib, the library SDL itself
// talks to the X server through.
//
// usage: window_start_floor [WIDTH HEIGHT]   (default 604 x 423, the calculator's client area)
// Prints: first_frame_ms=... rss_MB=... peak_rss_MB=...

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "proc_status.h"

namespace {}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 604;
  const int height = argc > 2 ? std::atoi(argv[2]) : 423;
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "usage: window_start_floor [WIDTH HEIGHT]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_start_floor: no display (run it under xvfb-run)\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(
      display, RootWindow(display, screen), 0, 0, unsigned(width), unsigned(height), 0,
      BlackPixel(display, screen), WhitePixel(display, screen));
  XStoreName(display, window, "Stavik floor");
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != Expose);

  // One frame of the window's size, a light grey as the calculator's face is.
  const int depth = DefaultDepth(display, screen);
  const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
  char* pixels = static_cast<char*>(std::malloc(bytes));
  std::memset(pixels, 0xF0, bytes);
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), unsigned(depth), ZPixmap, 0,
                               pixels, unsigned(width), unsigned(height), 32, 0);
  XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, 0, 0, unsigned(width),
            unsigned(height));
  XSync(display, False);
  const auto shown = std::chrono::steady_clock::now();

  std::printf("first_frame_ms=%.3f rss_MB=%.2f peak_rss_MB=%.2f\n",
              std::chrono::duration<double, std::milli>(shown - start).count(),
              StatusMegabytes("VmRSS"), StatusMegabytes("VmHWM"));
  XDestroyImage(image);  // frees the pixels too
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
