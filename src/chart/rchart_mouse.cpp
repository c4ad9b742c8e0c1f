// The mouse over a chart: the cursor rule and the world position of the pointer. Zooming and
// panning are not built; every MouseAction moves and reports like maNone and only chooses the
// cursor.

#include "chart/rchart.h"
#include "platform/ui/application.h"

namespace stavik {

bool TCustomRChart::InPlot(int px, int py) const {
  return margin_left_ <= px && px <= Width() - margin_right_ - shadow_width_ && margin_top_ <= py &&
         py <= Height() - margin_bottom_ - shadow_width_;
}

void TCustomRChart::MouseMove(ShiftState shift, int x, int y) {
  const bool in_chart = InPlot(x, y);
  if (Application* app = Application::Current()) {
    if (!in_chart || mouse_cursor_fixed_) {
      app->SetScreenCursor(crDefault);
    } else {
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
  }
  double wx = 0, wy = 0;
  PixelToWorld(1, x, y, wx, wy);
  OnMouseMoveInChart(this, in_chart, shift, wx, wy);
  WinControl::MouseMove(shift, x, y);
}

void TCustomRChart::MouseEnter() {
  WinControl::MouseEnter();
}

void TCustomRChart::MouseLeave() {
  // The screen cursor is application-wide: leaving the chart gives the other controls theirs.
  if (Application* app = Application::Current()) app->SetScreenCursor(crDefault);
  WinControl::MouseLeave();
}

}  // namespace stavik
