// Invalidation, immediate repaint and the back buffer: what is painted, when, and where.

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/gfx/image_file.h"
#include "ui_fixture.h"

namespace stavik::testing {
namespace {

// Each test gets a shown 60 x 40 form. At reads a pixel of its back buffer, which is where the
// controls paint.
class PaintTest : public UiTest {
 protected:
  void SetUp() override {
    form = &MakeForm(60, 40);
    form->Show();
  }
  Color At(int x, int y) const { return form->BackBuffer().PixelAt(x, y); }
  Form* form = nullptr;
};

// Each control paints at its own origin and is clipped to its bounds, with exclusive right and
// bottom edges.
TEST_F(PaintTest, ShowingPaintsEveryControlIntoTheBackBufferClippedToItsBounds) {
  auto& panel = Add<Probe>(*form, "Panel", {10, 10, 50, 30});
  panel.SetColor(kColorBlue);
  Add<Swatch>(panel, "Swatch", {5, 5, 15, 15}, kColorRed);  // form (15,15)..(25,25)
  form->PaintAll();
  // The form's background is the button-face colour resolved to a concrete value.
  const Color face = ResolveColor(kColorBtnFace);
  struct Sample {
    Point at;
    Color expected;
  } samples[] = {
      {{9, 9}, face},          // outside the panel
      {{10, 10}, kColorBlue},  // the panel's first pixel
      {{14, 14}, kColorBlue},  // just outside the swatch, which painted beyond its bounds
      {{15, 15}, kColorRed},   // the swatch's first pixel
      {{24, 24}, kColorRed},   // its last pixel
      {{25, 25}, kColorBlue},  // right and bottom edges are exclusive
      {{49, 29}, kColorBlue},  // the panel's last pixel
      {{50, 30}, face},
  };
  for (const auto& p : samples)
    EXPECT_EQ(At(p.at.x, p.at.y), p.expected) << p.at.x << "," << p.at.y;
}

TEST_F(PaintTest, InvalidatePaintsWhenTheLoopIsIdleAndRepaintAtOnce) {
  auto& a = Add<Swatch>(*form, "A", {0, 0, 10, 10}, kColorRed);
  auto& b = Add<Swatch>(*form, "B", {40, 0, 50, 10}, kColorGreen);
  app.ProcessMessages();
  // The counts are taken after the first idle paint, so later changes come from the test alone.
  const int a_paints = a.paints, b_paints = b.paints;

  a.SetFill(kColorBlue);  // invalidates only
  EXPECT_EQ(a.paints, a_paints);
  EXPECT_EQ(At(5, 5), kColorRed);
  // The idle loop paints only the invalid area, so B's count stays the same.
  app.ProcessMessages();
  EXPECT_EQ(a.paints, a_paints + 1);
  EXPECT_EQ(At(5, 5), kColorBlue);
  EXPECT_EQ(b.paints, b_paints);  // outside the invalid area: not painted again

  // Repaint paints at once, without waiting for the loop.
  a.Repaint();
  EXPECT_EQ(a.paints, a_paints + 2);
}

TEST_F(PaintTest, PaintingReachesTheWindowInOneCopyPerUpdate) {
  auto& a = Add<Swatch>(*form, "A", {0, 0, 10, 10}, kColorRed);
  auto& b = Add<Swatch>(*form, "B", {40, 0, 50, 10}, kColorGreen);
  app.ProcessMessages();
  const int presents = backend().FindWindow(form->Window())->presents;
  a.Invalidate();
  b.Invalidate();
  // Both invalid areas are painted and copied to the window in a single present.
  app.ProcessMessages();
  EXPECT_EQ(backend().FindWindow(form->Window())->presents, presents + 1);
}

TEST_F(PaintTest, HidingAControlRepaintsWhatWasBelowIt) {
  auto& s = Add<Swatch>(*form, "S", {0, 0, 10, 10}, kColorRed);
  app.ProcessMessages();
  // Hiding invalidates the area the control covered, so the parent repaints its face colour there.
  s.Hide();
  app.ProcessMessages();
  EXPECT_EQ(At(5, 5), ResolveColor(kColorBtnFace));
  s.Show();
  // Moving likewise repaints both the old place and the new one.
  s.SetLeft(20);
  app.ProcessMessages();
  EXPECT_EQ(At(5, 5), ResolveColor(kColorBtnFace));
  EXPECT_EQ(At(25, 5), kColorRed);
}

// A graphic control that combines its picture with what its parent painted.
class AndSwatch : public GraphicControl {
 public:
  using GraphicControl::GraphicControl;

