#pragma once
// The X display connection under SDL's windows.

#include "platform/ui/sdl_library.h"

namespace stavik {

// The descriptor of the X display connection behind `window`, readable when the server sends
// something; -1 when SDL shows the window through another video driver (Wayland).
int X11DisplayDescriptor(const SdlLibrary& sdl, SDL_Window* window);

}  // namespace stavik
