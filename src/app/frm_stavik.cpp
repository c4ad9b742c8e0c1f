/*
 * Creates and runs the calculator's main window: the window itself and, for a first instance only,
 * the about box. On creation it loads the translation file, translates the controls and installs
 * the text lookup, and ends the program with a message if any step fails. Once the description is
 * read, Loaded records both charts' ranges and chains the Ctrl+C and shortcut key handlers. From
 * then on each field change and tab change goes through Recompute, which finds the tab side named
 * by the handler and recomputes it against that side's stored chart range. The about box is found
 * among the application's forms, not held in a field.
 */
#include "app/frm_stavik.h"

#include <exception>
#include <ios>
#include <iterator>
#include <new>
#include <string_view>

#include "app/frm_about.h"
#include "app/reader_names.h"
#include "app/side_recompute.h"
#include "app/tab_sides.h"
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

// The main window comes first because its host-link component decides whether this is a second
// instance; in that case AboutBox later finds no box and FormShow skips it.
TFrmStavik& CreateStavikWindows(Application& app) {
  auto& form = app.CreateForm<TFrmStavik>("frm_stavik.sdf");
  // A second instance ends unseen: it needs no about box.
  if (form.Demon().SecondInstance()) return form;
  app.CreateForm<TFrmAbout>("frm_about.sdf");
  return form;
}

std::string TranslationFileName(const std::string& program_path) {
  const std::size_t name_start = program_path.find_last_of('/') + 1;  // npos + 1 is 0
  // The point is searched only after the last slash, which keeps a point in a folder name out:
  // "/a.b/prog" gives name_start 5, no point after it, substr(0, npos) keeps the whole path, and
  // the result is "/a.b/prog.itl".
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
  // The lookup installed in FormCreate calls Translator(), which reaches the cliDemon component
  // that DestroyComponents removes; clearing the lookup first leaves the application none that
  // reaches a destroyed window.
  if (Application* app = Application::Current()) app->SetTextLookup(nullptr);
  DestroyComponents();
}

TkdbDemonServer& TFrmStavik::Demon() const {
  return RequireComponent<TkdbDemonServer>("cliDemon");
}

TBabelfish2000& TFrmStavik::Translator() const {
  return Demon().Translator();
}

