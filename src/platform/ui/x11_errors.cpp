#include "platform/ui/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace stavik {
namespace {

XErrorHandler previous_handler = nullptr;

int TolerantHandler(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

void IgnoreMessagesToClosedWindows() {
  const XErrorHandler replaced = XSetErrorHandler(&TolerantHandler);
  if (replaced != &TolerantHandler) previous_handler = replaced;
}

}  // namespace stavik
