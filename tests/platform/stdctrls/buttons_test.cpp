// Push buttons, bitmap buttons and speed buttons: clicks, modal results, Default and Cancel
// keys, groups, the flat look and pictures.

#include "platform/core/errors.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/pictures.h"
#include "std_fixture.h"

namespace stavik::testing {
namespace {

using BitBtnTest = StdTest;

TEST_F(BitBtnTest, KindSetsCaptionResultDefaultAndPicture) {
  Form& form = MakeForm();
  auto& ok = Add<TBitBtn>(form, 0, 0, 113, 33);
  ok.SetKind(bkOK);
  EXPECT_EQ(ok.Caption(), "OK");
  EXPECT_EQ(ok.GetModalResult(), mrOk);
  EXPECT_TRUE(ok.Default());
  EXPECT_FALSE(ok.Cancel());
  EXPECT_EQ(ok.ShownGlyph(), FindPicture("ok"));
  ok.SetKind(bkCancel);
  EXPECT_EQ(ok.GetModalResult(), mrCancel);
  EXPECT_TRUE(ok.Cancel());
  EXPECT_FALSE(ok.Default());
  ok.SetGlyph("info");  // an own picture wins over the kind's
  EXPECT_EQ(ok.ShownGlyph(), FindPicture("info"));
  // A name that FindPicture cannot resolve is rejected with PropertyError, and the glyph name set
  // before the failed call is kept.
  EXPECT_THROW(ok.SetGlyph("no such picture"), PropertyError);
  EXPECT_EQ(ok.Glyph(), "info");
}

// ShowModal blocks until the dialog gets a modal result, so the click has to arrive from inside
// that call. The kind's mrOk becomes the return value, OnClick still runs exactly once, and the
// dialog ends up hidden.
TEST_F(BitBtnTest, ClickingItClosesAModalFormWithItsResult) {
  Form& main = MakeForm();
  main.Show();
  Form& dialog = MakeForm(200, 80);
  auto& ok = Add<TBitBtn>(dialog, 80, 40, 113, 33);
  ok.SetKind(bkOK);
  int clicks = 0;
  ok.OnClick = [&](Persistent*) { ++clicks; };
  // The click is posted rather than made here because ShowModal has not started yet. The posted
  // task runs once the dialog's modal loop is pumping messages.
  app.Post([&] { driver.Click(dialog, At(ok, 50, 16)); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(dialog.Visible());
}

// Focus sits on a radio button rather than on either button, so Enter and Escape can only reach OK
// and Cancel through the form's routing to its Default and Cancel buttons.
TEST_F(BitBtnTest, EnterAndEscapeReachDefaultAndCancelButtonsFromAnyControl) {
  Form& main = MakeForm();
  main.Show();
  Form& dialog = MakeForm(300, 100);
  auto& radio = Add<TRadioButton>(dialog, 5, 5, 100, 17);
  auto& ok = Add<TBitBtn>(dialog, 100, 60, 90, 30);
  auto& cancel = Add<TBitBtn>(dialog, 200, 60, 90, 30);
  ok.SetKind(bkOK);
  cancel.SetKind(bkCancel);
  for (int key : {VK_RETURN, VK_ESCAPE}) {
    app.Post([&, key] {
      radio.SetFocus();
      driver.PressKey(dialog, key);
    });
    // Each pass reopens the same dialog modally. Enter must come back as mrOk and Escape as
    // mrCancel.
    EXPECT_EQ(dialog.ShowModal(), key == VK_RETURN ? mrOk : mrCancel);
  }
  // A focused button takes Enter itself, whatever the default button is.
  app.Post([&] {
    cancel.SetFocus();
    driver.PressKey(dialog, VK_RETURN);
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  // A disabled default button does not answer.
  ok.SetEnabled(false);
  // The result left by the last ShowModal is cleared first; otherwise the mrNone check below could
  // not tell whether Enter did anything. The dialog is shown without a modal loop, so the key is
  // delivered directly.
  dialog.SetModalResult(mrNone);
  dialog.Show();
  radio.SetFocus();
  driver.PressKey(dialog, VK_RETURN);
  // mrNone means Enter found no enabled default button, and nothing else answered it.
  EXPECT_EQ(dialog.GetModalResult(), mrNone);
}

// Space presses the button on KeyDown and clicks only on KeyUp. A mouse press dragged off the
// button drops the pressed look, and the release outside it gives no click.
TEST_F(BitBtnTest, SpaceClicksOnReleaseAndAbandonedMousePressesDoNot) {
  Form& form = MakeForm();
  auto& button = Add<TButton>(form, 10, 10, 75, 25);
  int clicks = 0;
  button.OnClick = [&](Persistent*) { ++clicks; };
  form.Show();
  button.SetFocus();
  driver.KeyDown(form, VK_SPACE);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(clicks, 0);
  driver.KeyUp(form, VK_SPACE);
  EXPECT_EQ(clicks, 1);
  driver.MouseDown(form, At(button, 10, 10));
  // ssLeft keeps the left button held during the move. An x of 100 lies beyond the 75-pixel width.
  driver.MouseMove(form, At(button, 100, 10), ssLeft);
  EXPECT_FALSE(button.IsPressed());
  driver.MouseUp(form, At(button, 100, 10));
  EXPECT_EQ(clicks, 1);
}

// bkClose sets the caption and closes the button's form on a click. OnClick still runs for that
// click.
TEST_F(BitBtnTest, CloseKindClosesItsFormAfterOnClick) {
  Form& main = MakeForm();
  main.Show();
  Form& other = MakeForm();
  auto& close = Add<TBitBtn>(other, 0, 0, 90, 30);
  close.SetKind(bkClose);
  EXPECT_EQ(close.Caption(), "&Close");
  bool clicked = false;
  close.OnClick = [&](Persistent*) { clicked = true; };
  other.Show();
  driver.Click(other, At(close, 40, 15));
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(other.Visible());
}

// The probes go from the outside in: the default button's black ring, then the raised edge, then
// the picture on the face, and after focusing, the focus rectangle.
TEST_F(BitBtnTest, FaceRingFocusAndGlyphPixels) {
  Form& form = MakeForm(200, 60);
  auto& ok = Add<TBitBtn>(form, 10, 10, 113, 33);
  ok.SetKind(bkOK);
  ok.SetCaption("");  // the picture alone, centred
  Render(form);
  // The default button's black ring, then the raised edge.
  EXPECT_EQ(PixelOf(ok, 0, 0), kColorBlack);
  EXPECT_EQ(PixelOf(ok, 112, 32), kColorBlack);
  EXPECT_EQ(PixelOf(ok, 1, 1), Highlight());
  // The face inside ring and edge is (3, 3)-(110, 30); the 16 x 16 tick sits in its middle.
  const Bitmap& tick = *FindPicture("ok");
  // The 16-pixel picture is centred on the face. Horizontally, 110 - 3 = 107 and (107 - 16) / 2 =
  // 45, so gx = 48. Vertically, 30 - 3 = 27 and (27 - 16) / 2 = 5, so gy = 8.
  const int gx = 3 + (107 - 16) / 2;
  const int gy = 3 + (27 - 16) / 2;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The picture's bottom-left pixel (0, 15) is treated as its transparent colour, so the face
      // must show there instead.
      const Color expected = x == 0 && y == 15 ? Face() : tick.PixelAt(x, y);
      // Other pixels in the transparent colour are skipped, because the face shows through them.
      // The corner itself is still checked against Face().
      if (tick.PixelAt(x, y) != tick.PixelAt(0, 15) || (x == 0 && y == 15)) {
        EXPECT_EQ(PixelOf(ok, gx + x, gy + y), expected) << x << "," << y;
      }
    }
  }

  ok.SetFocus();
  Render(form);
  // A dotted rectangle four pixels in.
  EXPECT_NE(PixelOf(ok, 4, 4), Face());
  // The focus rectangle is dotted: (4, 4) is inked and its neighbour (5, 4) keeps the face colour.
  EXPECT_EQ(PixelOf(ok, 5, 4), Face());
}

using SpeedButtonTest = StdTest;

// A flat button shows only the form's green surface at rest. Under the mouse it gets a raised edge
// but still no face; pressing lowers the edge, and leaving clears it again.
TEST_F(SpeedButtonTest, FlatButtonShowsItsEdgeOnlyUnderTheMouse) {
  Form& form = MakeForm(200, 60);
  form.SetColor(0x00FF00);  // the surface below must show through
  auto& button = Add<TSpeedButton>(form, 10, 10, 86, 27);
  button.SetFlat(true);
  button.SetGlyph("info");
  button.SetCaption("Info");
  form.Show();
  Render(form);
  EXPECT_EQ(PixelOf(button, 0, 0), 0x00FF00u);
  EXPECT_EQ(PixelOf(button, 85, 26), 0x00FF00u);
  driver.MouseMove(form, At(button, 40, 10));
  EXPECT_TRUE(button.IsHot());
  Render(form);
  EXPECT_EQ(PixelOf(button, 0, 0), Highlight());
  EXPECT_EQ(PixelOf(button, 85, 26), Shadow());
  EXPECT_EQ(PixelOf(button, 40, 1), 0x00FF00u);  // still no face
  driver.MouseDown(form, At(button, 40, 10));
  Render(form);
  EXPECT_EQ(PixelOf(button, 0, 0), Shadow());  // pressed in
  driver.MouseUp(form, At(button, 40, 10));
  // The edge goes away only after the pointer leaves; MouseUp alone keeps the pointer over the
  // button.
  driver.MouseLeave(form);
  Render(form);
  EXPECT_EQ(PixelOf(button, 0, 0), 0x00FF00u);
}

// a and b share group 1, so at most one of them is down, while plain has no group.
TEST_F(SpeedButtonTest, ClickFiresOnClickAndGroupsKeepOneDown) {
  Form& form = MakeForm(200, 60);
  auto& a = Add<TSpeedButton>(form, 0, 0, 30, 30);
  auto& b = Add<TSpeedButton>(form, 40, 0, 30, 30);
  auto& plain = Add<TSpeedButton>(form, 80, 0, 30, 30);
  int clicks = 0;
  for (TSpeedButton* s : {&a, &b, &plain}) s->OnClick = [&](Persistent*) { ++clicks; };
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  form.Show();
  driver.Click(form, At(a, 15, 15));
  EXPECT_TRUE(a.Down());
  driver.Click(form, At(b, 15, 15));
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());
  driver.Click(form, At(b, 15, 15));  // without AllowAllUp the down button stays down
  EXPECT_TRUE(b.Down());
  b.SetAllowAllUp(true);
  driver.Click(form, At(b, 15, 15));
  EXPECT_FALSE(b.Down());
  driver.Click(form, At(plain, 15, 15));
  plain.SetDown(true);  // no group: never down
  EXPECT_FALSE(plain.Down());
  // The five clicks are a, b, b, b and plain. OnClick fires even when a click leaves the down
  // state unchanged.
  EXPECT_EQ(clicks, 5);
  // A disabled button ignores the mouse.
  a.SetEnabled(false);
  // A disabled button gets no click, so the count stays at five.
  driver.Click(form, At(a, 15, 15));
  EXPECT_EQ(clicks, 5);
}

TEST_F(SpeedButtonTest, DisabledPictureAndCaptionAreGrey) {
  Form& form = MakeForm(200, 60);
  auto& button = Add<TSpeedButton>(form, 10, 10, 86, 27);
  button.SetGlyph("exit");
  button.SetCaption("Exit");
  button.GetFont().SetColor(kColorBlack);
  // The box is the button's area in form coordinates: 10 + 86 = 96 and 10 + 27 = 37.
  const Rect box{10, 10, 96, 37};
  EXPECT_GT(CountColor(Render(form), box, kColorBlack), 10);
  button.SetEnabled(false);
  const Bitmap& disabled = Render(form);
  const Rect inside{12, 12, 94, 35};  // within the raised edge, whose outer ring is dark
  EXPECT_EQ(CountColor(disabled, inside, kColorBlack), 0);
  EXPECT_EQ(CountColor(disabled, box, 0x008000), 0);  // the green arrow is gone
  // In the disabled state the shadow colour takes the place of the black caption and the coloured
  // picture.
  EXPECT_GT(CountColor(disabled, box, Shadow()), 20);
}

}  // namespace
}  // namespace stavik::testing
