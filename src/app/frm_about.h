#pragma once
// The about box: the program's name, version and description and two links to web pages. The
// main window fills it (FillAboutBox) and shows it modally at start and from its info button.

#include <string>

#include "platform/ui/form.h"

namespace stavik {

class TBabelfish2000;
class TLabel;

class TFrmAbout : public Form {
  STAVIK_CLASS_INFO()

 public:
  explicit TFrmAbout(Component* owner = nullptr);

  // The address the home-page link opens.
  const std::string& HomePageURL() const { return home_page_url_; }
  void SetHomePageURL(std::string url) { home_page_url_ = std::move(url); }
  // What a message box says, followed by the address, when a link finds no browser to open it.
  const std::string& NoBrowserText() const { return no_browser_text_; }
  void SetNoBrowserText(std::string text) { no_browser_text_ = std::move(text); }

  // Event handlers, wired by name from the window description.
  void FormShow(Persistent* sender);
  void LblHomePageClick(Persistent* sender);
  void LblSimusClick(Persistent* sender);
  void LblHomePageMouseMove(Persistent* sender, ShiftState shift, int x, int y);
  void LblSimusMouseMove(Persistent* sender, ShiftState shift, int x, int y);
  void Panel2MouseMove(Persistent* sender, ShiftState shift, int x, int y);
  void BButOKClick(Persistent* sender);

 private:
  // Opens `address` with the desktop's default handler, showing the application-starting
  // cursor meanwhile. An address the desktop rejects (an empty one) is passed on all the same
  // and fails without a word from us, as a link that leads nowhere would; when no browser can
  // be started for a real address, a message box says so.
  void OpenLink(const std::string& address);

  std::string home_page_url_;
  std::string no_browser_text_ = "No web browser could be started to open";
};

// Puts the name, version, home-page address and the texts of the active language into the
// about box and translates it. The language is the translation of "$dlglanguage$"; "lggerman",
// in any letter case, chooses the German texts, anything else the English ones.
void FillAboutBox(TFrmAbout& about, TBabelfish2000& translator);

}  // namespace stavik
