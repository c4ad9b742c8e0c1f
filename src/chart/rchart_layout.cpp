// The seven standard layouts: margins, chart caption and the placement and captions of the
// axes of layers 1 to 4; layers 5 to 16 are hidden.

#include <array>

#include "chart/rchart.h"

namespace stavik {

namespace {

// pos is handed to SetScalePos for a visible axis.
struct AxisLook {
  bool visible = false;
  bool far_side = false;  // top for X, right for Y
  int pos = 0;
};

// The margins come first, then the caption's y position; caption_centred chooses a centred caption
// over a right-justified one.
struct LayoutPreset {
  int left, right, top, bottom;
  int caption_y;
  bool caption_centred;
  std::array<AxisLook, 4> x;
  std::array<AxisLook, 4> y;
};

// Any layout value not listed falls back to rcl_X1Bottom_Y1Left.
LayoutPreset PresetOf(TrcLayout layout) {
  const AxisLook off{};
  const AxisLook near0{true, false, 0};
  switch (layout) {
    case rcl_X1Bottom_Y1Left:
      return {50, 20, 20, 40, -16, false, {near0, off, off, off}, {near0, off, off, off}};
    case rcl_X1Bottom_Y2Left:
      // Each extra left Y axis sits 50 pixels further out, and the left margin grows by 50 to make
      // room for it.
      return {100,
              20,
              24,
              40,
              -16,
              false,
              {near0, off, off, off},
              {near0, AxisLook{true, false, 50}, off, off}};
    case rcl_X1Bottom_Y3Left:
      return {150,
              20,
              24,
              40,
              -16,
              false,
              {near0, off, off, off},
              {near0, AxisLook{true, false, 50}, AxisLook{true, false, 100}, off}};
    case rcl_X1Bottom_Y4Left:
      return {200,
              20,
              24,
              40,
              -16,
              false,
              {near0, off, off, off},
              {near0, AxisLook{true, false, 50}, AxisLook{true, false, 100},
               AxisLook{true, false, 150}}};
    case rcl_X1Bottom_Y2Both:
      return {50,
              50,
              24,
              40,
              -20,
              true,
              {near0, off, off, off},
              {near0, AxisLook{true, true, 0}, off, off}};
    // The bottom margin grows to 70 for the second X axis 30 pixels below the first.
    case rcl_X2Bottom_Y2Left:
      return {100,
              20,
              24,
              70,
              -16,
              false,
              {near0, AxisLook{true, false, 30}, off, off},
              {near0, AxisLook{true, false, 50}, off, off}};
    // The far-side X axis needs the taller top margin of 48, and the chart caption moves up to
    // -46.
    case rcl_X2Both_Y2Both:
      return {50,
              50,
              48,
              40,
              -46,
              true,
              {near0, AxisLook{true, true, 0}, off, off},
              {near0, AxisLook{true, true, 0}, off, off}};
  }
  return PresetOf(rcl_X1Bottom_Y1Left);
}

}  // namespace

void TCustomRChart::SetStandardLayout(TrcLayout value) {
  layout_ = value;
  ApplyLayout(value);
}

void TCustomRChart::ApplyLayout(TrcLayout layout) {
  const LayoutPreset preset = PresetOf(layout);
  // Two X axes get captions at their top-left so the captions do not collide.
  const bool two_x = layout == rcl_X2Bottom_Y2Left || layout == rcl_X2Both_Y2Both;
  ++suspend_paint_;
  // With the flag set, ScaleSettingsChanged returns early while the setters below run; it is
  // applied once at the end instead.
  applying_settings_ = true;
  margin_left_ = preset.left;
  margin_right_ = preset.right;
  margin_top_ = preset.top;
  margin_bottom_ = preset.bottom;
  caption_pos_x_ = 0;
  caption_pos_y_ = preset.caption_y;
  caption_alignment_ = preset.caption_centred ? taCenter : taRightJustify;
  caption_anchor_horiz_ = preset.caption_centred ? cahChartCenter : cahChartRight;
  caption_anchor_vert_ = cavChartTop;

  for (int n = 1; n <= 4; ++n) {
    const AxisLook& look = preset.x[std::size_t(n - 1)];
    TScalePropsHoriz& s = ScaleX(n);
    s.SetVisible(look.visible);
    if (look.visible) {
      s.SetScaleLocation(look.far_side ? slTop : slBottom);
      s.SetScalePos(look.pos);
      if (two_x) {
        s.SetCaptionPosX(-20);
        s.SetCaptionPosY(look.far_side ? -24 : 7);
        s.SetCaptionAlignment(taRightJustify);
        s.SetCaptionAnchor(uaSclTopLft);
      } else {
        s.SetCaptionPosX(0);
        s.SetCaptionPosY(22);
        s.SetCaptionAlignment(taCenter);
        s.SetCaptionAnchor(uaSclCenter);
      }
    } else {
      // Hidden X axes get a centred caption at (10, 100).
      s.SetCaptionPosX(10);
      s.SetCaptionPosY(100);
      s.SetCaptionAlignment(taCenter);
      s.SetCaptionAnchor(uaSclCenter);
    }
  }
  for (int n = 1; n <= 4; ++n) {
    const AxisLook& look = preset.y[std::size_t(n - 1)];
    TScalePropsVert& s = ScaleY(n);
    s.SetVisible(look.visible);
    // These defaults hold for every Y axis; visible axes may override the alignment below.
    s.SetCaptionAnchor(uaSclTopLft);
    s.SetCaptionAlignment(taRightJustify);
    if (look.visible) {
      s.SetScaleLocation(look.far_side ? slRight : slLeft);
      s.SetScalePos(look.pos);
      s.SetCaptionPosX(0);
      s.SetCaptionPosY(layout == rcl_X2Both_Y2Both ? -40 : -23);
      // Far-side axes, and the only Y axis of the plain layout, are left-justified.
      if (look.far_side || (layout == rcl_X1Bottom_Y1Left && n == 1)) {
        s.SetCaptionAlignment(taLeftJustify);
      }
      if (layout == rcl_X1Bottom_Y1Left && n == 1) s.SetCaptionPosY(-16);
    } else if (layout == rcl_X2Both_Y2Both) {
      s.SetCaptionPosX(0);
      s.SetCaptionPosY(-23);
    } else {
      s.SetCaptionPosX(10);
      s.SetCaptionPosY(100);
    }
  }
  // Layers above 4 are hidden in every layout.
  for (int n = 5; n <= kLayers; ++n) {
    ScaleX(n).SetVisible(false);
    ScaleY(n).SetVisible(false);
  }
  applying_settings_ = false;
  --suspend_paint_;
  // GeometryChanged applies the new margins to the bitmap, the axes and the transforms;
  // ScaleSettingsChanged then brings joined ranges into line and repaints.
  GeometryChanged();
  ScaleSettingsChanged();
}

}  // namespace stavik
