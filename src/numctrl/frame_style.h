#pragma once
// Frames and colour schemes shared by the numeric controls, the scale and the gradient panel.

#include <cstddef>
#include <cstdint>

#include "platform/core/enum_names.h"
#include "platform/gfx/color.h"

namespace stavik {

class Canvas;

enum TFrameStyle : std::uint8_t { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };
constexpr std::size_t EnumSize(TFrameStyle) {
  return fsEngraved + 1;
}

enum TColorScheme : std::uint8_t { csBWG, csSystem };
constexpr std::size_t EnumSize(TColorScheme) {
  return csSystem + 1;
}

inline constexpr EnumNames<TFrameStyle> kFrameStyleNames({
    {fsNone, "fsNone"},
    {fsSimple, "fsSimple"},
    {fsLowered, "fsLowered"},
    {fsRaised, "fsRaised"},
    {fsEmbossed, "fsEmbossed"},
    {fsEngraved, "fsEngraved"},
});

inline constexpr EnumNames<TColorScheme> kColorSchemeNames({
    {csBWG, "csBWG"},
    {csSystem, "csSystem"},
});

// The colours a frame is drawn with. Dark is always black; the scheme decides the other two.
struct FrameColors {
  Color dark = kColorBlack;
  Color shadow = kColorGray;
  Color light = kColorWhite;
};

// The shadow and highlight colours of a scheme: grey and white, or the desktop's own button
// shadow and highlight.
FrameColors FrameColorsOf(TColorScheme scheme);

// Draws the frame of `style` on the rectangle whose corner pixels are (left, top) and
// (right, bottom), both included. fsSimple outlines it in `dark`; the bevelled styles draw an
// outer bevel on the edge and an inner one a pixel inside. The canvas pen is left as it was.
void DrawFrameStyle(Canvas& canvas, TFrameStyle style, int left, int top, int right, int bottom,
                    Color highlight, Color silver, Color shadow, Color dark);

}  // namespace stavik
