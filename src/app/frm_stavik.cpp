#include "app/frm_stavik.h"

#include <exception>
#include <ios>
#include <new>

#include "numctrl/numio2.h"
#include "numctrl/numlab.h"
#include "platform/base/program_path.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/errors.h"
#include "platform/stdctrls/page_control.h"
#include "platform/stdctrls/radio_button.h"
#include "platform/stdctrls/standard_controls.h"
#include "platform/ui/application.h"
#include "translation/translation_lookup.h"

namespace stavik {

const char* const kMissingTranslationMessage =
    "Cannot start Stavik because the file \"stavik.itl\" is missing. Please copy this file to "
    "the Stavik home directory, or re-install Stavik.";

// The charts come with their own control; until then the plot requests have nowhere to go.
class TFrmStavik::NoCharts : public PlotSink {
 public:
  void PlotNormalProb(bool, double) override {}
  void PlotNormalCrit(bool, double) override {}
  void PlotChiSqProb(int, double) override {}
  void PlotChiSqCrit(int, bool, double, double) override {}
  void PlotTProb(int, double) override {}
  void PlotTCrit(int, bool, double) override {}
  void PlotFProb(int, int, double) override {}
  void PlotFCrit(int, int, bool, double, double) override {}
  void SetProbChartInvalid(bool) override {}
  void SetCritChartInvalid(bool) override {}
  void ClearGraph(CalcChart) override {}
  void ShowGraph(CalcChart) override {}
};

std::string TranslationFileName(const std::string& program_path) {
  const std::size_t name_start = program_path.find_last_of('/') + 1;  // npos + 1 is 0
  const std::size_t point = program_path.find('.', name_start);
  return program_path.substr(0, point) + ".itl";
}

const ClassInfo& TFrmStavik::StaticClassInfo() {
  using T = TFrmStavik;
  static const ClassInfo info = ClassBuilder<T>("TFrmStavik", Form::StaticClassInfo())
                                    .Creatable()
                                    .Handler("FormCreate", &T::FormCreate)
                                    .Handler("FormShow", &T::FormShow)
                                    .Handler("PCDistriChange", &T::PCDistriChange)
                                    .Handler("SButOKClick", &T::SButOKClick)
                                    .Handler("SButAboutClick", &T::SButAboutClick)
                                    .Handler("niProbZCritChange", &T::niProbZCritChange)
                                    .Handler("niCritZProbChange", &T::niCritZProbChange)
                                    .Handler("niProbXdfChange", &T::niProbXdfChange)
                                    .Handler("niCritXDFChange", &T::niCritXDFChange)
                                    .Handler("niProbTDFChange", &T::niProbTDFChange)
                                    .Handler("niCritTDFChange", &T::niCritTDFChange)
                                    .Handler("niProbFdf1Change", &T::niProbFdf1Change)
                                    .Handler("niCritFdf1Change", &T::niCritFdf1Change)
                                    .Build();
  return info;
}

namespace {
const ClassRegistration registration(TFrmStavik::StaticClassInfo());
}  // namespace

TFrmStavik::TFrmStavik(Component* owner)
    : Form(owner),
      translator_(std::make_unique<TBabelfish2000>("Stavik")),
      charts_(std::make_unique<NoCharts>()) {}

TFrmStavik::~TFrmStavik() {
  // The controls go first: the adapters and handlers refer to them only while we live.
  DestroyComponents();
}

// Every control exists once the description is read: connect the handlers to them.
void TFrmStavik::Loaded() {
  Form::Loaded();
  auto field = [this](const char* name) { return bindings_.Bind(RequireComponent<TNumIO2>(name)); };
  auto label = [this](const char* name) { return bindings_.Bind(RequireComponent<TNumLab>(name)); };
  auto radio = [this](const char* name) {
    return bindings_.Bind(RequireComponent<TRadioButton>(name));
  };
  auto enabled = [this](const char* name) {
    return bindings_.BindEnabled(RequireComponent<Control>(name));
  };
  CalcFields f;
  f.niProbZCrit = field("niProbZCrit");
  f.niCritZProb = field("niCritZProb");
  f.RBCritOnes = radio("RBCritOnes");
  f.RBCritOnesEnabled = enabled("RBCritOnes");
  f.RBCritTwoSEnabled = enabled("RBCritTwoS");
  f.LblCritZEnabled = enabled("LblCritZ");
  f.NLProbZ = label("NLProbZ");
  f.NLCritZ = label("NLCritZ");
  f.NLCritZLow = label("NLCritZLow");
  f.niProbXdf = field("niProbXdf");
  f.niProbXcrit = field("niProbXcrit");
  f.niCritXDF = field("niCritXDF");
  f.niCritXAlpha = field("niCritXAlpha");
  f.RBCritXOnes = radio("RBCritXOnes");
  f.NLProbX = label("NLProbX");
  f.NLCritX = label("NLCritX");
  f.NLCritXLow = label("NLCritXLow");
  f.niProbTDF = field("niProbTDF");
  f.niProbTCrit = field("niProbTCrit");
  f.niCritTDF = field("niCritTDF");
  f.niCritTAlpha = field("niCritTAlpha");
  f.RBCritTOnes = radio("RBCritTOnes");
  f.NLProbT = label("NLProbT");
  f.NLCritT = label("NLCritT");
  f.NLCritTLow = label("NLCritTLow");
  f.niProbFdf1 = field("niProbFdf1");
  f.niProbFdf2 = field("niProbFdf2");
  f.niProbFCrit = field("niProbFCrit");
  f.niCritFdf1 = field("niCritFdf1");
  f.niCritFdf2 = field("niCritFdf2");
  f.niCritFAlpha = field("niCritFAlpha");
  f.RBCritFOnes = radio("RBCritFOnes");
  f.NLProbF = label("NLProbF");
  f.NLCritF = label("NLCritF");
  f.NLCritFLow = label("NLCritFLow");
  f.plots = charts_.get();
  handlers_.emplace(f);
}

std::string StartupErrorText(const std::exception& error) {
  if (dynamic_cast<const FileError*>(&error) ||
      dynamic_cast<const std::ios_base::failure*>(&error)) {
    return kMissingTranslationMessage;
  }
  if (dynamic_cast<const std::bad_alloc*>(&error)) return "Out of memory.";
  return error.what();
}

// Any failure ends the program, with a message that says what went wrong.
void TFrmStavik::FormCreate(Persistent*) {
  try {
    translator_->LoadTranslationFile(FindTranslationFile(TranslationFileName(ProgramPath())));
    translator_->TranslateComponent(*this);
  } catch (const std::exception& error) {
    started_ = false;
    Application* app = Application::Current();
    if (app) {
      app->MessageBox(StartupErrorText(error), "Stavik", MessageKind::kError);
      app->Terminate();
    }
  }
}

void TFrmStavik::FormShow(Persistent*) {
  Run(&CalcHandlers::niProbZCritChange);
  Run(&CalcHandlers::niCritZProbChange);
}

// Controls may fire while the description is still being read (a radio button checked by
// it); the handlers start once every control exists.
void TFrmStavik::Run(void (CalcHandlers::*handler)()) {
  if (handlers_) ((*handlers_).*handler)();
}

void TFrmStavik::PCDistriChange(Persistent*) {
  if (handlers_) {
    handlers_->RecomputeTab(RequireComponent<TPageControl>("PCDistri").ActivePageIndex());
  }
}

void TFrmStavik::SButOKClick(Persistent*) {
  Close();
}

// The about box arrives later; the button is there already.
void TFrmStavik::SButAboutClick(Persistent*) {}

void TFrmStavik::niProbZCritChange(Persistent*) {
  Run(&CalcHandlers::niProbZCritChange);
}
void TFrmStavik::niCritZProbChange(Persistent*) {
  Run(&CalcHandlers::niCritZProbChange);
}
void TFrmStavik::niProbXdfChange(Persistent*) {
  Run(&CalcHandlers::niProbXdfChange);
}
void TFrmStavik::niCritXDFChange(Persistent*) {
  Run(&CalcHandlers::niCritXDFChange);
}
void TFrmStavik::niProbTDFChange(Persistent*) {
  Run(&CalcHandlers::niProbTDFChange);
}
void TFrmStavik::niCritTDFChange(Persistent*) {
  Run(&CalcHandlers::niCritTDFChange);
}
void TFrmStavik::niProbFdf1Change(Persistent*) {
  Run(&CalcHandlers::niProbFdf1Change);
}
void TFrmStavik::niCritFdf1Change(Persistent*) {
  Run(&CalcHandlers::niCritFdf1Change);
}

}  // namespace stavik
