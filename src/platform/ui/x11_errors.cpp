#include "platform/ui/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace stavik {
namespace {

XErrorHandler previous_handler = nullptr;

int TolerantHandler(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

void IgnoreMessagesToClosedWindows() {
  // Xlib is opened as SDL opens it, at run time, so that a program that never shows a window
  // does not load it; SDL's own load then finds the same library with the handler in place.
  // Without Xlib (a Wayland-only desktop) there is no X error to handle.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!xlib) return;
  auto set_handler = reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(xlib, "XSetErrorHandler"));
  if (!set_handler) return;
  const XErrorHandler replaced = set_handler(&TolerantHandler);
  if (replaced != &TolerantHandler) previous_handler = replaced;
}

}  // namespace stavik
