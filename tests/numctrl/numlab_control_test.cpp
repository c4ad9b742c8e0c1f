// The numeric label as a control: its properties and their rules, the text it shows, the
// published class, and probes of the pixels that matter, painted through a headless form.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numctrl/numlab.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/property_access.h"
#include "platform/core/window_description.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_driver.h"

namespace stavik {
namespace {

// TransparentLabelLetsTheParentShowThrough relies on this value. A form pixel equal to it came
// from the form and not from the label, and the frame there is expected as kColorGray combined
// with it by bitwise AND.
constexpr Color kFormColor = 0x00C000;  // green, so that what shows through is plain to see

// Each test gets a new headless application with a 200x40 form and a 160x24 label at (10, 5). The
// label's box starts at column kL and is kW wide, so every pixel probe below can use fixed
// coordinates.
class NumLabTest : public testing::Test {
 protected:
  // Members are built in declaration order, so app_ exists before driver_ is built from it.
  NumLabTest() : app_(BackendChoice::kHeadless), driver_(app_) {
    form_ = &app_.CreateForm<Form>();
    form_->SetBounds(0, 0, 200, 40);
    form_->SetColor(kFormColor);
    label_ = new TNumLab(form_);
    label_->SetName("nlTest");
    // The owner is passed to the constructor and the parent is set on its own line. Only as a
    // child of the form does the label reach the form's back buffer that FormPixel reads.
    label_->SetParent(form_);
    label_->SetBounds(10, 5, 160, 24);
    label_->SetLeftSpace(kL);
    label_->SetLabelWidth(kW);
    form_->Show();
    // This first full paint leaves a complete back buffer before any test changes a property.
    form_->PaintAll();
  }

  // The label's pixel at (x, y) of its own coordinates, as painted on the form.
  Color FormPixel(int x, int y) {
    // The form is repainted first so the probe reflects the latest setters, including blending
    // with the form when the label is transparent. For example, label pixel (2, 2) is read at form
    // pixel (12, 7).
    form_->PaintAll();
    return form_->BackBuffer().PixelAt(label_->Left() + x, label_->Top() + y);
  }

  // Columns of the label's picture holding at least one pixel of `color` in rows 2 .. h-3.
  struct Span {
    // A value of -1 means no column matched, and tests assert the absence of a colour by checking
    // first == -1.
    int first = -1, last = -1;
  };
  // Scans columns from from_x up to but not including to_x. The inner loop breaks at the first
  // matching pixel, so each column counts once. Rows 0, 1 and the last two are skipped to keep the
  // frame's top and bottom lines out. With a height of 24, rows 2 to 21 are scanned.
  Span InkColumns(Color color, int from_x, int to_x) {
    // The scan reads the label's own picture, not the form, so the picture is repainted here
    // first.
    label_->PaintPicture();
    const Bitmap& picture = label_->Picture();
    Span span;
    for (int x = from_x; x < to_x; ++x) {
      for (int y = 2; y < picture.Height() - 2; ++y) {
        if (picture.PixelAt(x, y) != color) continue;
        if (span.first < 0) span.first = x;
        span.last = x;
        break;
      }
    }
    return span;
  }
  // Inside the frame: the lowered frame's inner line is black too.
  Span BoxInk(Color color = kColorBlack) { return InkColumns(color, kL + 2, kL + kW + 1); }

  // 40 differs from the default left space of 35, so SettersIgnoreAndClampLikeTheRulesSay can see
  // that a refused value leaves the fixture's setting in place.
  static constexpr int kL = 40;
  static constexpr int kW = 80;

