// The translation file reader and the translator on arbitrary file contents: the records are
// read, every key is looked up with placeholders to fill, and a small window whose texts carry
// the keys is translated.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "platform/stdctrls/label.h"
#include "platform/stdctrls/panel.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "translation/babelfish.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  TBabelfish2000 translator("Stavik");
  translator.LoadTranslations(file);
  if (translator.Keys().size() != translator.Translations().size()) std::abort();

  const std::vector<std::string> params = {"<%2%>", "x", "<%1%>"};
  for (const std::string& key : translator.Keys()) translator.TranslateText(key, params);
  translator.TranslateText("no such key <%1%>", params);

  // Up to a few keys become the texts of a window, marked as translatable texts are. The
  // application is made once (it holds no texts); the window is new for every input.
  static Application& app = *new Application(BackendChoice::kHeadless);
  const std::unique_ptr<Form> form = std::make_unique<Form>(&app);
  form->SetCaption("BF_Stavik");
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  std::size_t shown = 0;
  for (const std::string& key : translator.Keys()) {
    if (++shown > 8) break;
    auto* label = new TLabel(form.get());
    label->SetParent(panel);
    label->SetCaption("BF_" + key);
    label->SetHint("BF_" + key);
  }
  translator.TranslateComponent(*form);
  return 0;
}
