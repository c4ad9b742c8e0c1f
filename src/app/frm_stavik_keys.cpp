// The buttons of the window's top bar take no focus, so their actions have keys of their own:
// every action of the window is reachable without a mouse.

#include "app/frm_stavik.h"
#include "platform/ui/keys.h"

namespace stavik {

void TFrmStavik::AddKeyboardShortcuts() {
  SetKeyPreview(true);
  KeyEvent previous_key_down = OnKeyDown;
  OnKeyDown = [this, previous_key_down](Persistent* sender, int& key, ShiftState shift) {
    const ShiftState modifiers = shift & (ssCtrl | ssAlt | ssShift);
    if (key == VK_F1 && modifiers == 0) {
      key = 0;
      SButAboutClick(this);
      return;
    }
    if (key == 'Q' && modifiers == ssCtrl) {
      key = 0;
      SButOKClick(this);
      return;
    }
    previous_key_down(sender, key, shift);
  };
}

}  // namespace stavik
