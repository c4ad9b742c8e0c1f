// Align and Anchors layout, and fonts that follow their parent.

#include <climits>
#include <stdexcept>

#include "platform/core/property_access.h"
#include "ui_fixture.h"

namespace stavik::testing {
namespace {

using LayoutTest = UiTest;

// Layout goes top, bottom, left, right, then client, whatever the order of creation and SetAlign
// calls. At 200 x 100, top takes rows 0..10 and bottom its 20 rows from 80. Left takes 30 columns
// between them, right takes 40 from 160, and client gets the rest, 30..160 by 10..80.
TEST_F(LayoutTest, AlignFillsTopBottomLeftRightThenClient) {
  Form& form = MakeForm(200, 100);
  // Created in an order different from the layout order on purpose.
  auto& client = Add<Swatch>(form, "Client", {0, 0, 5, 5});
  auto& right = Add<Swatch>(form, "Right", {0, 0, 40, 5});
  auto& left = Add<Swatch>(form, "Left", {0, 0, 30, 5});
  auto& bottom = Add<Swatch>(form, "Bottom", {0, 0, 5, 20});
  auto& top = Add<Swatch>(form, "Top", {0, 0, 5, 10});
  client.SetAlign(alClient);
  right.SetAlign(alRight);
  left.SetAlign(alLeft);
  bottom.SetAlign(alBottom);
  top.SetAlign(alTop);

  struct Case {
    Control* control;
    Rect expected;
  } cases[] = {
      {&top, {0, 0, 200, 10}},      {&bottom, {0, 80, 200, 100}}, {&left, {0, 10, 30, 80}},
      {&right, {160, 10, 200, 80}}, {&client, {30, 10, 160, 80}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.control->BoundsRect(), c.expected) << c.control->Name();

  // At 300 x 150, the client's right edge is 300 - 40 and its bottom is 150 - 20.
  form.SetBounds(0, 0, 300, 150);  // the layout follows the new size
  EXPECT_EQ(client.BoundsRect(), (Rect{30, 10, 260, 130}));
  EXPECT_EQ(bottom.BoundsRect(), (Rect{0, 130, 300, 150}));
}

TEST_F(LayoutTest, AResizeHandlerThatThrowsDoesNotStopLaterLayouts) {
  Form& form = MakeForm(200, 100);
  auto& top = Add<Swatch>(form, "Top", {0, 0, 5, 10});
  top.SetAlign(alTop);
  top.OnResize = [](Persistent*) { throw std::runtime_error("handler failed"); };
  // The handler's exception propagates out of SetBounds, but it must not leave the layout stuck
  // for later resizes.
  EXPECT_THROW(form.SetBounds(0, 0, 300, 100), std::runtime_error);
  top.OnResize.Clear();
  form.SetBounds(0, 0, 250, 100);
  EXPECT_EQ(top.BoundsRect(), (Rect{0, 0, 250, 10}));
}

TEST_F(LayoutTest, AWindowResizedByTheDesktopResizesItsForm) {
  Form& form = MakeForm(100, 80);
  auto& client = Add<Swatch>(form, "Client", {0, 0, 5, 5});
  client.SetAlign(alClient);
  form.Show();
  // This simulates the desktop resizing the window: the back buffer grows, and the client swatch's
  // red reaches the new corner.
  driver.Resize(form, {150, 90});
  EXPECT_EQ(form.BoundsRect(), (Rect{0, 0, 150, 90}));
  EXPECT_EQ(client.BoundsRect(), (Rect{0, 0, 150, 90}));
  EXPECT_EQ(form.BackBuffer().Width(), 150);
  EXPECT_EQ(form.BackBuffer().PixelAt(149, 89), kColorRed);
}

TEST_F(LayoutTest, StackedTopControlsKeepTheirOrderAndHiddenOnesTakeNoRoom) {
  Form& form = MakeForm(100, 100);
  auto& first = Add<Swatch>(form, "First", {0, 0, 10, 10});
  auto& second = Add<Swatch>(form, "Second", {0, 50, 10, 70});
  first.SetAlign(alTop);
  second.SetAlign(alTop);
  // Top-aligned controls keep their own heights and stack in order.
  EXPECT_EQ(first.BoundsRect(), (Rect{0, 0, 100, 10}));
  EXPECT_EQ(second.BoundsRect(), (Rect{0, 10, 100, 30}));

  first.Hide();
  EXPECT_EQ(second.Top(), 0);
  first.Show();
  EXPECT_EQ(second.Top(), 10);
  // An aligned control cannot be stretched across its side.
  second.SetWidth(20);
  EXPECT_EQ(second.Width(), 100);
}

TEST_F(LayoutTest, AnchorsKeepDistancesWhenTheParentResizes) {
  Form& form = MakeForm(200, 100);
  auto& right = Add<Swatch>(form, "Right", {150, 10, 190, 30});
  right.SetAnchors(AnchorBit(akRight) | AnchorBit(akTop));
  auto& stretch = Add<Swatch>(form, "Stretch", {10, 40, 190, 60});
  stretch.SetAnchors(AnchorBit(akLeft) | AnchorBit(akRight) | AnchorBit(akBottom) |
                     AnchorBit(akTop));
  auto& fixed = Add<Swatch>(form, "Fixed", {10, 70, 20, 80});

  // The form grows by 60 by 30. Right keeps its distance to the right edge, so it moves 60;
  // Stretch widens by 60 and grows 30 taller; Fixed, with default anchors, stays put.
  form.SetBounds(0, 0, 260, 130);
  EXPECT_EQ(right.BoundsRect(), (Rect{210, 10, 250, 30}));
  EXPECT_EQ(stretch.BoundsRect(), (Rect{10, 40, 250, 90}));
  EXPECT_EQ(fixed.BoundsRect(), (Rect{10, 70, 20, 80}));
}

TEST_F(LayoutTest, OutlandishBoundsAreLimited) {
  Form& form = MakeForm();
  form.Show();
  auto& s = Add<Swatch>(form, "S", {0, 0, 10, 10});
  // The arguments are left, top, width and height, and negative sizes become zero.
  s.SetBounds(5, 5, -3, -100);
  EXPECT_EQ(s.BoundsRect(), (Rect{5, 5, 5, 5}));
  s.SetBounds(INT_MAX, INT_MIN, INT_MAX, INT_MAX);  // no overflow, nothing visible
  const int m = Control::kMaxCoordinate;
  // Each value is clamped to kMaxCoordinate: left m, top -m, width and height m, so right is 2m
  // and bottom is 0.
  EXPECT_EQ(s.BoundsRect(), (Rect{m, -m, 2 * m, 0}));
  // Processing and painting with those bounds must also cope.
  app.ProcessMessages();

  form.SetBounds(0, 0, 1 << 30, 100);  // a back buffer that size would exhaust memory
  // The form's width is limited to kMaxClientSize, and its back buffer with it.
  EXPECT_EQ(form.Width(), Form::kMaxClientSize);
  EXPECT_EQ(form.BackBuffer().Width(), Form::kMaxClientSize);
}

TEST_F(LayoutTest, ChildrenFollowTheParentFontUntilTheyGetTheirOwn) {
  Form& form = MakeForm();
  auto& panel = Add<Probe>(form, "Panel", {0, 0, 100, 50});
  auto& inner = Add<Swatch>(panel, "Inner", {0, 0, 10, 10});
  // New children follow their parent's font.
  EXPECT_TRUE(inner.ParentFont());

  form.GetFont().SetName("Arial");
  form.GetFont().SetHeight(-13);
  EXPECT_EQ(inner.GetFont().Name(), "Arial");
  EXPECT_EQ(inner.GetFont().Height(), -13);
  EXPECT_TRUE(inner.ParentFont());

  // Setting a font property through the text path ends ParentFont.
  SetPropertyFromText(inner, "Font.Style", "[fsBold, fsItalic]");
  EXPECT_FALSE(inner.ParentFont());
  EXPECT_EQ(inner.GetFont().Style(), fsBold | fsItalic);
  form.GetFont().SetName("Courier New");
  EXPECT_EQ(panel.GetFont().Name(), "Courier New");
  EXPECT_EQ(inner.GetFont().Name(), "Arial");  // no longer follows

  // Following the parent again takes its whole font, so the control's own bold italic style goes
  // too.
  inner.SetParentFont(true);
  EXPECT_EQ(inner.GetFont().Name(), "Courier New");
  EXPECT_EQ(inner.GetFont().Style(), 0);
}

TEST_F(LayoutTest, FontChangesFireOnChangeOnlyForRealChanges) {
  FontSettings font;
  int changes = 0;
  font.OnChange = [&](Persistent*) { ++changes; };
  font.SetColor(0xFF);
  font.SetColor(0xFF);
  font.SetStyle(fsUnderline);
  // Equal values fire nothing: one colour change and one style change make 2.
  font.SetSize(font.Size());
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(font.Description().underline);
}

}  // namespace
}  // namespace stavik::testing
