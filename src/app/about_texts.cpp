// The about box's contents: name, version, home-page address and the texts of the active
// language. The texts are the program's own in each language, not translation records, so
// that a translation file cannot leave the box without its description.

#include "app/frm_about.h"
#include "platform/stdctrls/label.h"
#include "translation/ansi_case.h"
#include "translation/babelfish.h"

namespace stavik {

namespace {

struct AboutTexts {
  const char* web_site;
  const char* description;
};

constexpr AboutTexts kEnglish = {
    "More information can be found at the following Web sites:",
    "This program calculates the most often needed distributions. It was developed by the "
    "Morvane courseware group. It is used in various electronic textbooks."};

// Windows-1252: \xFC is u-umlaut.
constexpr AboutTexts kGerman = {
    "Mehr Informationen finden Sie auf folgenden Webseiten:",
    "Das Programm Stavik berechnet die wichtigsten Verteilungen. Es wurde von der "
    "Arbeitsgruppe Morvane Lernsoftware entwickelt und wird in verschiedenen interaktiven "
    "elektronischen Lehrb\xFC"
    "chern eingesetzt."};

}  // namespace

void FillAboutBox(TFrmAbout& about, TBabelfish2000& translator) {
  about.RequireComponent<TLabel>("LblName").SetCaption("Stavik");
  about.RequireComponent<TLabel>("LblVersion").SetCaption("Version 1.3");
  about.SetHomePageURL(translator.TranslateText("HomePageURL"));
  about.SetNoBrowserText(translator.TranslateText("No web browser could be started to open"));
  const std::string language = AnsiLowerCase(translator.TranslateText("$dlglanguage$"));
  translator.TranslateComponent(about);
  const AboutTexts& texts = language == "lggerman" ? kGerman : kEnglish;
  about.RequireComponent<TLabel>("LblWebSite").SetCaption(texts.web_site);
  about.RequireComponent<TLabel>("LblDescription").SetCaption(texts.description);
}

}  // namespace stavik
