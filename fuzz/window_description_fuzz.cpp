// The window-description loader on arbitrary text, with the standard and numeric controls
// registered; a description that loads is shown and painted headless. The seed corpus holds the
// repository's descriptions with their root class renamed to TFuzzForm, whose handlers carry
// every name those descriptions use.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/errors.h"
#include "platform/core/window_description.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace stavik {
namespace {

class TFuzzForm : public Form {
  STAVIK_CLASS_INFO()

 public:
  explicit TFuzzForm(Component* owner = nullptr) : Form(owner) {}

  double Ratio() const { return ratio_; }
  void SetRatio(double ratio) { ratio_ = ratio; }
  void Handle(Persistent*) {}

 private:
  double ratio_ = 0;
};

const ClassInfo& TFuzzForm::StaticClassInfo() {
  static const ClassInfo info = [] {
    ClassBuilder<TFuzzForm> builder("TFuzzForm", Form::StaticClassInfo());
    builder.Creatable().Float("Ratio", &TFuzzForm::Ratio, &TFuzzForm::SetRatio);
    for (const char* name :
         {"FormCreate", "FormShow", "PCDistriChange", "SButOKClick", "SButAboutClick", "RBClick",
          "BButOKClick", "FieldChange", "ValueChange", "niProbZCritChange", "niCritZProbChange",
          "niProbXdfChange", "niCritXDFChange", "niProbTDFChange", "niCritTDFChange",
          "niProbFdf1Change", "niCritFdf1Change"}) {
      builder.Handler(name, &TFuzzForm::Handle);
    }
    return builder.Build();
  }();
  return info;
}

// The standard and numeric controls register themselves with their libraries.
const ClassRegistration registration(TFuzzForm::StaticClassInfo());

}  // namespace
}  // namespace stavik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The application is made once; the window is new for every input, and what it left for
  // the loop to do is done before the next one.
  static Application& app = *new Application(BackendChoice::kHeadless);
  {
    const std::unique_ptr<TFuzzForm> form = std::make_unique<TFuzzForm>(&app);
    try {
      LoadComponent(*form, text, "fuzz.sdf");
      form->Show();
      form->PaintAll();
    } catch (const LoaderError&) {
    }
  }
  app.ProcessMessages();
  return 0;
}
