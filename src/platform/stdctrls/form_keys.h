#pragma once
// Keys a form handles for its standard controls before the focused control sees them, as the
// classic desktop's dialogs do:
// - Enter clicks the form's Default button and Escape its Cancel button (enabled and showing),
//   except that a focused button takes Enter itself;
// - Ctrl+Tab / Ctrl+Shift+Tab and Ctrl+PageDown / Ctrl+PageUp switch the pages of the page
//   control that holds the focused control.
//
// The form's key preview carries them: InstallFormKeys turns KeyPreview on and puts itself in
// front of the form's OnKeyDown and OnKeyPress handlers, which still receive every key it does
// not take. Page controls and Default/Cancel buttons install it on their form once loaded;
// forms built in code call it once their controls are in place. Installing twice does nothing.

#include "platform/ui/keys.h"

namespace stavik {

class Control;
class Form;
class WinControl;

bool HandleFormKey(Form& form, int key, ShiftState shift);
void InstallFormKeys(Form& form);

// Visits `root`'s controls depth first, in child order; stops when `visit` returns true.
// Returns whether it was stopped.
template <class Visit>
bool VisitControls(WinControl& root, Visit&& visit);

}  // namespace stavik

#include "platform/ui/win_control.h"

namespace stavik {

template <class Visit>
bool VisitControls(WinControl& root, Visit&& visit) {
  for (int i = 0; i < root.ControlCount(); ++i) {
    Control* child = root.Controls(i);
    if (visit(*child)) return true;
    if (auto* win = dynamic_cast<WinControl*>(child)) {
      if (VisitControls(*win, visit)) return true;
    }
  }
  return false;
}

}  // namespace stavik
