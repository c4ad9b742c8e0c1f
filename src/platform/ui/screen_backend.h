#pragma once
// The desktop back end (SDL2): one window per top-level form, magnified by an integer zoom so
// the fixed-size forms stay readable on dense screens. The zoom comes from the display's pixels
// per inch (96 per step) unless the environment variable STAVIK_ZOOM (1..8) says otherwise;
// it shrinks when the zoomed window would not fit the display. Opening it sets the screen
// facts drawing code reads (platform/gfx/screen.h): 96 pixels per inch, the size the zoom keeps
// forms and fonts at, and the pixel aspect of the display.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/gfx/screen.h"
#include "platform/ui/backend.h"

namespace stavik {

class Bitmap;

// Throws std::runtime_error when no display can be opened.
std::unique_ptr<Backend> CreateScreenBackend();

// The zoom for a display of `dots_per_inch` and an environment value (may be null): the value
// when it is a whole number 1..8, else dpi / 96 rounded, at least 1.
int ChooseZoom(double dots_per_inch, const char* environment_value);

// The pixel aspect of a display with these horizontal and vertical dots per inch: square pixels
// (36 by 36) unless both are known and differ, then 36 by 36 * horizontal / vertical. Values
// more than a factor of two apart are taken as a display that misreports its size.
PixelAspect PixelAspectFromDpi(double horizontal, double vertical);

// Reads back what a screen window shows (in client pixels, zoom undone), for screen tests.
// Returns false for the headless back end or an unknown window.
bool CaptureWindow(Backend& backend, WindowId window, Bitmap& into);

}  // namespace stavik
