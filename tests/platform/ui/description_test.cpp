// A form loaded from a window description: properties of the toolkit's classes, nested
// controls, Tab order and layout applied once loading completes, events wired by name.

#include <filesystem>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/window_description.h"
#include "ui_fixture.h"

namespace stavik::testing {
namespace {

// A windowed control that takes Tab stops, registered as TTestBox so the description can create it
// by that class name.
class Box : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit Box(Component* owner) : WinControl(owner) { SetTabStop(true); }
};

// Creatable lets the loader build the class from its name in the description.
const ClassInfo& Box::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<Box>("TTestBox", WinControl::StaticClassInfo()).Creatable().Build();
  return info;
}

// OnCreate and OnClick in the description name FormCreate and ButtonClick, which are found through
// the handlers registered below.
class LoadedForm : public Form {
  STAVIK_CLASS_INFO()

 public:
  explicit LoadedForm(Component* owner) : Form(owner) {}
  int clicks = 0;
  int creates = 0;
  void ButtonClick(Persistent*) { ++clicks; }
  void FormCreate(Persistent*) { ++creates; }
};

const ClassInfo& LoadedForm::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<LoadedForm>("TLoadedForm", Form::StaticClassInfo())
                                    .Creatable()
                                    .Handler("ButtonClick", &LoadedForm::ButtonClick)
                                    .Handler("FormCreate", &LoadedForm::FormCreate)
                                    .Build();
  return info;
}

// Tab orders are given as Bar 2, First 1 and Second 0; Rest gives none. Bar is aligned to the top
// with height 31, and Rest, aligned to the client, fills what is left.
constexpr const char* kDescription = R"(object Main: TLoadedForm
  Caption = 'BF_Stavik'
  ClientWidth = 300
  ClientHeight = 200
  BorderStyle = bsDialog
  Position = poScreenCenter
  Scaled = False
  Font.Name = 'Arial'
  Font.Height = -13
  ShowHint = True
  OnCreate = FormCreate
  object Bar: TTestBox
    Align = alTop
    Height = 31
    TabOrder = 2
    object Button: TTestBox
      Left = 3
      Top = 2
      Width = 86
      Height = 27
      Anchors = [akTop, akRight]
      Cursor = crHandPoint
      Hint = 'BF_close window'
      OnClick = ButtonClick
    end
  end
  object First: TTestBox
    Left = 0
    Top = 40
    Width = 10
    Height = 10
    TabOrder = 1
  end
  object Second: TTestBox
    Left = 20
    Top = 40
    Width = 10
    Height = 10
    TabOrder = 0
  end
  object Rest: TTestBox
    Align = alClient
    Color = clWhite
    Font.Color = clMaroon
    TabStop = False
  end
end
)";

class DescriptionTest : public UiTest {
 protected:
  // The class is registered before each test, so the loader can resolve TTestBox.
  void SetUp() override { RegisterComponentClasses({&Box::StaticClassInfo()}); }
};

TEST_F(DescriptionTest, AFormLoadsLaysOutAndWiresItsEvents) {
  auto* form = new LoadedForm(&app);
  // Loading is followed by an explicit DoCreate, after which FormCreate has run exactly once.
  LoadComponent(*form, kDescription, "main.sdf");
  form->DoCreate();
  EXPECT_EQ(form->creates, 1);
  EXPECT_EQ(form->Caption(), "BF_Stavik");
  EXPECT_EQ(form->BoundsRect(), (Rect{0, 0, 300, 200}));
  EXPECT_EQ(form->BorderStyle(), bsDialog);

  auto& bar = form->RequireComponent<Box>("Bar");
  auto& button = form->RequireComponent<Box>("Button");
  auto& first = form->RequireComponent<Box>("First");
  auto& second = form->RequireComponent<Box>("Second");
  auto& rest = form->RequireComponent<Box>("Rest");
  EXPECT_EQ(button.Parent(), &bar);
  // Trace: Bar is aligned to the top at height 31 across the form's 300 pixels, so Rest takes rows
  // 31 to 200.
  EXPECT_EQ(bar.BoundsRect(), (Rect{0, 0, 300, 31}));
  EXPECT_EQ(rest.BoundsRect(), (Rect{0, 31, 300, 200}));
  EXPECT_EQ(button.GetCursor(), crHandPoint);
  EXPECT_EQ(button.Anchors(), AnchorBit(akTop) | AnchorBit(akRight));

  EXPECT_EQ(second.TabOrder(), 0);
  EXPECT_EQ(first.TabOrder(), 1);
  EXPECT_EQ(bar.TabOrder(), 2);
  // Rest had no TabOrder and ends up after the three explicit ones, at 3.
  EXPECT_EQ(rest.TabOrder(), 3);

  EXPECT_EQ(button.GetFont().Name(), "Arial");  // follows its parents
  EXPECT_TRUE(button.ParentFont());
  EXPECT_EQ(rest.GetFont().Name(), "Arial");
  // clMaroon reads back as 0x000080. Setting Rest's own font colour clears ParentFont, yet the
  // name Arial is kept.
  EXPECT_EQ(rest.GetFont().GetColor(), 0x000080u);
  EXPECT_FALSE(rest.ParentFont());
  EXPECT_TRUE(button.ShowHint());

  form->Show();
  // Second holds TabOrder 0, so it takes focus when the form shows.
  EXPECT_EQ(form->ActiveControl(), &second);
  // The point (5, 5) lands on Button inside Bar, so ButtonClick runs once.
  driver.Click(*form, {5, 5});
  EXPECT_EQ(form->clicks, 1);
  std::vector<std::string> order;
  // Tab order trace from Second: First at 1, then Bar at 2, then Button inside Bar, then back
  // round to Second. Rest is never reached because its TabStop is false.
  for (int i = 0; i < 4; ++i) {
    driver.PressKey(*form, VK_TAB);
    order.push_back(app.FocusedControl()->Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"First", "Bar", "Button", "Second"}));

  const std::string path =
      (std::filesystem::temp_directory_path() / "stavik_ui_description_test.png").string();
  EXPECT_TRUE(driver.SaveFormPng(*form, path));
  // (150, 100) lies inside Rest, whose colour is white.
  EXPECT_EQ(form->BackBuffer().PixelAt(150, 100), kColorWhite);
  std::filesystem::remove(path);
}

// Each listed property is looked up on the loaded form's class info, which covers inherited
// properties, and must report the kind given.
TEST_F(DescriptionTest, PropertiesAreListedForTheTranslatorWithTheirKinds) {
  const ClassInfo& info = LoadedForm::StaticClassInfo();
  struct Case {
    const char* name;
    PropertyKind kind;
  } cases[] = {
      {"Caption", PropertyKind::String},  {"Hint", PropertyKind::String},
      {"Font", PropertyKind::Object},     {"Align", PropertyKind::Enumeration},
      {"Anchors", PropertyKind::Set},     {"Color", PropertyKind::Color},
      {"Visible", PropertyKind::Boolean}, {"TabOrder", PropertyKind::Integer},
      {"OnClick", PropertyKind::Event},   {"OnKeyDown", PropertyKind::Event},
      {"Name", PropertyKind::String},     {"Cursor", PropertyKind::Enumeration},
  };
  for (const Case& c : cases) {
    const PropertyInfo* p = info.FindProperty(c.name);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->Kind(), c.kind) << c.name;
  }
}

}  // namespace
}  // namespace stavik::testing
