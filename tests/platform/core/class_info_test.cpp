/*
 * Tests the class metadata that ClassBuilder assembles: published properties in order, typed
 * getters and setters, case-insensitive lookup, ancestry and the registry that creates components
 * by class name. The sample classes from sample_classes.cpp provide one property of each kind.
 * Errors are checked by type: PropertyError for property misuse and ComponentError for registry
 * misuse. Several cases also check that a refused write leaves the object unchanged.
 */
#include "platform/core/class_info.h"

#include <gtest/gtest.h>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/errors.h"
#include "sample_classes.h"

namespace stavik::test {
namespace {

// Collects names in the order ClassInfo::Properties() yields them, so comparisons also check
// ordering.
std::vector<std::string> PropertyNames(const ClassInfo& info) {
  std::vector<std::string> names;
  for (const PropertyInfo* property : info.Properties()) names.push_back(property->Name());
  return names;
}

// The list starts with the properties declared above SampleControl, then SampleControl's in
// builder order, and ends with Bevel, the only one SamplePanel adds.
TEST(ClassInfo, ListsInheritedPropertiesFirstInDeclarationOrder) {
  const std::vector<std::string> expected = {
      "Name",    "Tag",   "Left",     "Ratio",     "Visible", "Align", "Anchors",
      "Caption", "Color", "Font",     "Lines",     "Columns", "Small", "ReadOnlyLeft",
      "Buddy",   "Probe", "OnChange", "OnKeyDown", "Bevel"};
  EXPECT_EQ(PropertyNames(SamplePanel::StaticClassInfo()), expected);
}

// Redeclaring Left with only a getter replaces the inherited entry in place: the name list is
// unchanged, the value now comes from the new lambda (99), and having no setter makes it
// read-only.
TEST(ClassInfo, RedeclaredPropertyTakesTheInheritedPlace) {
  struct Redeclared : SamplePanel {
    using SamplePanel::SamplePanel;
  };
  ClassInfo info = ClassBuilder<Redeclared>("TRedeclared", SamplePanel::StaticClassInfo())
                       .Int("Left", [](const Redeclared&) { return 99; })
                       .Build();
  const auto names = PropertyNames(info);
  EXPECT_EQ(names, PropertyNames(SamplePanel::StaticClassInfo()));
  Redeclared object;
  EXPECT_EQ(info.FindProperty("Left")->GetInteger(object), 99);
  EXPECT_TRUE(info.FindProperty("Left")->IsReadOnly());
}

// Duplicate detection ignores case, so "WIDTH" clashes with "Width" already declared in the same
// builder.
TEST(ClassInfo, RefusesAPropertyDeclaredTwiceInOneClass) {
  ClassBuilder<SampleColumn> builder("TTwice", Persistent::StaticClassInfo());
  builder.Int("Width", &SampleColumn::width, &SampleColumn::width);
  EXPECT_THROW(builder.Int("WIDTH", &SampleColumn::width), PropertyError);
}

// Nine set members need nine bits, but a std::uint8_t field holds only eight, so Set refuses at
// build time.
TEST(ClassInfo, RefusesASetWiderThanItsType) {
  struct Narrow : Persistent {
    std::uint8_t bits = 0;
  };
  ClassBuilder<Narrow> builder("TNarrow", Persistent::StaticClassInfo());
  const std::vector<std::string> nine = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  EXPECT_THROW(builder.Set("Bits", nine, &Narrow::bits, &Narrow::bits), PropertyError);
}

TEST(ClassInfo, FindsPropertiesAndHandlersIgnoringCase) {
  const ClassInfo& form = SampleForm::StaticClassInfo();
  ASSERT_NE(form.FindProperty("caption"), nullptr);
  EXPECT_EQ(form.FindProperty("caption")->Name(), "Caption");
  EXPECT_EQ(form.FindProperty("NoSuchThing"), nullptr);
  ASSERT_NE(form.FindMethod("formcreate"), nullptr);
  EXPECT_EQ(form.FindMethod("FormCreate")->Name(), "FormCreate");
  // Handlers belong to the class that publishes them, not to its ancestors.
  EXPECT_EQ(SampleControl::StaticClassInfo().FindMethod("FormCreate"), nullptr);
}

TEST(ClassInfo, KnowsItsAncestors) {
  SamplePanel panel;
  EXPECT_EQ(panel.ClassName(), "TSamplePanel");
  EXPECT_TRUE(panel.InheritsFrom(Component::StaticClassInfo()));
  EXPECT_TRUE(panel.InheritsFrom(Persistent::StaticClassInfo()));
  EXPECT_FALSE(panel.InheritsFrom(SampleForm::StaticClassInfo()));
}

// Each typed setter must reach the object's own accessors. Ordinal 5 selects the sixth name,
// alClient, and the anchor bits 4 | 8 are stored as given.
TEST(PropertyInfo, TypedAccessReachesTheObject) {
  SampleControl control;
  const ClassInfo& info = control.GetClassInfo();
  info.FindProperty("Left")->SetInteger(control, -12);
  info.FindProperty("Ratio")->SetFloat(control, 0.25);
  info.FindProperty("Visible")->SetBoolean(control, false);
  info.FindProperty("Align")->SetOrdinal(control, 5);
  info.FindProperty("Anchors")->SetSet(control, akRight | akBottom);
  info.FindProperty("Caption")->SetString(control, "BF_OK");
  info.FindProperty("Color")->SetColor(control, 0x0000FF);

  EXPECT_EQ(control.Left(), -12);
  EXPECT_EQ(control.Ratio(), 0.25);
  EXPECT_FALSE(control.Visible());
  EXPECT_EQ(control.GetAlign(), Align::alClient);
  EXPECT_EQ(control.Anchors(), akRight | akBottom);
  EXPECT_EQ(control.Caption(), "BF_OK");
  EXPECT_EQ(control.Color(), 0x0000FFu);

  EXPECT_EQ(info.FindProperty("Left")->GetInteger(control), -12);
  EXPECT_EQ(info.FindProperty("Align")->GetOrdinal(control), 5);
  EXPECT_EQ(info.FindProperty("Anchors")->GetSet(control), std::uint64_t{akRight | akBottom});
  EXPECT_EQ(info.FindProperty("Caption")->GetString(control), "BF_OK");
  // Object properties return the address of the nested object itself.
  EXPECT_EQ(info.FindProperty("Font")->GetObject(control), &control.Font());
  EXPECT_EQ(info.FindProperty("Lines")->GetObject(control), &control.Lines());
}

// Every misuse must throw PropertyError, and the checks below confirm that no refused write
// reached the control.
TEST(PropertyInfo, RefusesWhatDoesNotFit) {
  SampleControl control;
  const ClassInfo& info = control.GetClassInfo();
  struct Case {
    const char* what;
    std::function<void()> action;
  };
  // Small is a std::uint8_t, so 256 and -1 fall outside 0 to 255. Align has six names (ordinals 0
  // to 5), so 6 and -1 are refused. Anchors names only bits 1, 2, 4 and 8, so 16 has no name. The
  // last case passes a SampleFont to a SampleControl property.
  const Case cases[] = {
      {"string read of an integer", [&] { info.FindProperty("Left")->GetString(control); }},
      {"integer write of a string", [&] { info.FindProperty("Caption")->SetInteger(control, 1); }},
      {"float write of an enumeration", [&] { info.FindProperty("Align")->SetFloat(control, 1); }},
      {"write of a read-only property",
       [&] { info.FindProperty("ReadOnlyLeft")->SetInteger(control, 1); }},
      {"integer beyond the C++ type",
       [&] { info.FindProperty("Small")->SetInteger(control, 256); }},
      {"negative into an unsigned type",
       [&] { info.FindProperty("Small")->SetInteger(control, -1); }},
      {"ordinal without a name", [&] { info.FindProperty("Align")->SetOrdinal(control, 6); }},
      {"negative ordinal", [&] { info.FindProperty("Align")->SetOrdinal(control, -1); }},
      {"set member without a name", [&] { info.FindProperty("Anchors")->SetSet(control, 16); }},
      {"object of an event", [&] { info.FindProperty("OnChange")->GetObject(control); }},
      {"object of another class",
       [&] { info.FindProperty("Left")->SetInteger(control.Font(), 1); }},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(c.action(), PropertyError) << c.what;
  }
  // The fields still hold their defaults, so each failed write was refused before it could store
  // anything.
  EXPECT_EQ(control.small, 0);
  EXPECT_EQ(control.GetAlign(), Align::alNone);
  EXPECT_EQ(control.Anchors(), akLeft | akTop);
}

// The message must quote the property name, here for 1000 written into the eight-bit Small.
TEST(PropertyInfo, ErrorNamesTheProperty) {
  SampleControl control;
  try {
    control.GetClassInfo().FindProperty("Small")->SetInteger(control, 1000);
    FAIL() << "no error";
  } catch (const PropertyError& error) {
    EXPECT_NE(std::string(error.what()).find("'Small'"), std::string::npos) << error.what();
  }
}

// Lookup by class name ignores case, and a second registration of the same classes is accepted.
// CreateComponent passes the owner through, so the owner counts the new component.
TEST(ClassRegistry, CreatesRegisteredClassesByName) {
  RegisterSampleClasses();
  RegisterSampleClasses();  // registering again is harmless
  Component owner;
  Component* created = CreateComponent("tsamplepanel", &owner);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->ClassName(), "TSamplePanel");
  EXPECT_EQ(created->Owner(), &owner);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

// AbstractThing was built without Creatable and is refused. The impostor differs from TSamplePanel
// only in case, so it clashes and the original entry remains registered.
TEST(ClassRegistry, RefusesUnknownAbstractAndClashingClasses) {
  RegisterSampleClasses();
  EXPECT_THROW(CreateComponent("TNoSuchClass", nullptr), ComponentError);
  EXPECT_THROW(RegisterComponentClass(AbstractThing::StaticClassInfo()), ComponentError);
  static const ClassInfo impostor =
      ClassBuilder<SamplePanel>("TSAMPLEPANEL", SampleControl::StaticClassInfo())
          .Creatable()
          .Build();
  EXPECT_THROW(RegisterComponentClass(impostor), ComponentError);
  EXPECT_EQ(FindComponentClass("TSamplePanel"), &SamplePanel::StaticClassInfo());
}

// The static ClassRegistration object in library_class.cpp registers the class during static
// initialisation, although no code refers to it.
TEST(ClassRegistry, AClassInAStaticLibraryRegistersItself) {
  // Nothing refers to the class; its file registers it while the program starts.
  const ClassInfo* info = FindComponentClass("TLibraryThing");
  ASSERT_NE(info, nullptr);
  const PropertyInfo* mood = info->FindProperty("Mood");
  ASSERT_NE(mood, nullptr);
  const std::vector<std::string> in_value_order = {"lmCalm", "lmCheerful", "lmGrumpy"};
  // ValueNames follows the enumeration values, not the order in which the name table was written.
  EXPECT_EQ(mood->ValueNames(), in_value_order);
}

}  // namespace
}  // namespace stavik::test
