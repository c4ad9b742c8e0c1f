#pragma once
// Pictures put into an X11 window straight from a form's back buffer. SDL's window surface
// would keep a second copy of every pixel the back buffer already holds (shared memory the size
// of the window, for each window), only to have the server copy it once more.

#include <memory>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/ui/sdl_library.h"

namespace stavik {

class X11Presenter {
 public:
  // Null where `window` is not an X11 window, or where its visual is not the common 24-bit true
  // colour in 32-bit pixels (red, green, blue from the high byte down): SDL's surface then
  // shows the pixels as before.
  static std::unique_ptr<X11Presenter> ForWindow(const SdlLibrary& sdl, SDL_Window* window);
  virtual ~X11Presenter() = default;

  // Shows `width` x `height` pixels (0x00BBGGRR, rows `stride` pixels apart) at (x, y) of the
  // window, in strips through a small buffer.
  virtual void Put(const Color* pixels, int stride, int x, int y, int width, int height) = 0;

  // The window's top-left `width` x `height` pixels as the server shows them, as 0x00BBGGRR
  // rows without padding; false when the server does not give them.
  virtual bool Read(int width, int height, std::vector<Color>& pixels) = 0;
};

}  // namespace stavik
