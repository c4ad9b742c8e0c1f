/*
 * Defines the class metadata of the test classes declared in sample_classes.h, plus a helper that
 * registers the creatable ones. Each StaticClassInfo builds its ClassInfo once in a function-local
 * static, starting from its parent's info, so properties are listed in the order the builder calls
 * appear. Properties bind either to accessor pairs, to public fields, or to lambdas, and
 * SampleForm also publishes the handlers that event tests bind by name.
 */
#include "sample_classes.h"

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik::test {

// Font is a Persistent rather than a Component, so it has no Name and its events report the class
// name as sender.
const ClassInfo& SampleFont::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<SampleFont>("TSampleFont", Persistent::StaticClassInfo())
          .String("Name", &SampleFont::name, &SampleFont::name)
          .Int("Size", &SampleFont::size, &SampleFont::size)
          .Color("Color", &SampleFont::color, &SampleFont::color)
          .Event("OnChange", &SampleFont::OnChange)
          .Build();
  return info;
}

const ClassInfo& SampleColumn::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<SampleColumn>("TSampleColumn", Persistent::StaticClassInfo())
          .String("Title", &SampleColumn::title, &SampleColumn::title)
          .Int("Width", &SampleColumn::width, &SampleColumn::width)
          .Build();
  return info;
}

// The Collection receives a factory that makes one SampleColumn for each item that loading
// creates.
SampleControl::SampleControl(Component* owner)
    : Component(owner), columns_([] { return std::make_unique<SampleColumn>(); }) {}

// Small binds directly to a std::uint8_t field, to test range errors. ReadOnlyLeft has a getter
// only, so it is read-only. Probe's setter records whether properties are applied while the
// control is loading.
const ClassInfo& SampleControl::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<SampleControl>("TSampleControl", Component::StaticClassInfo())
          .Creatable()
          .Int("Left", &SampleControl::Left, &SampleControl::SetLeft)
          .Float("Ratio", &SampleControl::Ratio, &SampleControl::SetRatio)
          .Bool("Visible", &SampleControl::Visible, &SampleControl::SetVisible)
          .Enum("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"},
                &SampleControl::GetAlign, &SampleControl::SetAlign)
          .Set("Anchors", {"akLeft", "akTop", "akRight", "akBottom"}, &SampleControl::Anchors,
               &SampleControl::SetAnchors)
          .String("Caption", &SampleControl::Caption, &SampleControl::SetCaption)
          .Color("Color", &SampleControl::Color, &SampleControl::SetColor)
          .Object("Font", &SampleControl::Font)
          .Object("Lines", &SampleControl::Lines)
          .Object("Columns", &SampleControl::Columns)
          .Int("Small", &SampleControl::small, &SampleControl::small)
          .Int("ReadOnlyLeft", &SampleControl::Left)
          .Reference("Buddy", &SampleControl::buddy, &SampleControl::buddy)
          .String(
              "Probe",
              [](const SampleControl& c) {
                // Records whether properties are applied in the loading state.
                return std::string(c.IsLoading() ? "loading" : "idle");
              },
              [](SampleControl& c, std::string) { c.loading_during_properties = c.IsLoading(); })
          .Event("OnChange", &SampleControl::OnChange)
          .Event("OnKeyDown", &SampleControl::OnKeyDown)
          .Build();
  return info;
}

// Adds only Bevel, so its property list is SampleControl's followed by Bevel.
const ClassInfo& SamplePanel::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<SamplePanel>("TSamplePanel", SampleControl::StaticClassInfo())
          .Creatable()
          .Int("Bevel", &SamplePanel::bevel, &SamplePanel::bevel)
          .Build();
  return info;
}

// Handlers published here are found only on SampleForm, not on its ancestors.
const ClassInfo& SampleForm::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<SampleForm>("TSampleForm", SampleControl::StaticClassInfo())
          .Creatable()
          .Handler("FormCreate", &SampleForm::FormCreate)
          .Handler("ValueChange", &SampleForm::ValueChange)
          .Handler("KeyDown", &SampleForm::KeyDown)
          .Build();
  return info;
}

// Components are named by their Name. Other objects are named by their class name, and a null
// sender is recorded as "null".
std::string SampleForm::SenderName(Persistent* sender) {
  auto* component = dynamic_cast<Component*>(sender);
  return component ? component->Name() : sender ? sender->ClassName() : "null";
}

// Not marked Creatable, so the registry refuses to register it.
const ClassInfo& AbstractThing::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<AbstractThing>("TAbstractThing", Component::StaticClassInfo()).Build();
  return info;
}

// Registers the three creatable sample classes. Calling this more than once is accepted, as the
// registry tests rely on.
void RegisterSampleClasses() {
  RegisterComponentClasses({&SampleControl::StaticClassInfo(), &SamplePanel::StaticClassInfo(),
                            &SampleForm::StaticClassInfo()});
}

}  // namespace stavik::test