  Application app_;
  HeadlessDriver driver_;
  Form* form_ = nullptr;
  TNumLab* label_ = nullptr;
};

TEST_F(NumLabTest, Defaults) {
  // An ownerless label shows fresh defaults, including a height of 28, rather than the fixture's
  // 160x24 and kL/kW.
  TNumLab l(nullptr);
  EXPECT_EQ(l.Width(), 160);
  EXPECT_EQ(l.Height(), 28);
  EXPECT_EQ(l.Alignment(), taCenter);
  EXPECT_EQ(l.ColorLabBakG(), 0x8000000Fu);
  EXPECT_EQ(l.ColorLabText(), 0u);
  EXPECT_EQ(l.ColorOutBakG(), 0x8000000Fu);
  EXPECT_EQ(l.ColorOutText(), 0u);
  EXPECT_EQ(l.ColorScheme(), csBWG);
  EXPECT_FALSE(l.Comma());
  EXPECT_EQ(l.DisplayType(), dtFixP);
  EXPECT_EQ(l.DTFormat(), "mmm-dd, yyyy");
  EXPECT_FALSE(l.Empty());
  EXPECT_TRUE(l.Enabled());
  EXPECT_FALSE(l.ForcePlusSign());
  EXPECT_EQ(l.FrameStyle(), fsLowered);
  EXPECT_EQ(l.LabelWidth(), 80);
  EXPECT_EQ(l.LeftSpace(), 35);
  EXPECT_EQ(l.LeftText(), "");
  EXPECT_EQ(l.LeftTextAlignment(), taRightJustify);
  EXPECT_EQ(l.OverflowIndicator(), "*********");
  EXPECT_EQ(l.Precision(), 2);
  EXPECT_EQ(l.RightText(), "");
  EXPECT_EQ(l.RightTextAlignment(), taLeftJustify);
  EXPECT_EQ(l.StateText(), "undefined");
  EXPECT_FALSE(l.Transparent());
  EXPECT_EQ(l.Value(), 0.0);
  EXPECT_EQ(l.FrameColorSet().dark, 0u);
  EXPECT_EQ(l.FrameColorSet().shadow, 0x808080u);
  EXPECT_EQ(l.FrameColorSet().light, 0xFFFFFFu);
  // Value 0 in fixed-point format at precision 2 gives two decimals.
  EXPECT_EQ(l.DisplayText(), "0.00");
}

// A negative left space is ignored, and one beyond the control is clamped to its width of 160. A
// negative precision is ignored, 40 is clamped to 15, and 0 is accepted. Switching the colour
// scheme also replaces the frame colour set.
TEST_F(NumLabTest, SettersIgnoreAndClampLikeTheRulesSay) {
  label_->SetLeftSpace(-1);
  EXPECT_EQ(label_->LeftSpace(), kL);
  label_->SetLeftSpace(500);
  EXPECT_EQ(label_->LeftSpace(), 160) << "at most the control's width";
  label_->SetPrecision(-3);
  EXPECT_EQ(label_->Precision(), 2);
  label_->SetPrecision(40);
  EXPECT_EQ(label_->Precision(), 15);
  label_->SetPrecision(0);
  EXPECT_EQ(label_->Precision(), 0);
  label_->SetColorScheme(csSystem);
  EXPECT_EQ(label_->FrameColorSet().shadow, 0x80000010u);
  EXPECT_EQ(label_->FrameColorSet().light, 0x80000014u);
  EXPECT_EQ(label_->FrameColorSet().dark, 0u);
}

// Painting after the first SetValue empties the invalid area. Setting the same value again leaves
// it empty, a different value invalidates, and so does SetEmpty.
TEST_F(NumLabTest, RepaintsOnlyWhenTheValueChanges) {
  label_->SetValue(0.5);
  form_->PaintAll();
  ASSERT_TRUE(form_->InvalidArea().IsEmpty());
  label_->SetValue(0.5);
  EXPECT_TRUE(form_->InvalidArea().IsEmpty());
  label_->SetValue(0.25);
  EXPECT_FALSE(form_->InvalidArea().IsEmpty());
  form_->PaintAll();
  label_->SetEmpty(true);
  EXPECT_FALSE(form_->InvalidArea().IsEmpty()) << "other properties repaint as well";
}

// Rounding at precision 5 turns 0.158655 into 0.15866. With 123456789012.0 at precision 2, the
// text "123456789012.00" is wider than 80 - 6 = 74 pixels, so the indicator replaces it.
TEST_F(NumLabTest, DisplayTextFollowsEmptyAndTheBoxWidth) {
  label_->SetPrecision(5);
  label_->SetValue(0.158655);
  EXPECT_EQ(label_->DisplayText(), "0.15866");
  label_->SetEmpty(true);
  EXPECT_EQ(label_->DisplayText(), "");
  label_->SetDisplayType(dtState);
  EXPECT_EQ(label_->DisplayText(), "") << "Empty wins over every type";
  label_->SetEmpty(false);
  EXPECT_EQ(label_->DisplayText(), "undefined");

  // A text wider than the box less six pixels gives way to the indicator ...
  label_->SetDisplayType(dtFixP);
  label_->SetValue(123456789012.0);
  EXPECT_EQ(label_->DisplayText(), "*********");
  label_->SetOverflowIndicator("#");
  EXPECT_EQ(label_->DisplayText(), "#");
  // ... but a state text is only clipped.
  label_->SetDisplayType(dtState);
  label_->SetStateText("a state text far wider than the box");
  EXPECT_EQ(label_->DisplayText(), "a state text far wider than the box");
}

// The state text is measured with the label's own font on a 1x1 bitmap. The limit is inclusive: if
// "88888888" measured 56 pixels, a LabelWidth of 62 would show it and 61 would give the indicator.
TEST_F(NumLabTest, TheWidthLimitIsTheLabelWidthLessSix) {
  label_->SetDisplayType(dtState);
  label_->SetStateText("88888888");
  Bitmap measuring(1, 1);
  Canvas& canvas = measuring.GetCanvas();
  canvas.font() = label_->GetFont().Description();
  const int width = canvas.TextWidth("88888888");
  label_->SetDisplayType(dtInt);
  label_->SetValue(88888888);
  label_->SetLabelWidth(width + 6);
  EXPECT_EQ(label_->DisplayText(), "88888888");
  label_->SetLabelWidth(width + 5);
  EXPECT_EQ(label_->DisplayText(), "*********");
}

// The handler receives the formatted text, here "2.50", and may rewrite it. Sixty W's then
// overflow, which shows the width check runs after the handler. When Empty is set, no handler is
// called.
TEST_F(NumLabTest, BeforeDisplayMayReplaceTheTextBeforeItIsMeasured) {
  label_->SetValue(2.5);
  std::string seen;
  label_->OnBeforeDisplay = [&](Persistent* sender, std::string& text) {
    EXPECT_EQ(sender, label_);
    seen = text;
    text = "p = " + text;
  };
  EXPECT_EQ(label_->DisplayText(), "p = 2.50");
  EXPECT_EQ(seen, "2.50");
  label_->OnBeforeDisplay = [](Persistent*, std::string& text) { text = std::string(60, 'W'); };
  EXPECT_EQ(label_->DisplayText(), "*********") << "the replaced text is measured";
  label_->SetEmpty(true);
  seen.clear();
  label_->OnBeforeDisplay = [&](Persistent*, std::string& text) { seen = text; };
  EXPECT_EQ(label_->DisplayText(), "");
  EXPECT_EQ(seen, "") << "an empty box asks no handler";
}

// Assign copies the values set on source, including the colour scheme and with it the frame
// colours. Comma, ForcePlusSign, DTFormat and Enabled keep the target's own defaults. Assigning
// from or to a form throws ComponentError.
TEST_F(NumLabTest, AssignCopiesTheLookAndTheValueButNotTheTextOptions) {
  TNumLab source(nullptr);
  source.SetLeftSpace(12);
  source.SetEmpty(true);
  source.SetLabelWidth(50);
  source.SetPrecision(7);
  source.SetLeftText("t =");
  source.SetRightText("s");
  source.SetFrameStyle(fsRaised);
  source.SetAlignment(taLeftJustify);
  source.SetRightTextAlignment(taCenter);
  source.SetLeftTextAlignment(taLeftJustify);
  source.SetOverflowIndicator("##");
  source.SetValue(3.25);
  source.SetStateText("n/a");
  source.SetTransparent(true);
  source.SetColorLabBakG(1);
  source.SetColorLabText(2);
  source.SetColorOutBakG(3);
  source.SetColorOutText(4);
  source.SetColorScheme(csSystem);
  source.SetDisplayType(dtExp);
  source.SetComma(true);
  source.SetForcePlusSign(true);
  source.SetDTFormat("yyyy");
  source.SetEnabled(false);

  label_->Assign(source);
  EXPECT_EQ(label_->LeftSpace(), 12);
  EXPECT_TRUE(label_->Empty());
  EXPECT_EQ(label_->LabelWidth(), 50);
  EXPECT_EQ(label_->Precision(), 7);
  EXPECT_EQ(label_->LeftText(), "t =");
  EXPECT_EQ(label_->RightText(), "s");
  EXPECT_EQ(label_->FrameStyle(), fsRaised);
  EXPECT_EQ(label_->Alignment(), taLeftJustify);
  EXPECT_EQ(label_->RightTextAlignment(), taCenter);
  EXPECT_EQ(label_->LeftTextAlignment(), taLeftJustify);
  EXPECT_EQ(label_->OverflowIndicator(), "##");
  EXPECT_EQ(label_->Value(), 3.25);
  EXPECT_EQ(label_->StateText(), "n/a");
  EXPECT_TRUE(label_->Transparent());
  EXPECT_EQ(label_->ColorLabBakG(), 1u);
  EXPECT_EQ(label_->ColorLabText(), 2u);
  EXPECT_EQ(label_->ColorOutBakG(), 3u);
  EXPECT_EQ(label_->ColorOutText(), 4u);
  EXPECT_EQ(label_->ColorScheme(), csSystem);
  EXPECT_EQ(label_->FrameColorSet().shadow, 0x80000010u);
  EXPECT_EQ(label_->DisplayType(), dtExp);
  EXPECT_FALSE(label_->Comma());
  EXPECT_FALSE(label_->ForcePlusSign());
  EXPECT_EQ(label_->DTFormat(), "mmm-dd, yyyy");
  EXPECT_TRUE(label_->Enabled());
  EXPECT_FALSE(form_->InvalidArea().IsEmpty()) << "assigning repaints";

  TNumLab copy(nullptr);
  label_->AssignTo(copy);
  EXPECT_EQ(copy.Precision(), 7);
  EXPECT_THROW(label_->Assign(*form_), ComponentError);
  EXPECT_THROW(label_->AssignTo(*form_), ComponentError);
}

TEST_F(NumLabTest, MouseZoneFollowsTheMouse) {
  // Moves stay on row 5 inside the label. Column kL gives zone 0, kL + 1 through kL + kW give zone
  // 1, anything past that gives zone 2, and column 3 in the left caption gives 0.
  const int left = label_->Left(), top = label_->Top() + 5;
  const struct {
    int x, zone;
  } cases[] = {{kL, 0}, {kL + 1, 1}, {kL + kW, 1}, {kL + kW + 1, 2}, {3, 0}};
  for (const auto& c : cases) {
    driver_.MouseMove(*form_, {left + c.x, top});
    EXPECT_EQ(label_->MouseZone(), c.zone) << "x " << c.x;
  }
}

TEST_F(NumLabTest, IsPublishedForWindowDescriptions) {
  // The label is created by its class name, as a window description would do it.
  Component* created = CreateComponent("TNumLab", form_);
  ASSERT_NE(dynamic_cast<TNumLab*>(created), nullptr);
  auto& label = *static_cast<TNumLab*>(created);
  const struct {
    const char* property;
    const char* value;
  } settings[] = {
      {"DisplayType", "dtFixP"},
      {"LabelWidth", "67"},
      {"LeftSpace", "0"},
      {"LeftText", "'X:'"},
      {"StateText", "'undefined'"},
      {"Precision", "5"},
      {"ColorScheme", "csSystem"},
      {"Alignment", "taRightJustify"},
      {"FrameStyle", "fsEngraved"},
      {"Comma", "True"},
      {"ForcePlusSign", "True"},
      {"Empty", "False"},
      {"Transparent", "False"},
      {"DTFormat", "'yyyy'"},
      {"OverflowIndicator", "'##'"},
      {"RightText", "'%'"},
      {"LeftTextAlignment", "taCenter"},
      {"RightTextAlignment", "taRightJustify"},
      {"ColorLabBakG", "clWhite"},
      {"ColorLabText", "clNavy"},
      {"ColorOutBakG", "clBtnFace"},
      {"ColorOutText", "clRed"},
      {"Value", "0.5"},
  };
  // Each property must read back as exactly the text it was set from, whether a number, a quoted
  // string, an enum name or a colour name.
  for (const auto& s : settings) {
    SetPropertyFromText(label, s.property, s.value);
    EXPECT_EQ(GetPropertyText(label, s.property), s.value) << s.property;
  }
  EXPECT_EQ(label.LabelWidth(), 67);
  // With Comma and ForcePlusSign on, 0.5 at precision 5 becomes "+0,50000".
  EXPECT_EQ(label.DisplayText(), "+0,50000");
  SetPropertyFromText(label, "DisplayType", "dtEEngNoDP");
  EXPECT_EQ(label.DisplayType(), dtEEngNoDP);
  // An enum name the class does not know raises PropertyError instead of being ignored.
  EXPECT_THROW(SetPropertyFromText(label, "DisplayType", "dtNothing"), PropertyError);
  EXPECT_NE(label.GetClassInfo().FindProperty("OnBeforeDisplay"), nullptr);
  EXPECT_NE(label.GetClassInfo().FindProperty("OnClick"), nullptr);
  EXPECT_NE(label.GetClassInfo().FindProperty("Font"), nullptr);
}

// A window whose description wires a label's OnBeforeDisplay to a handler of its own.
class LabelForm : public Form {
  STAVIK_CLASS_INFO()

