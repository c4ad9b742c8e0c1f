/*
 * Registers the class information of the nine standard controls in one call, so each can be looked
 * up by its class name.
 */
#include "platform/stdctrls/standard_controls.h"

#include "platform/core/class_registry.h"

namespace stavik {

void RegisterStandardControls() {
  RegisterComponentClasses({
      &TPanel::StaticClassInfo(),
      &TLabel::StaticClassInfo(),
      &TBevel::StaticClassInfo(),
      &TPageControl::StaticClassInfo(),
      &TTabSheet::StaticClassInfo(),
      &TRadioButton::StaticClassInfo(),
      &TSpeedButton::StaticClassInfo(),
      &TButton::StaticClassInfo(),
      &TBitBtn::StaticClassInfo(),
  });
}

}  // namespace stavik
