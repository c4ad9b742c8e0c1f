/*
 * Checks the generated program icon: the RGBA buffer at three sizes, probed at fixed fractions of
 * the size against exact colours, and the bitmap form, whose corner and tile colours are checked
 * before it is set as the application icon and found at its size on a headless window.
 */
#include "app/app_icon.h"

#include <gtest/gtest.h>

#include "platform/gfx/color.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_backend.h"

namespace stavik {
namespace {

struct Pixel {
  int r, g, b, a;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

Pixel At(const std::vector<std::uint8_t>& rgba, int size, int x, int y) {
  // Row-major, four bytes per pixel in r, g, b, a order; for size 16, pixel (3, 2) starts at byte
  // (2 * 16 + 3) * 4 = 140.
  const std::size_t i = (std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

TEST(StavikIcon, TileCurveAndTailAtEverySize) {
  // Probes away from the edges, which blend at small sizes.
  for (int size : {16, 48, 256}) {
    SCOPED_TRACE(size);
    const auto rgba = StavikIconRgba(size);
    ASSERT_EQ(rgba.size(), std::size_t(size) * std::size_t(size) * 4);
    // Fractions become pixels by truncation, e.g. 0.76 of 48 is 36.48, so row 36.
    auto at = [&](double x, double y) { return At(rgba, size, int(x * size), int(y * size)); };
    EXPECT_EQ(at(0, 0).a, 0);                              // rounded corner: transparent
    EXPECT_EQ(at(0.5, 0.1), (Pixel{47, 93, 158, 255}));    // tile above the curve
    EXPECT_EQ(at(0.5, 0.6), (Pixel{255, 255, 255, 255}));  // under the curve's peak
    // The tail probes run only from size 48 up.
    if (size < 48) continue;
    EXPECT_EQ(at(0.70, 0.76), (Pixel{242, 154, 46, 255}));   // the right tail
    EXPECT_EQ(at(0.30, 0.76), (Pixel{255, 255, 255, 255}));  // the left tail is not marked
  }
}

TEST(StavikIcon, WindowIconIsOpaqueOverWhiteAndReachesTheWindow) {
  const Bitmap icon = StavikIconBitmap(32);
  ASSERT_EQ(icon.Width(), 32);
  // The corner that is transparent in the RGBA form reads as white in the bitmap.
  EXPECT_EQ(icon.PixelAt(0, 0), kColorWhite);
  EXPECT_EQ(icon.PixelAt(16, 3), RgbColor(47, 93, 158));

  Application app(BackendChoice::kHeadless);
  app.SetIcon(icon);
  Form& form = app.CreateForm<Form>();
  form.Show();
  // The cast holds because the application was created with the headless backend; FindWindow
  // answers null for a window it does not know.
  const auto* window = static_cast<HeadlessBackend&>(app.GetBackend()).FindWindow(form.Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->icon_size, (Size{32, 32}));
}

}  // namespace
}  // namespace stavik