 public:
  explicit LabelForm(Component* owner = nullptr) : Form(owner) {}
  // Matches the OnBeforeDisplay signature and appends " %" to whatever text it is handed.
  void AddPercent(Persistent*, std::string& text) { text += " %"; }
};

// The function-local static is built on first call. Registering AddPercent under that name lets
// the description's line "OnBeforeDisplay = AddPercent" resolve.
const ClassInfo& LabelForm::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<LabelForm>("TLabelForm", Form::StaticClassInfo())
                                    .Handler("AddPercent", &LabelForm::AddPercent)
                                    .Build();
  return info;
}

TEST_F(NumLabTest, LoadsFromAWindowDescription) {
  auto& form = app_.CreateForm<LabelForm>();
  LoadComponent(form, R"(
object FrmTest: TLabelForm
  Width = 300
  Height = 60
  object nlProb: TNumLab
    Left = 8
    Top = 4
    Width = 200
    Height = 24
    DisplayType = dtFixP
    LabelWidth = 67
    LeftSpace = 0
    LeftText = 'X:'
    StateText = 'undefined'
    Precision = 5
    Value = 0.158655
    OnBeforeDisplay = AddPercent
  end
end
)",
                "test.dfm");
  // The nested object in the description becomes a named child of the form, found here by name and
  // type.
  auto& label = form.RequireComponent<TNumLab>("nlProb");
  EXPECT_EQ(label.Parent(), &form);
  EXPECT_EQ(label.LabelWidth(), 67);
  EXPECT_EQ(label.LeftSpace(), 0);
  EXPECT_EQ(label.LeftText(), "X:");
  // Precision 5 rounds 0.158655 to "0.15866", and the wired handler adds " %", so both the
  // properties and the event came through.
  EXPECT_EQ(label.DisplayText(), "0.15866 %");
}

