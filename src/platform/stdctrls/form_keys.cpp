/*
 * Lets a form take Enter, Escape and the Ctrl page-switching keys before the focused control does.
 * InstallFormKeys chains handlers in front of the form's OnKeyDown and OnKeyPress. The key-down
 * handler asks HandleFormKey, which clicks the matching Default or Cancel button or steps the page
 * control around the focus. A FormKeyRouter owned by the form marks it as installed. It also
 * carries a flag from that key-down to the following key-press, so the typed Enter or Escape
 * character is dropped.
 */
#include "platform/stdctrls/form_keys.h"

#include "platform/stdctrls/button.h"
#include "platform/stdctrls/page_control.h"
#include "platform/ui/form.h"

namespace stavik {
namespace {

// Owned by the form: its presence marks the form as set up, and it remembers to swallow the
// character of a key it took (Enter and Escape type one).
class FormKeyRouter : public Component {
 public:
  // Passing the form as owner puts the router among the form's components, which is where RouterOf
  // looks for it.
  explicit FormKeyRouter(Form& form) : Component(&form) {}
  bool swallow_character = false;
};

FormKeyRouter* RouterOf(Form& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* router = dynamic_cast<FormKeyRouter*>(form.GetComponent(i))) return router;
  }
  return nullptr;
}

bool ClickDialogButton(Form& form, int key) {
  // A focused button keeps Enter for itself; Escape still goes to the Cancel button.
  if (key == VK_RETURN && dynamic_cast<TButton*>(form.ActiveControl())) return false;
  TButton* target = nullptr;
  // The first showing, enabled match in depth-first child order is clicked, and the walk stops
  // there.
  VisitControls(form, [&](Control& control) {
    auto* button = dynamic_cast<TButton*>(&control);
    if (!button || !button->IsShowingInForm() || !button->IsEnabledInTree()) return false;
    if ((key == VK_RETURN && button->Default()) || (key == VK_ESCAPE && button->Cancel())) {
      target = button;
      return true;
    }
    return false;
  });
  if (!target) return false;
  target->Click();
  return true;
}

TPageControl* PageControlAroundFocus(Form& form) {
  for (Control* c = form.ActiveControl(); c; c = c->Parent()) {
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
  }
  return nullptr;
}

}  // namespace

bool HandleFormKey(Form& form, int key, ShiftState shift) {
  // Only Shift, Ctrl and Alt count; any other bits in shift do not affect the match.
  const ShiftState modifiers = shift & (ssShift | ssCtrl | ssAlt);
  if (modifiers == 0 && (key == VK_RETURN || key == VK_ESCAPE)) {
    return ClickDialogButton(form, key);
  }
  if ((modifiers & ssCtrl) && !(modifiers & ssAlt) &&
      (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR)) {
    TPageControl* pages = PageControlAroundFocus(form);
    if (!pages || pages->Focused()) return false;  // a focused page control does it itself
    // Tab goes forward unless Shift is held; PageDown goes forward and PageUp back, with or
    // without Shift.
    const bool forward = key == VK_TAB ? !(modifiers & ssShift) : key == VK_NEXT;
    pages->SelectNextPage(forward);
    return true;
  }
  return false;
}

void InstallFormKeys(Form& form) {
  if (RouterOf(form)) return;
  // The router is owned by the form through its Component owner and is not freed here.
  auto* router = new FormKeyRouter(form);
  form.SetKeyPreview(true);
  KeyEvent previous_key_down = form.OnKeyDown;
  form.OnKeyDown = [&form, router, previous_key_down](Persistent* sender, int& key,
                                                      ShiftState shift) {
    // The flag is reset on each key-down, so a stale flag never eats a character typed later.
    router->swallow_character = false;
    if (HandleFormKey(form, key, shift)) {
      router->swallow_character = key == VK_RETURN || key == VK_ESCAPE;
      // Clearing the key keeps the focused control and the previous handler from acting on it too.
      key = 0;
      return;
    }
    previous_key_down(sender, key, shift);
  };
  KeyPressEvent previous_key_press = form.OnKeyPress;
  form.OnKeyPress = [router, previous_key_press](Persistent* sender, char& key) {
    // Only the carriage return or escape character that follows a handled key-down is dropped, and
    // only once.
    if (router->swallow_character && (key == '\r' || key == '\x1b')) {
      router->swallow_character = false;
      key = 0;
      return;
    }
    previous_key_press(sender, key);
  };
}

}  // namespace stavik
