// The translator's walk over components and their published properties.

#include "platform/core/collection.h"
#include "platform/core/component.h"
#include "platform/core/string_list.h"
#include "translation/babelfish.h"

namespace stavik {
namespace {

// Chart axis settings are entered like collections; they are recognised by class name so that
// the translator does not depend on the chart library.
constexpr std::string_view kScaleSettingsClass = "TScaleProps";

bool IsScaleSettings(const Persistent& object) {
  for (const ClassInfo* info = &object.GetClassInfo(); info; info = info->Parent()) {
    if (info->Name() == kScaleSettingsClass) return true;
  }
  return false;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void TBabelfish2000::TranslateComponent(Component& component) {
  TranslateObject(component);
  // Counted afresh each time, in case a translated property changes what the component owns.
  for (int i = 0; i < component.ComponentCount(); ++i) {
    TranslateComponent(*component.GetComponent(i));
  }
}

void TBabelfish2000::TranslateObject(Persistent& object) {
  bool go_ahead = true;
  if (OnBeforeObject) OnBeforeObject(*this, object, go_ahead);
  if (!go_ahead) return;

  for (const PropertyInfo* property : object.GetClassInfo().Properties()) {
    if (property->Kind() == PropertyKind::String) {
      // A component's name is its identifier, never a text to show. A read-only text cannot
      // take a translation, so it is left alone rather than failing the whole window.
      if (property->Name() == "Name" || property->IsReadOnly()) continue;
      const std::string value = property->GetString(object);
      if (StartsWith(value, prefix_)) {
        property->SetString(object, TranslateText(std::string_view(value).substr(prefix_.size())));
      }
    } else if (property->Kind() == PropertyKind::Object) {
      Persistent* nested = property->GetObject(object);
      if (!nested) continue;
      if (auto* collection = dynamic_cast<Collection*>(nested)) {
        for (int i = 0; i < collection->Count(); ++i) TranslateObject(collection->Item(i));
      } else if (IsScaleSettings(*nested)) {
        TranslateObject(*nested);
      } else if (auto* lines = dynamic_cast<StringList*>(nested)) {
        for (int i = lines->Count() - 1; i >= 0; --i) {
          const std::string line = lines->Line(i);
          if (StartsWith(line, prefix_)) {
            lines->SetLine(i, TranslateText(std::string_view(line).substr(prefix_.size())));
          }
        }
      }
    }
  }
}

}  // namespace stavik