// --- Pixels -----------------------------------------------------------------------------------

struct FrameCase {
  TFrameStyle style;
  // Colours expected on the outer line, the inner top-left line and the bottom-right line of the
  // box.
  Color outer, top_left, bottom_right;
};

TEST_F(NumLabTest, FrameStylesDrawTheirBevels) {
  // An empty label draws no text, so only frame and fill colours are probed.
  label_->SetEmpty(true);
  const int h = label_->Height();
  const Color face = ResolveColor(kColorBtnFace);
  const FrameCase cases[] = {
      {fsLowered, kColorGray, kColorBlack, kColorWhite},
      {fsRaised, kColorGray, kColorWhite, kColorBlack},
      {fsEmbossed, kColorWhite, kColorGray, kColorGray},
      {fsEngraved, kColorGray, kColorWhite, kColorWhite},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << int(c.style));
    label_->SetFrameStyle(c.style);
    label_->PaintPicture();
    const Bitmap& p = label_->Picture();
    // Columns kL and kL + kW + 1 and row 0 are the outer line. Column kL + 1 and row 1 are the
    // inner top-left line. Row h - 1 and column kL + kW + 2 are the bottom-right line.
    EXPECT_EQ(p.PixelAt(kL, 0), c.outer);
    EXPECT_EQ(p.PixelAt(kL, h - 2), c.outer);
    EXPECT_EQ(p.PixelAt(kL + kW + 1, 5), c.outer);
    EXPECT_EQ(p.PixelAt(kL + 1, 5), c.top_left);
    EXPECT_EQ(p.PixelAt(kL + 5, 1), c.top_left);
    EXPECT_EQ(p.PixelAt(kL + 5, h - 1), c.bottom_right);
    EXPECT_EQ(p.PixelAt(kL + kW + 2, 5), c.bottom_right);
    EXPECT_EQ(p.PixelAt(kL + kW + 2, 0), face) << "the bottom-right line stops below the top";
    EXPECT_EQ(p.PixelAt(kL + 5, 5), face) << "inside";
    EXPECT_EQ(p.PixelAt(kL - 1, 5), face) << "outside";
  }

  label_->SetColorLabBakG(kColorYellow);
  // fsSimple draws one grey line at kL and kL + kW + 1, and the yellow fill starts right inside
  // it.
  label_->SetFrameStyle(fsSimple);
  label_->PaintPicture();
  EXPECT_EQ(label_->Picture().PixelAt(kL, 0), kColorGray);
  EXPECT_EQ(label_->Picture().PixelAt(kL + kW + 1, h - 1), kColorGray);
  EXPECT_EQ(label_->Picture().PixelAt(kL + 1, 1), kColorYellow);
  EXPECT_EQ(label_->Picture().PixelAt(kL + kW + 2, 5), face);

  // Without a frame, the box fill reaches the columns where the frame was.
  label_->SetFrameStyle(fsNone);
  label_->PaintPicture();
  EXPECT_EQ(label_->Picture().PixelAt(kL, 0), kColorYellow);
  EXPECT_EQ(label_->Picture().PixelAt(kL + kW + 1, h - 1), kColorYellow);
  EXPECT_EQ(label_->Picture().PixelAt(kL + kW + 2, 5), face);

  // The system scheme takes its frame colours from the resolved button shadow and highlight.
  label_->SetColorScheme(csSystem);
  label_->SetFrameStyle(fsLowered);
  label_->PaintPicture();
  EXPECT_EQ(label_->Picture().PixelAt(kL, 0), ResolveColor(kColorBtnShadow));
  EXPECT_EQ(label_->Picture().PixelAt(kL + 5, h - 1), ResolveColor(kColorBtnHighlight));
}

