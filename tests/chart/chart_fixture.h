#pragma once
// A chart on a headless form, with helpers that read its pictures.

#include <gtest/gtest.h>

#include "chart/rchart.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_driver.h"

namespace stavik {

class ChartTest : public testing::Test {
 protected:
  ChartTest() : app_(BackendChoice::kHeadless), driver_(app_) {
    form_ = &app_.CreateForm<Form>();
    form_->SetBounds(0, 0, 320, 240);
    chart_ = NewChart("rcTest");
    form_->Show();
  }

  TRChart* NewChart(const std::string& name) {
    auto* chart = new TRChart(form_);
    chart->SetName(name);
    chart->SetParent(form_);
    chart->SetBounds(0, 0, 280, 200);
    return chart;
  }

  // The chart's plot pixel at control coordinates (x, y) after a full paint.
  Color FramePixel(int x, int y) {
    chart_->PaintFull();
    return chart_->FrameBitmap().PixelAt(x, y);
  }

  // Number of pixels of `color` in the bitmap inside the rectangle.
  static int CountColor(const Bitmap& b, Color color, Rect r) { return CountColorIn(b, color, r); }

 public:
  static int CountColorIn(const Bitmap& b, Color color, Rect r) {
    int n = 0;
    for (int y = std::max(0, r.top); y < std::min(b.Height(), r.bottom); ++y) {
      for (int x = std::max(0, r.left); x < std::min(b.Width(), r.right); ++x) {
        if (b.PixelAt(x, y) == color) ++n;
      }
    }
    return n;
  }

 protected:
  Application app_;
  HeadlessDriver driver_;
  Form* form_ = nullptr;
  TRChart* chart_ = nullptr;
};

}  // namespace stavik
