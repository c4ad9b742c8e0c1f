// The mouse over a chart: the cursor rule, the world position of the pointer, and dragging:
// maPan, maPanHoriz and maPanVert move the ranges of every layer with the mouse, maZoomDrag
// zooms every layer to the rectangle dragged open. The other actions only choose the cursor.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/rchart.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"

namespace stavik {

namespace {

// A zoom rectangle narrower than this is taken for a click and zooms nothing.
constexpr int kMinZoomPixels = 3;

bool IsPan(TMouseActMode action) {
  return action == maPan || action == maPanHoriz || action == maPanVert;
}

}  // namespace

bool TCustomRChart::InPlot(int px, int py) const {
  return margin_left_ <= px && px <= Width() - margin_right_ - shadow_width_ && margin_top_ <= py &&
         py <= Height() - margin_bottom_ - shadow_width_;
}

void TCustomRChart::SetCursorForAction(bool in_chart) {
  Application* app = Application::Current();
  if (!app) return;
  if (!in_chart || mouse_cursor_fixed_) {
    app->SetScreenCursor(crDefault);
    return;
  }
  switch (mouse_action_) {
    case maNone:
      app->SetScreenCursor(crCross);
      break;
    case maPan:
    case maPanHoriz:
    case maPanVert:
      app->SetScreenCursor(1);
      break;
    case maZoomWind:
      app->SetScreenCursor(2);
      break;
    case maZoomDrag:
      app->SetScreenCursor(3);
      break;
    case maZoomWindPos:
      app->SetScreenCursor(4);
      break;
    case maDragCrossH:
    case maDragLabel:
      app->SetScreenCursor(crDefault);
      break;
    default:
      break;
  }
}

void TCustomRChart::MouseMove(ShiftState shift, int x, int y) {
  const bool in_chart = InPlot(x, y);
  SetCursorForAction(in_chart);
  if (dragging_) {
    if (IsPan(mouse_action_)) {
      PanBy(mouse_action_ == maPanVert ? 0 : x - drag_last_.x,
            mouse_action_ == maPanHoriz ? 0 : y - drag_last_.y);
    } else {
      Invalidate();  // the rubber band follows the mouse
    }
    drag_last_ = {x, y};
  }
  double wx = 0, wy = 0;
  PixelToWorld(1, x, y, wx, wy);
  OnMouseMoveInChart(this, in_chart, shift, wx, wy);
  WinControl::MouseMove(shift, x, y);
}

void TCustomRChart::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft && InPlot(x, y) &&
      (IsPan(mouse_action_) || mouse_action_ == maZoomDrag)) {
    dragging_ = true;
    drag_start_ = drag_last_ = {x, y};
  }
  WinControl::MouseDown(button, shift, x, y);
}

void TCustomRChart::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (dragging_ && button == MouseButton::mbLeft) {
    dragging_ = false;
    if (mouse_action_ == maZoomDrag) {
      const Point end{std::clamp(x, margin_left_, Width() - margin_right_ - shadow_width_),
                      std::clamp(y, margin_top_, Height() - margin_bottom_ - shadow_width_)};
      if (std::abs(end.x - drag_start_.x) >= kMinZoomPixels &&
          std::abs(end.y - drag_start_.y) >= kMinZoomPixels) {
        ZoomTo(drag_start_, end);
      }
      Invalidate();
    }
  }
  WinControl::MouseUp(button, shift, x, y);
}

void TCustomRChart::MouseEnter() {
  WinControl::MouseEnter();
}

void TCustomRChart::MouseLeave() {
  // The screen cursor is application-wide: leaving the chart gives the other controls theirs.
  if (Application* app = Application::Current()) app->SetScreenCursor(crDefault);
  WinControl::MouseLeave();
}

double TCustomRChart::PixelToWorldX(int layer, double px) const {
  const Transform& t = transforms_[LayerIndex(layer)];
  const TScaleProps& s = ScaleX(layer);
  if (t.xf == 0) return s.RangeLow();
  const double v = (px - t.xo) / t.xf;
  return s.Logarithmic() ? std::exp(v) : v;
}

double TCustomRChart::PixelToWorldY(int layer, double py) const {
  const Transform& t = transforms_[LayerIndex(layer)];
  const TScaleProps& s = ScaleY(layer);
  if (t.yf == 0) return s.RangeLow();
  const double v = (py - t.yo) / t.yf;
  return s.Logarithmic() ? std::exp(v) : v;
}

void TCustomRChart::PanBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  for (int n = 1; n <= kLayers; ++n) {
    const TScaleProps& sx = ScaleX(n);
    const TScaleProps& sy = ScaleY(n);
    // The range ends sit at the plot edges; shifting the edges by the drag gives the new ends.
    const double xl = PixelToWorldX(n, MapX(n, sx.RangeLow()) - dx);
    const double xh = PixelToWorldX(n, MapX(n, sx.RangeHigh()) - dx);
    const double yl = PixelToWorldY(n, MapY(n, sy.RangeLow()) - dy);
    const double yh = PixelToWorldY(n, MapY(n, sy.RangeHigh()) - dy);
    SetLayerRange(n, dx ? xl : sx.RangeLow(), dy ? yl : sy.RangeLow(), dx ? xh : sx.RangeHigh(),
                  dy ? yh : sy.RangeHigh());
  }
  RepaintIfAuto();
  OnZoomPan(this);
}

void TCustomRChart::ZoomTo(Point a, Point b) {
  for (int n = 1; n <= kLayers; ++n) {
    const TScaleProps& sx = ScaleX(n);
    const TScaleProps& sy = ScaleY(n);
    // Each new end takes the side of the rectangle where the old end was drawn.
    const double left = PixelToWorldX(n, std::min(a.x, b.x));
    const double right = PixelToWorldX(n, std::max(a.x, b.x));
    const double top = PixelToWorldY(n, std::min(a.y, b.y));
    const double bottom = PixelToWorldY(n, std::max(a.y, b.y));
    const bool x_forward = sx.RangeHigh() >= sx.RangeLow();
    const bool y_forward = sy.RangeHigh() >= sy.RangeLow();
    SetLayerRange(n, x_forward ? left : right, y_forward ? bottom : top, x_forward ? right : left,
                  y_forward ? top : bottom);
  }
  RepaintIfAuto();
  OnZoomPan(this);
}

void TCustomRChart::DrawRubberBand(Canvas& canvas) const {
  if (!dragging_ || mouse_action_ != maZoomDrag) return;
  canvas.pen() = Pen{kColorBlack, PenStyle::kDot, 1, PenMode::kNot};
  canvas.brush().style = BrushStyle::kClear;
  canvas.Rectangle(std::min(drag_start_.x, drag_last_.x), std::min(drag_start_.y, drag_last_.y),
                   std::max(drag_start_.x, drag_last_.x) + 1,
                   std::max(drag_start_.y, drag_last_.y) + 1);
}

}  // namespace stavik
