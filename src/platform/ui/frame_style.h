#pragma once
// Frames and colour schemes shared by the numeric controls, the scale and the gradient panel:
// every control that has a FrameStyle property draws its frame here.

#include <cstddef>
#include <cstdint>

#include "platform/core/enum_names.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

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

// The entry box of the numeric controls, filled with `fill`, with the frame of `style` in its
// box form: `box` is the rectangle the box takes (right and bottom excluded). fsNone outlines it
// in the fill colour, fsSimple in the shadow colour. The other styles outline it one pixel
// short of the bottom in an outer colour, draw a top-left line one pixel inside and a
// bottom-right line on the bottom row and one pixel right of the outline:
//
//   style        outer    top-left  bottom-right
//   fsLowered    shadow   dark      light
//   fsRaised     shadow   light     dark
//   fsEmbossed   light    shadow    shadow
//   fsEngraved   shadow   light     light
//
// Pen and brush are left as they were.
void DrawFrameStyle(Canvas& canvas, TFrameStyle style, const Rect& box, Color fill,
                    const FrameColors& colors);

}  // namespace stavik