TEST_F(NumLabTest, ValueTextIsAlignedInsideTheBox) {
  label_->SetValue(1.5);
  label_->SetAlignment(taLeftJustify);
  const Span left = BoxInk();
  label_->SetAlignment(taCenter);
  const Span centre = BoxInk();
  label_->SetAlignment(taRightJustify);
  const Span right = BoxInk();
  ASSERT_GE(left.first, 0);
  // Left-justified text begins 4 to 6 pixels inside the box, and right-justified text ends 3 to 5
  // pixels before kL + kW. The centred midpoint lies within 2 of 40 + 40 + 1.5 = 81.5.
  EXPECT_GE(left.first, kL + 4);
  EXPECT_LE(left.first, kL + 6);
  EXPECT_LE(right.last, kL + kW - 3);
  EXPECT_GE(right.last, kL + kW - 5);
  EXPECT_NEAR((centre.first + centre.last) / 2.0, kL + kW / 2.0 + 1.5, 2.0);
  EXPECT_EQ(right.last - right.first, left.last - left.first);

  label_->SetColorLabText(kColorBlue);
  // Once the text colour is blue, no black remains between kL + 2 and kL + kW.
  EXPECT_EQ(BoxInk().first, -1) << "no black left";
  EXPECT_GE(BoxInk(kColorBlue).first, 0);
}

