#pragma once
// A headless application per test with the standard controls registered, helpers to build
// forms in code, and pixel helpers.

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/stdctrls/standard_controls.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_driver.h"

namespace stavik::testing {

// The classic palette as plain colours.
inline Color Face() {
  return ResolveColor(kColorBtnFace);
}
inline Color Shadow() {
  return ResolveColor(kColorBtnShadow);
}
inline Color Highlight() {
  return ResolveColor(kColorBtnHighlight);
}
inline Color DarkShadow() {
  return ResolveColor(kColor3DDkShadow);
}
inline Color Light() {
  return ResolveColor(kColor3DLight);
}

class StdTest : public ::testing::Test {
 protected:
  Application app{BackendChoice::kHeadless};
  HeadlessDriver driver{app};

  Form& MakeForm(int width = 200, int height = 120) {
    Form* form = new Form(&app);
    form->SetBounds(0, 0, width, height);
    form->SetColor(kColorBtnFace);
    return *form;
  }

  template <class T>
  T& Add(WinControl& parent, int left, int top, int width, int height) {
    T* control = new T(parent.ParentForm());
    control->SetParent(&parent);
    control->SetBounds(left, top, width, height);
    return *control;
  }

  // Shows the form and paints it completely; the back buffer then holds its picture.
  const Bitmap& Render(Form& form) {
    if (!form.Visible()) form.Show();
    form.PaintAll();
    return form.BackBuffer();
  }

  // The colour at a point of `control` in the form's back buffer.
  Color PixelOf(Control& control, int x, int y) {
    const Point p = control.ClientToForm({x, y});
    return control.ParentForm()->BackBuffer().PixelAt(p.x, p.y);
  }

  // A point of `control` in form coordinates, for the driver's mouse.
  static Point At(Control& control, int x, int y) { return control.ClientToForm({x, y}); }
};

inline int CountColor(const Bitmap& bitmap, const Rect& r, Color color) {
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) count += bitmap.PixelAt(x, y) == color ? 1 : 0;
  }
  return count;
}

}  // namespace stavik::testing
