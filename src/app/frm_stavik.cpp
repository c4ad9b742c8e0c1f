#include "app/frm_stavik.h"

#include <exception>
#include <ios>
#include <iterator>
#include <new>
#include <string_view>

#include "app/chart_plot_target.h"
#include "app/distribution_plots.h"
#include "app/frm_about.h"
#include "app/reader_names.h"
#include "chart/rchart.h"
#include "gradient/grad_fill.h"
#include "hostlink/demon_server.h"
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

TFrmStavik& CreateStavikWindows(Application& app) {
  auto& form = app.CreateForm<TFrmStavik>("frm_stavik.sdf");
  // A second instance ends unseen: it needs no about box.
  if (form.Demon().SecondInstance()) return form;
  app.CreateForm<TFrmAbout>("frm_about.sdf");
  return form;
}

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
                                    .Handler("ResultLabelDblClick", &T::ResultLabelDblClick)
                                    .Build();
  return info;
}

namespace {
const ClassRegistration registration(TFrmStavik::StaticClassInfo());
}  // namespace

TFrmStavik::TFrmStavik(Component* owner) : Form(owner) {}

TFrmStavik::~TFrmStavik() {
  // The controls go first: the adapters and handlers refer to them only while we live.
  DestroyComponents();
}

TkdbDemonServer& TFrmStavik::Demon() const {
  return RequireComponent<TkdbDemonServer>("cliDemon");
}

TBabelfish2000& TFrmStavik::Translator() const {
  return Demon().Translator();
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
  prob_chart_ = std::make_unique<ChartPlotTarget>(RequireComponent<TRChart>("RCProb"));
  crit_chart_ = std::make_unique<ChartPlotTarget>(RequireComponent<TRChart>("RCCRit"));
  plots_ = std::make_unique<DistributionPlots>(
      *prob_chart_, *crit_chart_,
      [this](std::string_view key) { return Translator().TranslateText(key); });
  f.plots = plots_.get();
  handlers_.emplace(f);

  // Ctrl+C while the mouse rests on a result label copies the label, whatever has the focus;
  // anywhere else the key goes on to the focused control.
  SetKeyPreview(true);
  KeyEvent previous_key_down = OnKeyDown;
  OnKeyDown = [this, previous_key_down](Persistent* sender, int& key, ShiftState shift) {
    const bool ctrl_c = key == 'C' && (shift & (ssCtrl | ssAlt | ssShift)) == ssCtrl;
    Application* app = Application::Current();
    if (ctrl_c && app && CopyResult(app->ControlUnderMouse())) {
      key = 0;
      return;
    }
    previous_key_down(sender, key, shift);
  };
  AddKeyboardShortcuts();
}

bool TFrmStavik::CopyResult(Control* control) {
  auto* label = dynamic_cast<TNumLab*>(control);
  Application* app = Application::Current();
  if (!label || !app || label->ParentForm() != this || !label->IsShowingInForm()) return false;
  const std::string text = label->DisplayText();
  if (text.empty()) return false;
  app->SetClipboardText(text);
  app->ActivateHint(Translator().TranslateText("Copied") + ": " + text);
  return true;
}

void TFrmStavik::ResultLabelDblClick(Persistent* sender) {
  CopyResult(dynamic_cast<Control*>(sender));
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
    Translator().LoadTranslationFile(FindTranslationFile(TranslationFileName(ProgramPath())));
    Translator().TranslateComponent(*this);
    NameControlsForReaders(
        *this, [this](std::string_view key) { return Translator().TranslateText(key); });
  } catch (const std::exception& error) {
    started_ = false;
    start_failure_ = error.what();
    Application* app = Application::Current();
    if (app) {
      app->MessageBox(StartupErrorText(error), "Stavik", MessageKind::kError);
      app->Terminate();
    }
  }
}

// The normal tab first, then the about box: filled, translated and shown once over the window.
void TFrmStavik::FormShow(Persistent*) {
  Run(&CalcHandlers::niProbZCritChange);
  Run(&CalcHandlers::niCritZProbChange);
  TFrmAbout* about = AboutBox();
  if (!about) return;
  FillAboutBox(*about, Translator());
  if (about_at_start_) about->ShowModal();
}

TFrmAbout* TFrmStavik::AboutBox() const {
  Application* app = Application::Current();
  if (!app) return nullptr;
  for (Form* f : app->Forms()) {
    if (auto* about = dynamic_cast<TFrmAbout*>(f)) return about;
  }
  return nullptr;
}

// Controls may fire while the description is still being read (a radio button checked by
// it); the handlers start once every control exists.
void TFrmStavik::Run(void (CalcHandlers::*handler)()) {
  if (handlers_) ((*handlers_).*handler)();
}

namespace {

// The x and y ranges of both charts on each tab. The first showing keeps the charts' initial
// -8 to 8 and 0 to 0.5.
struct ChartRange {
  double x_low, y_low, x_high, y_high;
};
constexpr ChartRange kTabRanges[] = {
    {-5, 0, 5, 0.5},  // normal
    {0, 0, 20, 0.4},  // chi-square
    {-8, 0, 8, 0.5},  // Student's t
    {0, 0, 8, 0.9},   // F
};

}  // namespace

void TFrmStavik::PCDistriChange(Persistent*) {
  if (!handlers_) return;
  const int tab = RequireComponent<TPageControl>("PCDistri").ActivePageIndex();
  if (tab >= 0 && tab < int(std::size(kTabRanges))) {
    const ChartRange& r = kTabRanges[tab];
    for (const char* name : {"RCProb", "RCCRit"}) {
      RequireComponent<TRChart>(name).SetRange(1, r.x_low, r.y_low, r.x_high, r.y_high);
    }
  }
  handlers_->RecomputeTab(tab);
}

void TFrmStavik::SButOKClick(Persistent*) {
  Close();
}

void TFrmStavik::SButAboutClick(Persistent*) {
  TFrmAbout* about = AboutBox();
  if (about && !about->Visible()) about->ShowModal();
}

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