TEST_F(NumLabTest, OverflowIndicatorLinesUpLikeAnyText) {
  label_->SetValue(1e15);
  label_->SetOverflowIndicator("***");
  ASSERT_EQ(label_->DisplayText(), "***");
  label_->SetAlignment(taRightJustify);
  const Span right = BoxInk();
  // A right-justified indicator that started before kL + 4 would mean it had been placed by the
  // number's width.
  ASSERT_GE(right.first, kL + 4) << "placed by its own width, not the number's";
  EXPECT_GE(right.last, kL + kW - 5);
  label_->SetAlignment(taCenter);
  const Span centre = BoxInk();
  EXPECT_NEAR((centre.first + centre.last) / 2.0, kL + kW / 2.0 + 1.5, 2.0);
}

TEST_F(NumLabTest, TextIsClippedAtTheBox) {
  label_->SetDisplayType(dtState);
  label_->SetStateText(std::string(40, 'W'));
  label_->SetColorLabText(kColorBlue);
  for (TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
    label_->SetAlignment(alignment);
    // Forty W's overflow whatever the alignment, yet no blue may appear before kL + 3 or from kL +
    // kW - 1 onward.
    const Span outside_left = InkColumns(kColorBlue, 0, kL + 3);
    const Span outside_right = InkColumns(kColorBlue, kL + kW - 1, label_->Width());
    EXPECT_EQ(outside_left.first, -1) << int(alignment);
    EXPECT_EQ(outside_right.first, -1) << int(alignment);
    EXPECT_GE(BoxInk(kColorBlue).first, 0) << int(alignment);
  }
}

