#pragma once
// The calculator's main window: four tabs (normal, chi-square, Student's t, F), each answering
// the probability of exceeding a statistic on its left and the critical values for a level of
// significance on its right, recomputed as the user types.

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/calc_handlers.h"
#include "app/control_bindings.h"
#include "platform/ui/form.h"
#include "translation/babelfish.h"

namespace stavik {

class TPageControl;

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

  TBabelfish2000& Translator() { return *translator_; }
  // False once the translation file failed to load: the program is ending.
  bool Started() const { return started_; }

  void Loaded() override;

 private:
  class NoCharts;

  void Run(void (CalcHandlers::*handler)());

  std::unique_ptr<TBabelfish2000> translator_;
  std::unique_ptr<NoCharts> charts_;
  ControlBindings bindings_;
  std::optional<CalcHandlers> handlers_;
  bool started_ = true;
};

}  // namespace stavik