 protected:
  // DrawAnd ANDs each picture pixel with the canvas. White keeps the parent's pixel, black clears
  // it, and green keeps only its green bits.
  void Paint(Canvas& canvas) override {
    Bitmap picture(Width(), Height());  // white: lets the parent through
    picture.SetPixelAt(0, 0, kColorBlack);
    picture.SetPixelAt(1, 0, 0x00FF00);
    canvas.DrawAnd(0, 0, picture);
  }
};

TEST_F(PaintTest, GraphicControlsPaintOverTheParentsPixels) {
  form->SetColor(0x0000FF);
  Add<AndSwatch>(*form, "T", {10, 10, 20, 20});
  form->PaintAll();
  EXPECT_EQ(At(10, 10), kColorBlack);
  EXPECT_EQ(At(11, 10), 0x000000u);  // 0x0000FF & 0x00FF00
  EXPECT_EQ(At(12, 10), 0x0000FFu);  // white in the picture: the parent shows
}

TEST_F(PaintTest, DrawNowDrawsOutsidePaintClippedToTheControl) {
  auto& s = Add<Swatch>(*form, "S", {10, 10, 20, 20}, kColorRed);
  app.ProcessMessages();
  const int presents = backend().FindWindow(form->Window())->presents;
  // DrawNow paints straight away in the control's coordinates, clipped to the control. The fill
  // from -5 therefore shows only at form (10, 10)..(14, 14), and the result is presented once.
  s.DrawNow([](Canvas& canvas) {
    canvas.brush() = Brush{kColorGreen, BrushStyle::kSolid};
    canvas.FillRect({-5, -5, 5, 5});
  });
  EXPECT_EQ(At(10, 10), kColorGreen);
  EXPECT_EQ(At(9, 9), ResolveColor(kColorBtnFace));
  EXPECT_EQ(backend().FindWindow(form->Window())->presents, presents + 1);
}

TEST_F(PaintTest, AControlOnAHiddenFormPaintsNothingUntilShown) {
  Form& hidden = MakeForm(30, 30, "Hidden");
  auto& s = Add<Swatch>(hidden, "S", {0, 0, 10, 10}, kColorRed);
  // A control on a hidden form is not painted, even when asked to repaint now.
  s.Repaint();
  EXPECT_EQ(s.paints, 0);
  hidden.Show();
  EXPECT_EQ(s.paints, 1);
  EXPECT_EQ(hidden.BackBuffer().PixelAt(5, 5), kColorRed);
}

TEST_F(PaintTest, TheBackBufferCanBeSavedAsPng) {
  Add<Swatch>(*form, "S", {0, 0, 10, 10}, kColorRed);
  const std::string path =
      (std::filesystem::temp_directory_path() / "stavik_ui_paint_test.png").string();
  // The saved file is read back to check its width and one pixel.
  ASSERT_TRUE(driver.SaveFormPng(*form, path));
  Bitmap loaded;
  ASSERT_TRUE(LoadBitmapFile(path, loaded));
  EXPECT_EQ(loaded.Width(), 60);
  EXPECT_EQ(loaded.PixelAt(5, 5), kColorRed);
  std::remove(path.c_str());
}

TEST_F(PaintTest, PaintingOnDemandWaitsForThePictureAndShowsTheLatestState) {
  // With paint on demand, showing the form and idle processing paint nothing; taking a picture is
  // what triggers painting.
  app.SetPaintOnDemand(true);
  Form& later = MakeForm(30, 30, "Later");
  auto& s = Add<Swatch>(later, "S", {0, 0, 10, 10}, kColorRed);
  later.Show();
  app.ProcessMessages();
  EXPECT_EQ(s.paints, 0);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("stavik_paint_on_demand_" + std::to_string(std::random_device{}()) + ".png");
  Bitmap loaded;
  ASSERT_TRUE(driver.SaveControlPng(s, path.string()));
  EXPECT_EQ(s.paints, 1);
  ASSERT_TRUE(LoadBitmapFile(path.string(), loaded));
  EXPECT_EQ(loaded.PixelAt(5, 5), kColorRed);

  // A quick redraw waits for the picture too; the picture then shows the whole control.
  s.DrawNow([](Canvas& canvas) {
    canvas.brush() = Brush{kColorGreen, BrushStyle::kSolid};
    canvas.FillRect({0, 0, 5, 5});
  });
  // The quick draw has not reached the buffer. When the picture is taken, Paint redraws the whole
  // control, so the green square is not in it.
  EXPECT_EQ(later.BackBuffer().PixelAt(1, 1), kColorRed);
  ASSERT_TRUE(driver.SaveControlPng(s, path.string()));
  EXPECT_EQ(s.paints, 2);
  ASSERT_TRUE(LoadBitmapFile(path.string(), loaded));
  EXPECT_EQ(loaded.PixelAt(1, 1), kColorRed);

  s.SetFill(kColorBlue);
  app.ProcessMessages();
  // The fill change is only recorded here; the form save paints it and shows blue.
  EXPECT_EQ(s.paints, 2);
  ASSERT_TRUE(driver.SaveFormPng(later, path.string()));
  EXPECT_EQ(s.paints, 3);
  ASSERT_TRUE(LoadBitmapFile(path.string(), loaded));
  EXPECT_EQ(loaded.PixelAt(5, 5), kColorBlue);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace stavik::testing