TEST_F(NumLabTest, EmptyShowsTheBoxWithoutText) {
  label_->SetValue(42);
  ASSERT_GE(BoxInk(kColorBlack).first, kL + 2);
  label_->SetEmpty(true);
  // Empty removes the text ink, while the black inner frame line at kL + 1 remains.
  const Span ink = InkColumns(kColorBlack, kL + 2, kL + kW);
  EXPECT_EQ(ink.first, -1);
  EXPECT_EQ(label_->Picture().PixelAt(kL + 1, 5), kColorBlack) << "the frame is still there";
}

// A box wider than any label runs past the right edge instead of wrapping round to the left.
TEST_F(NumLabTest, BoxOfExtremeWidthCoversTheRestOfTheLabel) {
  label_->SetColorLabBakG(kColorWhite);
  // With this width the box fills the label to its last column, and 0.00 still fits without
  // overflow.
  label_->SetLabelWidth(std::numeric_limits<int>::max());
  label_->PaintPicture();
  EXPECT_EQ(label_->Picture().PixelAt(label_->Width() - 1, 12), kColorWhite);
  EXPECT_EQ(label_->DisplayText(), "0.00");

  // A negative width leaves no room, so the indicator shows. The paint call has no expectation and
  // only has to return.
  label_->SetLabelWidth(std::numeric_limits<int>::min());
  EXPECT_EQ(label_->DisplayText(), "*********");
  label_->PaintPicture();
}

