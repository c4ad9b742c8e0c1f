/*
 * Wires the about box's handlers by name for the window description and makes its two labels act
 * as web links. Hovering over a link turns it red, and moving onto the surrounding panel turns
 * both blue. A click opens an address through OpenLink, which shows the busy cursor, asks the
 * application to open the address and then restores the cursor. The home-page link opens the
 * stored address, the other link whatever its caption reads, and OK closes the box.
 */
#include "app/frm_about.h"

#include <functional>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/stdctrls/label.h"
#include "platform/ui/application.h"

namespace stavik {

const ClassInfo& TFrmAbout::StaticClassInfo() {
  using T = TFrmAbout;
  // Built once, on the first call; the strings are the names by which the window description
  // refers to these handlers.
  static const ClassInfo info = ClassBuilder<T>("TFrmAbout", Form::StaticClassInfo())
                                    .Creatable()
                                    .Handler("FormShow", &T::FormShow)
                                    .Handler("LblHomePageClick", &T::LblHomePageClick)
                                    .Handler("LblSimusClick", &T::LblSimusClick)
                                    .Handler("LblHomePageMouseMove", &T::LblHomePageMouseMove)
                                    .Handler("LblSimusMouseMove", &T::LblSimusMouseMove)
                                    .Handler("Panel2MouseMove", &T::Panel2MouseMove)
                                    .Handler("BButOKClick", &T::BButOKClick)
                                    .Build();
  return info;
}

namespace {
// Registers the class during static initialisation, so a window description can create TFrmAbout
// by name.
const ClassRegistration registration(TFrmAbout::StaticClassInfo());
}  // namespace

TFrmAbout::TFrmAbout(Component* owner) : Form(owner) {}

void TFrmAbout::FormShow(Persistent*) {
  RequireComponent<TLabel>("LblHomePage").Show();
}

void TFrmAbout::OpenLink(const std::string& address) {
  Application* app = Application::Current();
  // With no application there is nothing to open with, and the cursor is left untouched.
  if (!app) return;
  // The application-wide cursor, so that it shows over the link's own hand as well.
  const Cursor previous = app->ScreenCursor();
  app->SetScreenCursor(crAppStart);
  // Lets pending messages run so the new cursor can appear before a possibly slow open starts.
  app->ProcessMessages();
  std::function<void()> on_failure;
  // Without a callback, an empty address fails with no message.
  if (!address.empty()) {
    // Captures the finished text and looks the application up again when called, so it holds no
    // pointer from this call.
    on_failure = [message = no_browser_text_ + "\n" + address] {
      if (Application* current = Application::Current())
        current->MessageBox(message, current->Title(), MessageKind::kError);
    };
  }
  app->OpenAddress(address, on_failure);
  app->SetScreenCursor(previous);
}

void TFrmAbout::LblHomePageClick(Persistent*) {
  OpenLink(home_page_url_);
}

// The simulations link shows its address.
void TFrmAbout::LblSimusClick(Persistent*) {
  OpenLink(RequireComponent<TLabel>("LblSimus").Caption());
}

void TFrmAbout::LblHomePageMouseMove(Persistent*, ShiftState, int, int) {
  // Red only while the pointer is over the link; Panel2MouseMove turns it back.
  RequireComponent<TLabel>("LblHomePage").GetFont().SetColor(kColorRed);
}

void TFrmAbout::LblSimusMouseMove(Persistent*, ShiftState, int, int) {
  RequireComponent<TLabel>("LblSimus").GetFont().SetColor(kColorRed);
}

// Leaving a link for the panel around it turns both links blue again.
void TFrmAbout::Panel2MouseMove(Persistent*, ShiftState, int, int) {
  RequireComponent<TLabel>("LblHomePage").GetFont().SetColor(kColorBlue);
  RequireComponent<TLabel>("LblSimus").GetFont().SetColor(kColorBlue);
}

void TFrmAbout::BButOKClick(Persistent*) {
  Close();
}

}  // namespace stavik