// Every control exists once the description is read: the sides may run from now on, on the
// charts' initial ranges.
void TFrmStavik::Loaded() {
  Form::Loaded();
  for (int side = 0; side < 2; ++side) {
    // Index 0 is the probability chart and 1 the critical chart, matching the side->critical
    // choice in Recompute; each range is stored as x low, y low, x high, y high, the order in
    // which SetRange takes them.
    const TRChart& c = RequireComponent<TRChart>(side == 0 ? "RCProb" : "RCCRit");
    fixed_ranges_[side] = {c.ScaleX(1).RangeLow(), c.ScaleY(1).RangeLow(), c.ScaleX(1).RangeHigh(),
                           c.ScaleY(1).RangeHigh()};
  }
  // Set only after the ranges are filled, so a Recompute from a control that fires earlier does
  // nothing.
  loaded_ = true;

  // Ctrl+C copies the focused field's selection when it has one, as in any editor; otherwise,
  // while the mouse rests on a result label, the label.
  SetKeyPreview(true);
  // Chains to whatever key handler the description set. AddKeyboardShortcuts, called below, wraps
  // this handler again, so F1 and Ctrl+Q are tested first, then Ctrl+C, then the previous handler.
  KeyEvent previous_key_down = OnKeyDown;
  OnKeyDown = [this, previous_key_down](Persistent* sender, int& key, ShiftState shift) {
    // Only Ctrl alone counts; Ctrl+Shift+C or Ctrl+Alt+C goes on to the previous handler.
    const bool ctrl_c = key == 'C' && (shift & (ssCtrl | ssAlt | ssShift)) == ssCtrl;
    Application* app = Application::Current();
    auto* field = dynamic_cast<TNumIO2*>(ActiveControl());
    const bool field_selection = field && !field->SelectedText().empty();
    if (ctrl_c && app && !field_selection && CopyResult(app->ControlUnderMouse())) {
      // Zeroing the key consumes it, so the focused control does not also act on it.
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
  // A label of another form, or on a page not showing, is refused, so that Ctrl+C passes on to the
  // previous handler.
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
  // Either file-error kind means the translation file could not be read, so the box names that
  // file.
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
    // Loaded first, since the three steps after it translate through it.
    Translator().LoadTranslationFile(FindTranslationFile(TranslationFileName(ProgramPath())));
    Translator().TranslateComponent(*this);
    // The fields' notices (a refused key) speak the window's language too.
    if (Application* app = Application::Current())
      app->SetTextLookup(
          [this](std::string_view text) { return Translator().TranslateText(text); });
    NameControlsForReaders(
        *this, [this](std::string_view key) { return Translator().TranslateText(key); });
  } catch (const std::exception& error) {
    started_ = false;
    // Stored even when there is no application to show a box or terminate, so a caller can still
    // learn of the failure from Started and StartFailure.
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
  // The normal tab shows first; these are its two sides' handler names in the tab-side table.
  Recompute("niProbZCritChange");
  Recompute("niCritZProbChange");
  TFrmAbout* about = AboutBox();
  if (!about) return;
  FillAboutBox(*about, Translator());
  // The box is filled even when not shown now, so the Info button and F1 find it ready.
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
// it); the sides run once every control exists.
void TFrmStavik::Recompute(const char* handler) {
  // A name that matches no tab side is ignored.
  const TabSide* side = FindTabSide(handler);
  if (!loaded_ || !side) return;
  RecomputeSide(*this, *side, fixed_ranges_[side->critical ? 1 : 0],
                [this](std::string_view key) { return Translator().TranslateText(key); });
}

namespace {

// The x and y ranges of both charts on each tab. The first showing keeps the charts' initial
// -8 to 8 and 0 to 0.5.
constexpr ChartRange kTabRanges[] = {
    {-5, 0, 5, 0.5},  // normal
    {0, 0, 20, 0.4},  // chi-square
    {-8, 0, 8, 0.5},  // Student's t
    {0, 0, 8, 0.9},   // F
};

}  // namespace

void TFrmStavik::PCDistriChange(Persistent*) {
  if (!loaded_) return;
  const int tab = RequireComponent<TPageControl>("PCDistri").ActivePageIndex();
  // A page index outside the table keeps the current ranges, though the tab's sides are still
  // recomputed.
  if (tab >= 0 && tab < int(std::size(kTabRanges))) {
    const ChartRange& r = kTabRanges[tab];
    // Both sides take the tab's range, and the stored copy keeps Recompute in step with what the
    // charts now show.
    fixed_ranges_[0] = fixed_ranges_[1] = r;
    for (const char* name : {"RCProb", "RCCRit"}) {
      RequireComponent<TRChart>(name).SetRange(1, r.x_low, r.y_low, r.x_high, r.y_high);
    }
  }
  for (const TabSide& side : TabSides()) {
    if (side.tab == tab) Recompute(side.handler);
  }
}

void TFrmStavik::SButOKClick(Persistent*) {
  Close();
}

void TFrmStavik::SButAboutClick(Persistent*) {
  TFrmAbout* about = AboutBox();
  if (about && !about->Visible()) about->ShowModal();
}

// Each change handler passes its own registered name; it must match a tab side's handler for
// anything to be recomputed.
void TFrmStavik::niProbZCritChange(Persistent*) {
  Recompute("niProbZCritChange");
}
void TFrmStavik::niCritZProbChange(Persistent*) {
  Recompute("niCritZProbChange");
}
void TFrmStavik::niProbXdfChange(Persistent*) {
  Recompute("niProbXdfChange");
}
void TFrmStavik::niCritXDFChange(Persistent*) {
  Recompute("niCritXDFChange");
}
void TFrmStavik::niProbTDFChange(Persistent*) {
  Recompute("niProbTDFChange");
}
void TFrmStavik::niCritTDFChange(Persistent*) {
  Recompute("niCritTDFChange");
}
void TFrmStavik::niProbFdf1Change(Persistent*) {
  Recompute("niProbFdf1Change");
}
void TFrmStavik::niCritFdf1Change(Persistent*) {
  Recompute("niCritFdf1Change");
}

}  // namespace stavik