TEST_F(NumLabTest, CaptionsSitWhereTheirAlignmentSays) {
  label_->SetEmpty(true);
  label_->SetLeftText("x");
  label_->SetRightText("y");
  label_->SetColorOutText(kColorRed);
  // The left caption is right-justified and ends 5 to 8 pixels before kL. The right caption starts
  // 7 to 9 pixels after kL + kW.
  const Span left = InkColumns(kColorRed, 0, kL);
  ASSERT_GE(left.first, 0);
  EXPECT_LE(left.last, kL - 5) << "right-justified, five pixels before the box";
  EXPECT_GE(left.last, kL - 8);
  const Span right = InkColumns(kColorRed, kL + kW + 3, label_->Width());
  EXPECT_GE(right.first, kL + kW + 7);
  EXPECT_LE(right.first, kL + kW + 9);
  // With the alignments swapped, each caption moves to within 9 pixels of the label's outer edge.
  label_->SetLeftTextAlignment(taLeftJustify);
  label_->SetRightTextAlignment(taRightJustify);
  EXPECT_LE(InkColumns(kColorRed, 0, kL).first, 9);
  EXPECT_GE(InkColumns(kColorRed, kL + kW + 3, label_->Width()).last, label_->Width() - 9);
}

TEST_F(NumLabTest, DisabledLabelIsGreyAndEmbossed) {
  label_->SetValue(42);
  label_->SetLeftText("W");
  label_->SetColorLabBakG(kColorYellow);
  label_->SetEnabled(false);
  EXPECT_FALSE(form_->InvalidArea().IsEmpty());
  // When disabled, the value text turns grey and the box keeps its fill. The caption is drawn grey
  // with a white copy one column to the right, and no black ink remains outside the frame.
  EXPECT_EQ(BoxInk(kColorBlack).first, -1) << "only the frame is black";
  EXPECT_GE(InkColumns(kColorGray, kL + 2, kL + kW).first, kL + 3) << "grey value text";
  EXPECT_EQ(label_->Picture().PixelAt(kL + 5, 5), kColorYellow) << "the box keeps its fill";
  const Span grey = InkColumns(kColorGray, 0, kL);
  const Span white = InkColumns(kColorWhite, 0, kL);
  ASSERT_GE(grey.first, 0);
  EXPECT_EQ(white.last, grey.last + 1) << "the white copy lies one pixel to the right";
  EXPECT_EQ(InkColumns(kColorBlack, 0, kL).first, -1);
}

TEST_F(NumLabTest, TransparentLabelLetsTheParentShowThrough) {
  label_->SetValue(42);
  label_->SetLeftText("W");
  label_->SetColorLabBakG(kColorYellow);
  label_->SetColorOutBakG(kColorRed);
  EXPECT_EQ(FormPixel(2, 2), kColorRed);
  label_->SetTransparent(true);
  // Once transparent, the label's background at (2, 2) shows the form's colour and no longer its
  // own red.
  EXPECT_EQ(FormPixel(2, 2), kFormColor);
  EXPECT_EQ(FormPixel(kL + 5, 5), kColorYellow) << "the box keeps its own colour";
  EXPECT_EQ(FormPixel(kL, 0), kColorGray & kFormColor) << "the frame is combined";
  // The caption's ink darkens the parent.
  form_->PaintAll();
  // Counts black pixels in the caption columns 0 to kL - 1 over every row, as seen on the form.
  int ink = 0;
  for (int x = 0; x < kL; ++x) {
    for (int y = 0; y < label_->Height(); ++y) {
      ink += form_->BackBuffer().PixelAt(label_->Left() + x, label_->Top() + y) == kColorBlack;
    }
  }
  EXPECT_GT(ink, 0);
}

}  // namespace
}  // namespace stavik
