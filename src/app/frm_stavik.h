#pragma once
// The calculator's main window: four tabs (normal, chi-square, Student's t, F), each answering
// the probability of exceeding a statistic on its left and the critical values for a level of
// significance on its right, recomputed as the user types.

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/chart_fit.h"
#include "platform/ui/form.h"
#include "translation/babelfish.h"

namespace stavik {

class TPageControl;
class TkdbDemonServer;
class TFrmAbout;
class TFrmStavik;
class Application;

// Creates the main window and then the about box, as the program starts them.
TFrmStavik& CreateStavikWindows(Application& app);

// The translation file of a program: its full path with the file name cut at the first point,
// then ".itl" ("/opt/my.calc.exe" gives "/opt/my.itl").
std::string TranslationFileName(const std::string& program_path);

// The message shown when the translation file cannot be loaded; it names "stavik.itl" whatever
// the program is called.
extern const char* const kMissingTranslationMessage;

// What the error box says when the window cannot start because of `error`: the message above
// when the translation file could not be read (missing, unreadable, or a read that failed
// half-way), "Out of memory." when memory ran out, otherwise the error's own text.
std::string StartupErrorText(const std::exception& error);

class TFrmStavik : public Form {
  STAVIK_CLASS_INFO()

 public:
  explicit TFrmStavik(Component* owner = nullptr);
  ~TFrmStavik() override;

  // Event handlers, wired by name from the window description.
  void FormCreate(Persistent* sender);
  void FormShow(Persistent* sender);
  void PCDistriChange(Persistent* sender);
  void SButOKClick(Persistent* sender);
  void SButAboutClick(Persistent* sender);
  void niProbZCritChange(Persistent* sender);
  void niCritZProbChange(Persistent* sender);
  void niProbXdfChange(Persistent* sender);
  void niCritXDFChange(Persistent* sender);
  void niProbTDFChange(Persistent* sender);
  void niCritTDFChange(Persistent* sender);
  void niProbFdf1Change(Persistent* sender);
  void niCritFdf1Change(Persistent* sender);
  // Double-click on a result label: its shown text goes to the clipboard.
  void ResultLabelDblClick(Persistent* sender);

  // The host-link component (cliDemon) owns the window's translator.
  TkdbDemonServer& Demon() const;
  TBabelfish2000& Translator() const;
  // The about box of this application, or nullptr before it is created.
  TFrmAbout* AboutBox() const;
  // Whether the first showing ends with the about box (true; a scripted run turns it off).
  bool AboutAtStart() const { return about_at_start_; }
  void SetAboutAtStart(bool show) { about_at_start_ = show; }
  // False once the translation file failed to load: the program is ending.
  bool Started() const { return started_; }
  // Why the start failed, for standard error (the box names only the missing file).
  const std::string& StartFailure() const { return start_failure_; }

  void Loaded() override;

 private:
  // Runs the side of the tabs whose change handler is `handler`.
  void Recompute(const char* handler);
  // F1 opens the about box and Ctrl+Q ends the program, as Info and Exit do with the mouse.
  void AddKeyboardShortcuts();
  // Puts the text `label` shows on the clipboard and says so in a hint; false when it shows
  // nothing (empty, hidden or not on a visible page).
  bool CopyResult(Control* label);

  // The charts' ranges on the current tab (probability side, critical side), which a side's
  // chart keeps whenever its answer fits them. Until every control exists, nothing runs.
  ChartRange fixed_ranges_[2];
  bool loaded_ = false;
  bool started_ = true;
  bool about_at_start_ = true;
  std::string start_failure_;
};

}  // namespace stavik
