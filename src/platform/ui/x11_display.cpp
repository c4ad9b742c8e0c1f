#include "platform/ui/x11_display.h"

// Kept apart from the back end: SDL_syswm.h brings Xlib's macros (CursorShape, None, ...).
#include <SDL_syswm.h>

namespace stavik {

int X11DisplayDescriptor(const SdlLibrary& sdl, SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (sdl.SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    return ConnectionNumber(info.info.x11.display);
#else
  (void)sdl;
  (void)window;
#endif
  return -1;
}

}  // namespace stavik
