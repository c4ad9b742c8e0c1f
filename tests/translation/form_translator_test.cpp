/*
 * Tests the form translator, which walks an object's published properties and replaces each string
 * that begins with the translator's prefix by the translation of the rest. Small classes publish
 * their properties through ClassBuilder, and Widget bundles strings, an integer, a string list, a
 * collection of Item and several settings objects. The tests pin down which nested objects are
 * entered, the depth-first, parent-first order over owned components, and the OnBeforeObject and
 * OnTranslated hooks. They also show that a second pass finds nothing left to change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/core/class_builder.h"
#include "platform/core/collection.h"
#include "platform/core/component.h"
#include "platform/core/string_list.h"
#include "translation/babelfish.h"

namespace stavik {
namespace {

// Small published classes standing in for controls and their settings objects.

class Item : public Persistent {
  STAVIK_CLASS_INFO()
 public:
  std::string title;
};

// The function-local static builds the class description once, on first call. Persistent's
// description is the parent, and Title is published with the same member as getter and setter.
const ClassInfo& Item::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<Item>("TItem", Persistent::StaticClassInfo())
                                    .String("Title", &Item::title, &Item::title)
                                    .Build();
  return info;
}

// Stands in for a chart's axis settings; a descendant is entered as well.
class ScaleProps : public Persistent {
  STAVIK_CLASS_INFO()
 public:
  std::string caption;
};

const ClassInfo& ScaleProps::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<ScaleProps>("TScaleProps", Persistent::StaticClassInfo())
          .String("Caption", &ScaleProps::caption, &ScaleProps::caption)
          .Build();
  return info;
}

class DerivedScaleProps : public ScaleProps {
  STAVIK_CLASS_INFO()
};

// No property of its own is added. ScaleProps's description is given as the parent, and the test
// shows the walk still enters it as scale settings.
const ClassInfo& DerivedScaleProps::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<DerivedScaleProps>("TDerivedScaleProps", ScaleProps::StaticClassInfo()).Build();
  return info;
}

// Any other settings object, such as a font: not entered.
class Font : public Persistent {
  STAVIK_CLASS_INFO()
 public:
  std::string face;
};

const ClassInfo& Font::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<Font>("TFont", Persistent::StaticClassInfo())
                                    .String("Face", &Font::face, &Font::face)
                                    .Build();
  return info;
}

// The collection's factory makes an Item for each Add, so ItemAs<Item> can read the items back.
class Widget : public Component {
  STAVIK_CLASS_INFO()
 public:
  explicit Widget(Component* owner = nullptr)
      : Component(owner), items([] { return std::make_unique<Item>(); }) {}

  std::string caption;
  std::string hint;
  int width = 0;
  StringList lines;
  Collection items;
  DerivedScaleProps axis;
  Font font;
  // Stays null in every test, so each walk meets a published object property with no object behind
  // it.
  ScaleProps* missing_axis = nullptr;
};

// "Kind" is published with a getter alone, so its marked value has no setter to take a
// translation. "Width" is an integer and is never a text.
const ClassInfo& Widget::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<Widget>("TWidget", Component::StaticClassInfo())
          .String("Caption", &Widget::caption, &Widget::caption)
          .String("Hint", &Widget::hint, &Widget::hint)
          .String("Kind", [](const Widget&) { return std::string("BF_fixed"); })
          .Int("Width", &Widget::width, &Widget::width)
          .Object("Lines", &Widget::lines)
          .Object("Items", &Widget::items)
          .Object("Axis", &Widget::axis)
          .Object("Font", &Widget::font)
          .Object("MissingAxis", &Widget::missing_axis)
          .Build();
  return info;
}

class FormTranslatorTest : public testing::Test {
 protected:
  // Four records are loaded in the constructor; none exists for "Exit" or "Stavik".
  FormTranslatorTest() {
    std::istringstream file(
        "[Normal Distribution]=Gaussian distribution|$$\n"
        "[one sided]=einseitig|$$\n"
        "[two sided]=zweiseitig|$$\n"
        "[alpha]=Alpha|$$\n");
    translator_.LoadTranslations(file);
  }

  TBabelfish2000 translator_;
};

// Trace: "BF_Normal Distribution" loses "BF_" and "Normal Distribution" is looked up, giving
// "Gaussian distribution". The component name keeps its marker, so Name is not among the
// translated texts.
TEST_F(FormTranslatorTest, TranslatesMarkedStringPropertiesOnly) {
  Widget widget;
  widget.SetName("BF_Exit");
  widget.caption = "BF_Normal Distribution";
  widget.hint = "BF_Exit";
  translator_.TranslateObject(widget);
  EXPECT_EQ(widget.caption, "Gaussian distribution");
  EXPECT_EQ(widget.hint, "Exit");  // no record: the text behind the marker
  EXPECT_EQ(widget.Name(), "BF_Exit");

  // The marker must match case and stand at the very start; "BF" alone is not a marker.
  for (const char* unmarked :
       {"bf_Normal Distribution", "Normal Distribution", "BF", "", " BF_one sided"}) {
    widget.caption = unmarked;
    translator_.TranslateObject(widget);
    EXPECT_EQ(widget.caption, unmarked);
  }
}

// Items, the axis settings and each string-list line are translated, but the font's marked face is
// left alone. A line marked only "bf_" stays too.
TEST_F(FormTranslatorTest, EntersCollectionsScaleSettingsAndStringListsButNoOtherObjects) {
  Widget widget;
  widget.items.Add();
  widget.items.Add();
  widget.items.ItemAs<Item>(0).title = "BF_one sided";
  widget.items.ItemAs<Item>(1).title = "BF_two sided";
  widget.axis.caption = "BF_alpha";
  widget.font.face = "BF_alpha";
  widget.lines.SetLines({"BF_one sided", "plain", "BF_two sided", "bf_alpha"});

  translator_.TranslateObject(widget);
  EXPECT_EQ(widget.items.ItemAs<Item>(0).title, "einseitig");
  EXPECT_EQ(widget.items.ItemAs<Item>(1).title, "zweiseitig");
  EXPECT_EQ(widget.axis.caption, "Alpha");
  EXPECT_EQ(widget.font.face, "BF_alpha");
  EXPECT_EQ(widget.lines.Lines(),
            (std::vector<std::string>{"einseitig", "plain", "zweiseitig", "bf_alpha"}));
}

// Form owns panel and label, and panel owns button, so the visit order shows each owner before the
// components it owns, depth first.
TEST_F(FormTranslatorTest, WalksOwnedComponentsDepthFirstParentFirst) {
  Widget form;
  form.SetName("Form");
  auto* panel = new Widget(&form);
  panel->SetName("Panel");
  auto* button = new Widget(panel);
  button->SetName("Button");
  auto* label = new Widget(&form);
  label->SetName("Label");
  for (Widget* w : {&form, panel, button, label}) w->caption = "BF_one sided";

  std::vector<std::string> visited;
  translator_.OnBeforeObject = [&](TBabelfish2000&, Persistent& object, bool& go_ahead) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
      visited.push_back(component->Name());
      // A skipped object keeps its texts; what it owns is still translated.
      go_ahead = component != panel;
    }
  };
  translator_.TranslateComponent(form);

  EXPECT_EQ(visited, (std::vector<std::string>{"Form", "Panel", "Button", "Label"}));
  EXPECT_EQ(form.caption, "einseitig");
  EXPECT_EQ(panel->caption, "BF_one sided");
  EXPECT_EQ(button->caption, "einseitig");
  EXPECT_EQ(label->caption, "einseitig");
}

// The first pass strips every marker, so the second pass finds nothing marked and records no miss.
// "Stavik" from form and child is entered once.
TEST_F(FormTranslatorTest, SecondPassChangesNothingAndMissesAreRecordedOnce) {
  translator_.SetAutoCreateItlFile(true);
  Widget form;
  auto* child = new Widget(&form);
  form.caption = "BF_Stavik";
  child->caption = "BF_Stavik";
  child->lines.SetLines({"BF_Exit"});

  translator_.TranslateComponent(form);
  translator_.TranslateComponent(form);
  EXPECT_EQ(form.caption, "Stavik");
  EXPECT_EQ(child->caption, "Stavik");
  EXPECT_EQ(child->lines.Line(0), "Exit");
  EXPECT_EQ(translator_.MissingEntries(),
            (std::vector<std::string>{"[Stavik]=Stavik|$$", "[Exit]=Exit|$$"}));
  translator_.SetAutoCreateItlFile(false);  // no file from the destructor
}

// The hook sees the lower-cased keys from the last line up, yet each result lands back in its own
// line.
TEST_F(FormTranslatorTest, StringListLinesAreLookedUpLastFirst) {
  Widget widget;
  widget.lines.SetLines({"BF_one sided", "BF_two sided"});
  std::vector<std::string> keys;
  translator_.OnTranslated = [&](TBabelfish2000&, const std::string& key, std::string& text) {
    keys.push_back(key);
    text = "[" + text + "]";
  };
  translator_.TranslateObject(widget);
  EXPECT_EQ(keys, (std::vector<std::string>{"two sided", "one sided"}));
  EXPECT_EQ(widget.lines.Lines(), (std::vector<std::string>{"[einseitig]", "[zweiseitig]"}));
}

// After SetPrefix only "TR:" marks a text, and "BF_" is plain text.
TEST_F(FormTranslatorTest, AnotherPrefixMarksTheTexts) {
  Widget widget;
  widget.caption = "TR:one sided";
  widget.hint = "BF_one sided";
  translator_.SetPrefix("TR:");
  translator_.TranslateObject(widget);
  EXPECT_EQ(widget.caption, "einseitig");
  EXPECT_EQ(widget.hint, "BF_one sided");
}

}  // namespace
}  // namespace stavik
