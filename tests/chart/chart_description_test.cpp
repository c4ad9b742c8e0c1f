// A chart with its scale settings and a stand-alone scale, loaded from a window description,
// drawn like the calculator draws a density, saved as PNG and probed.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "chart_fixture.h"
#include "platform/core/window_description.h"
#include "platform/gfx/image_file.h"
#include "scales/scale.h"

namespace stavik {
namespace {

constexpr const char* kDescription = R"(
object FrmPlot: TForm
  Width = 420
  Height = 240
  Color = clBtnFace
  object rcDensity: TRChart
    Left = 0
    Top = 0
    Width = 290
    Height = 201
    ChartColor = clWhite
    DataColor = clBlack
    Caption = 'Density'
    Scale1X.RangeLow = -4
    Scale1X.RangeHigh = 4
    Scale1X.MinTicks = 5
    Scale1X.Caption = 'z'
    Scale1Y.RangeLow = 0
    Scale1Y.RangeHigh = 0.5
    Scale1Y.ScaleLocation = slLeft
    TextLabel1Unused = 0
  end
  object rcShared: TRChart
    Left = 0
    Top = 0
    Width = 100
    Height = 100
    Visible = False
    UseDataOf = rcDensity
  end
  object scStand: TScale
    Left = 300
    Top = 0
    Width = 100
    Height = 200
    ScaleType = sctYL
    RangeLow = 0
    RangeHigh = 1
  end
end
)";

class DescriptionTest : public testing::Test {
 protected:
  DescriptionTest() : app_(BackendChoice::kHeadless), driver_(app_) {}
  Application app_;
  HeadlessDriver driver_;
};

TEST_F(DescriptionTest, UnknownPropertiesAreReported) {
  auto& form = app_.CreateForm<Form>();
  EXPECT_THROW(LoadComponent(form, kDescription, "plot.sdf"), LoaderError);
}

TEST_F(DescriptionTest, LoadedChartDrawsAxesCurveHatchAndLabel) {
  std::string text = kDescription;
  text.erase(text.find("    TextLabel1Unused = 0\n"),
             std::string("    TextLabel1Unused = 0\n").size());
  auto& form = app_.CreateForm<Form>();
  LoadComponent(form, text, "plot.sdf");
  auto& chart = form.RequireComponent<TRChart>("rcDensity");
  auto& shared = form.RequireComponent<TRChart>("rcShared");
  EXPECT_EQ(shared.UseDataOf(), &chart);
  EXPECT_EQ(chart.ScaleX(1).RangeLow(), -4);
  EXPECT_EQ(chart.ScaleY(1).RangeHigh(), 0.5);
  EXPECT_EQ(chart.ScaleX(1).Caption(), "z");

  // What the calculator does: hatch an area, draw the density, write the value.
  chart.ClearGraph();
  chart.SetDataColor(kColorRed);
  for (int i = 0; i < 100; ++i) {
    const double x = 1 + 3.0 * i / 100;
    chart.Line(x, 0, x, std::exp(-x * x / 2) / std::sqrt(2 * M_PI));
  }
  chart.SetDataColor(kColorBlue);
  chart.MoveTo(-4, 0);
  for (int i = 0; i <= 800; ++i) {
    const double x = -4 + 8.0 * i / 800;
    chart.DrawTo(x, std::exp(-x * x / 2) / std::sqrt(2 * M_PI));
  }
  TTextLabel& label = chart.TextLabels(1);
  label.SetCaption("p = 0.1587");
  label.SetPosX(-2.5);
  label.SetPosY(0.3);
  label.SetColorBorder(kColorGreen);
  label.SetMode(tlBox);
  label.SetVisible(true);
  chart.ShowGraph();
  EXPECT_EQ(shared.ItemCount(), chart.ItemCount());

  form.Show();
  char folder[] = "/tmp/stavik-chart-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/plot.png";
  ASSERT_TRUE(driver_.SaveFormPng(form, path));
  Bitmap png;
  ASSERT_TRUE(LoadBitmapFile(path, png));
  std::filesystem::remove_all(folder);

  const Point top = chart.WorldToPixel(1, 0, 0.5);
  const Point origin = chart.WorldToPixel(1, -4, 0);
  const Point end = chart.WorldToPixel(1, 4, 0);
  const auto count = [&](Color color, Rect r) { return ChartTest::CountColorIn(png, color, r); };
  // Labelled ticks below the plot and left of it, drawn by the axis scales.
  EXPECT_GT(count(kColorBlack, {origin.x - 10, origin.y + 3, end.x + 10, origin.y + 30}), 40);
  EXPECT_GT(count(kColorBlack, {0, top.y - 5, origin.x - 2, origin.y + 5}), 40);
  // The density's peak, the hatch lines right of z = 1 and the boxed label.
  const Point peak = chart.WorldToPixel(1, 0, 0.39894);
  EXPECT_GT(count(kColorBlue, {peak.x - 3, peak.y - 2, peak.x + 4, peak.y + 3}), 0);
  const Point hatch = chart.WorldToPixel(1, 1.5, 0.05);
  EXPECT_GT(count(kColorRed, {hatch.x - 5, hatch.y - 2, hatch.x + 5, hatch.y + 2}), 4);
  const Point anchor = chart.WorldToPixel(1, -2.5, 0.3);
  EXPECT_GT(count(kColorGreen, {anchor.x - 60, anchor.y - 30, anchor.x + 60, anchor.y + 4}), 60);
  EXPECT_GT(count(kColorBlack, {anchor.x - 30, anchor.y - 16, anchor.x + 30, anchor.y}), 10);
  // The stand-alone scale beside the chart draws its ticks too.
  EXPECT_GT(count(kColorBlack, {300, 10, 400, 190}), 40);
}

}  // namespace
}  // namespace stavik
