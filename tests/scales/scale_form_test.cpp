// A scale on a form: loaded from a window description, painted by the form once it shows, and
// saved as PNG; the picture read back shows the labelled ticks.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/core/window_description.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/image_file.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_driver.h"
#include "scales/scale.h"

namespace stavik {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("stavik_scales_" + std::to_string(random()) + "_" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

constexpr const char* kDescription = R"(
object FrmScales: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 160
  Color = clWhite
  object sclTime: TScale
    Left = 0
    Top = 0
    Width = 300
    Height = 70
    ColorBackGnd = clWhite
    FrameStyle = fsNone
    LabelType = ftDateTime
    RangeLow = 45292
    RangeHigh = 45302
    DateFormat.MonthName = False
    DateFormat.DateSeparator = '/'
    DateFormat.DateOrder = doYYMMDD
    Caption = 'days'
    CaptionAnchor = uaSclCenter
  end
  object sclNum: TScale
    Left = 0
    Top = 80
    Width = 300
    Height = 70
    ScaleType = sctXT
    Transparent = True
    RangeLow = 0
    RangeHigh = 100
    ColorScale = clRed
    MinTicks = 5
  end
end
)";

TEST(ScaleForm, LoadsFromADescriptionAndShowsLabelledTicks) {
  Application app(BackendChoice::kHeadless);
  HeadlessDriver driver(app);
  auto& form = app.CreateForm<Form>();
  LoadComponent(form, kDescription, "scales.sdf");
  auto& time = form.RequireComponent<TScale>("sclTime");
  auto& num = form.RequireComponent<TScale>("sclNum");
  EXPECT_EQ(time.LabelType(), ftDateTime);
  EXPECT_EQ(time.DateFormat().GetDateSeparator(), '/');
  EXPECT_FALSE(time.DateFormat().GetMonthName());
  EXPECT_EQ(num.ScaleType(), sctXT);
  EXPECT_TRUE(num.Transparent());
  form.Show();

  TempDir dir;
  const std::string path = (dir.path() / "scales.png").string();
  ASSERT_TRUE(driver.SaveFormPng(form, path));
  EXPECT_FALSE(time.SuspendPaint()) << "a scale on a showing form paints itself";
  Bitmap picture;
  ASSERT_TRUE(LoadBitmapFile(path, picture));

  // The date scale: base line at y 49, a main tick every 3 days from 1 January 2024 with a
  // label above it. The picture is the form's client area.
  const Point t0 = time.ClientToForm({0, 0});
  auto at = [&](Point control_origin, int x, int y) {
    return picture.PixelAt(control_origin.x + x, control_origin.y + y);
  };
  const int base = 70 - 20 - 1;
  const int tick = time.ScaleValueToPixel(45295);  // 4 January 2024
  EXPECT_EQ(at(t0, tick, base - 6), kColorBlack);
  EXPECT_EQ(at(t0, tick, base - 8), kColorWhite);
  int label_ink = 0;
  for (int x = tick - 30; x <= tick + 30; ++x) {
    for (int y = base - 25; y < base - 7; ++y) label_ink += at(t0, x, y) != kColorWhite;
  }
  EXPECT_GT(label_ink, 20) << "the label \"2024/01/04\" above the tick";
  int caption_ink = 0;
  for (int x = 140; x < 180; ++x) {
    for (int y = base + 4; y < 70; ++y) caption_ink += at(t0, x, y) != kColorWhite;
  }
  EXPECT_GT(caption_ink, 5) << "the caption below the middle of the axis";

  // The numeric scale: red ticks pointing down from y 20, labels below, on the form's white.
  const Point n0 = num.ClientToForm({0, 0});
  const int x40 = num.ScaleValueToPixel(40);
  EXPECT_EQ(at(n0, x40, 20 + 6), kColorRed);
  EXPECT_EQ(at(n0, x40, 20 + 7), kColorWhite);
  EXPECT_EQ(at(n0, 5, 5), kColorWhite) << "transparent: the form shows through";
  int digits = 0;
  for (int x = x40 - 10; x <= x40 + 10; ++x) {
    for (int y = 28; y < 45; ++y) digits += at(n0, x, y) != kColorWhite;
  }
  EXPECT_GT(digits, 5) << "the label 40 below the tick";
}

}  // namespace
}  // namespace stavik
