#include "app/script_runner.h"

#include <cstdio>
#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/frm_stavik.h"
#include "app/number_output.h"
#include "app/script_serve.h"
#include "hostlink/demon_server.h"
#include "numctrl/numio2.h"
#include "numctrl/numlab.h"
#include "platform/base/cp1252.h"
#include "platform/core/property_access.h"
#include "platform/stdctrls/page_control.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_backend.h"
#include "platform/ui/headless_driver.h"

namespace stavik {
namespace {

// A command that cannot be carried out; the runner adds the line number. The message is kept
// whole, so that a NUL byte quoted from the line does not cut it short.
struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& text) : std::runtime_error(text), message(text) {}
  std::string message;
};

// The message with control bytes written as \xNN, so that every byte of a quoted line shows.
std::string Printable(std::string_view message) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      result += "\\x";
      result += kHex[byte >> 4];
      result += kHex[byte & 15];
    } else {
      result += c;
    }
  }
  return result;
}

struct NamedKey {
  const char* name;
  int key;
  ShiftState shift;
};

constexpr NamedKey kNamedKeys[] = {
    {"Backspace", VK_BACK, 0}, {"Delete", VK_DELETE, 0}, {"Home", VK_HOME, 0},
    {"End", VK_END, 0},        {"Left", VK_LEFT, 0},     {"Right", VK_RIGHT, 0},
    {"Up", VK_UP, 0},          {"Down", VK_DOWN, 0},     {"Tab", VK_TAB, 0},
    {"Ctrl+C", 'C', ssCtrl},   {"Ctrl+V", 'V', ssCtrl},  {"Ctrl+X", 'X', ssCtrl},
    {"Ctrl+A", 'A', ssCtrl},   {"Ctrl+Q", 'Q', ssCtrl},  {"Ctrl+Tab", VK_TAB, ssCtrl},
    {"Enter", VK_RETURN, 0},   {"Escape", VK_ESCAPE, 0}, {"Space", VK_SPACE, 0},
    {"F1", VK_F1, 0},
};

// The longest line a script may have: far beyond any command, and small enough that a runaway
// input is refused before it takes much memory.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// One line without its line feed; false at the end of the input. A line longer than
// kMaxLineLength is an error, named without its text.
bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& buffer = *in.rdbuf();
  bool any = false;
  while (true) {
    const int c = buffer.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      if (!any) in.setstate(std::ios::failbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line.size() == kMaxLineLength) {
      throw ScriptError("the line is longer than " + std::to_string(kMaxLineLength) + " bytes");
    }
    line += static_cast<char>(c);
  }
}

// The next command of the script: blank lines and lines starting with "#" are skipped, a
// trailing CR and leading blanks dropped. `number` counts every line read.
bool NextCommand(std::istream& commands, int& number, std::string& command) {
  std::string line;
  while (true) {
    ++number;
    if (!ReadLine(commands, line)) {
      --number;
      return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    command = line.substr(first);
    return true;
  }
  return false;
}

class ScriptSession {
 public:
  static constexpr Milliseconds kPause = 1000;

  ScriptSession(Application& app, TFrmStavik& form, std::istream& commands, std::ostream& out,
                const ScriptOptions& options)
      : app_(app), form_(form), driver_(app), commands_(commands), out_(out), options_(options) {
    driver_.SetPictureWriter(options.write_picture);
  }

  // While a modal window is open its loop has nothing to wait for: it asks for the script's
  // next command, which then speaks to the modal window. The end of the script, `quit` or a
  // bad command there closes the window and ends the run; the error surfaces from the command
  // that opened the window, with the line number of the command that failed.
  void ReadCommandsInModalWindows(std::istream& commands, int& number) {
    app_.SetIdleHandler([this, &commands, &number] {
      Form* modal = app_.ActiveForm();
      if (!modal || !modal->IsModal()) return;
      std::string command;
      try {
        if (!ended_ && NextCommand(commands, number, command) && ExecuteCommand(command)) return;
      } catch (const std::exception&) {
        modal_error_ = std::current_exception();
      }
      ended_ = true;
      if (modal->Visible()) modal->Close();
    });
  }

  // Returns false when the script asked to quit or the window was closed.
  bool Execute(const std::string& line) {
    const bool go_on = ExecuteCommand(line);
    if (modal_error_) std::rethrow_exception(std::exchange(modal_error_, nullptr));
    return go_on && !ended_ && !app_.Terminated();
  }

  void Quit() {
    if (app_.Terminated()) return;  // a quit message ended the window already
    if (form_.Visible()) form_.SButOKClick(&form_);
    app_.ProcessMessages();
  }

 private:
  // Returns false when the script asked to quit.
  bool ExecuteCommand(const std::string& line) {
    driver_.AdvanceTime(kPause);
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "tab") return Tab(Rest(words, line)), true;
    if (command == "set") return Set(words, line), true;
    if (command == "type") return Type(words, line), true;
    if (command == "click") return Click(words), true;
    if (command == "print") return Print(words), true;
    if (command == "screenshot") return Screenshot(Rest(words, line)), true;
    if (command == "serve") return Serve(words);
    if (command == "quit") return false;
    throw ScriptError("unknown command \"" + command + "\"");
  }

  // The window commands speak to: the innermost modal window while one is open, else the
  // main window.
  Form& Top() {
    Form* active = app_.ActiveForm();
    return active && active->IsModal() ? *active : form_;
  }

  // The rest of the line after the words read so far, without the one blank that separates.
  static std::string Rest(std::istringstream& words, const std::string& line) {
    const auto at = words.tellg();
    std::size_t pos = at < 0 ? line.size() : static_cast<std::size_t>(at);
    if (pos < line.size() && line[pos] == ' ') ++pos;
    return line.substr(pos);
  }

  template <class T = Control>
  T& Find(const std::string& name) {
    Form& top = Top();
    Component* found = name == top.Name() ? &top : top.FindComponent(name);
    if (!found) throw ScriptError("unknown control \"" + name + "\"");
    T* typed = dynamic_cast<T*>(found);
    if (!typed)
      throw ScriptError("\"" + name + "\" is a " + found->ClassName() + ", not a " +
                        T::StaticClassInfo().Name());
    return *typed;
  }

  Point CentreOf(const Control& control) {
    return control.ClientToForm({control.Width() / 2, control.Height() / 2});
  }

  void Tab(const std::string& arg) {
    auto& pages = Find<TPageControl>("PCDistri");
    int index = -1;
    if (arg.size() == 1 && arg[0] >= '0' && arg[0] <= '9') index = arg[0] - '0';
    if (index < 0 || index >= pages.PageCount()) {
      throw ScriptError("tab index \"" + arg + "\" is not one of 0 to " +
                        std::to_string(pages.PageCount() - 1));
    }
    const Rect tab = pages.TabRect(index);
    driver_.Click(form_,
                  pages.ClientToForm({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2}));
  }

  void Set(std::istringstream& words, const std::string& line) {
    std::string name;
    words >> name;
    auto& field = Find<TNumIO2>(name);
    const std::string text = Rest(words, line);
    field.SetText(Utf8ToCp1252(text));
    // The field keeps its old text when it refuses a new one; going on would answer for an
    // input the script never gave.
    if (field.Text() != Utf8ToCp1252(text)) {
      throw ScriptError(name + " refuses the text \"" + text + "\"");
    }
    field.OnChange(&field);
    app_.ProcessMessages();
  }

  void Type(std::istringstream& words, const std::string& line) {
    std::string name;
    words >> name;
    auto& control = Find<WinControl>(name);
    Top().SetActiveControl(&control);
    const std::string keys = Utf8ToCp1252(Rest(words, line));
    std::size_t i = 0;
    while (i < keys.size()) {
      if (keys[i] != '{') {
        const std::size_t next = keys.find('{', i);
        driver_.Type(Top(), keys.substr(i, next - i));
        i = next == std::string::npos ? keys.size() : next;
        continue;
      }
      const std::size_t close = keys.find('}', i);
      if (close == std::string::npos) {
        throw ScriptError("\"{\" without \"}\" in \"" + Cp1252ToUtf8(keys.substr(i)) + "\"");
      }
      PressNamedKey(keys.substr(i + 1, close - i - 1));
      i = close + 1;
    }
  }

  void PressNamedKey(const std::string& name) {
    for (const NamedKey& k : kNamedKeys) {
      if (name != k.name) continue;
      if (k.shift & ssCtrl) driver_.KeyDown(Top(), VK_CONTROL, ssCtrl);
      driver_.PressKey(Top(), k.key, k.shift);
      if (k.shift & ssCtrl) driver_.KeyUp(Top(), VK_CONTROL, 0);
      return;
    }
    throw ScriptError("unknown key {" + Cp1252ToUtf8(name) + "}");
  }

  void Click(std::istringstream& words) {
    std::string name, part, extra;
    words >> name >> part >> extra;
    if (!extra.empty()) throw ScriptError("click takes a control and at most up or down");
    if (part.empty()) return driver_.Click(Top(), CentreOf(Find(name)));
    if (part != "up" && part != "down") {
      throw ScriptError("click " + name + ": \"" + part + "\" is not up or down");
    }
    auto& field = Find<TNumIO2>(name);
    if (!field.ButVisible()) throw ScriptError("\"" + name + "\" has no spin buttons");
    const int x =
        field.LeftSpace() + field.TextBoxWidth() + field.ButSpace() + field.ButWidth() / 2;
    const int y = part == "up" ? field.Height() / 4 : field.Height() * 3 / 4;
    driver_.Click(Top(), field.ClientToForm({x, y}));
  }

  void Print(std::istringstream& words) {
    std::string item;
    std::vector<std::string> lines;
    while (words >> item) {
      const std::size_t dot = item.find('.');
      if (dot == std::string::npos) {
        throw ScriptError("\"" + item + "\" is not NAME.PROPERTY");
      }
      lines.push_back(item + "=" + Value(item.substr(0, dot), item.substr(dot + 1)));
    }
    if (lines.empty()) throw ScriptError("print needs NAME.PROPERTY");
    for (const std::string& l : lines) out_ << l << "\n";
    out_.flush();
  }

  std::string Value(const std::string& name, const std::string& path) {
    auto& component = Find<Component>(name);
    if (path == "DisplayText") {
      auto* label = dynamic_cast<TNumLab*>(&component);
      if (!label) throw ScriptError("\"" + name + "\" has no DisplayText");
      return Cp1252ToUtf8(label->DisplayText());
    }
    try {
      const PropertyTarget target = ResolvePropertyPath(component, path);
      const PropertyInfo& p = *target.property;
      switch (p.Kind()) {
        case PropertyKind::Float:
          return FormatDouble(p.GetFloat(*target.object));
        case PropertyKind::Boolean:
          return p.GetBoolean(*target.object) ? "true" : "false";
        case PropertyKind::String:
          return Cp1252ToUtf8(p.GetString(*target.object));
        default:
          return Cp1252ToUtf8(GetPropertyText(p, *target.object));
      }
    } catch (const PropertyError& e) {
      throw ScriptError(name + ": " + e.what());
    }
  }

  // `screenshot FILE` saves the topmost window; `screenshot FILE CONTROL` one control's
  // picture. A word after the file name must name a control of that window: a mistyped name
  // is an error, not part of the file name. A file name that holds blanks is written in double
  // quotes, which are taken away ("my charts/t.png"); inside them every byte counts as given.
  void Screenshot(const std::string& args) {
    if (args.empty()) throw ScriptError("screenshot needs a file name");
    std::string file, control;
    if (args[0] == '"') {
      const std::size_t close = args.find('"', 1);
      if (close == std::string::npos) throw ScriptError("the file name lacks its closing \"");
      file = args.substr(1, close - 1);
      std::string rest = args.substr(close + 1);
      if (!rest.empty() && rest[0] != ' ') {
        throw ScriptError("a blank must follow the quoted file name");
      }
      control = rest.empty() ? rest : rest.substr(1);
    } else {
      const std::size_t blank = args.find(' ');
      file = args.substr(0, blank);
      if (blank != std::string::npos) control = args.substr(blank + 1);
    }
    if (file.empty()) throw ScriptError("screenshot needs a file name");
    if (control.find(' ') != std::string::npos) {
      throw ScriptError(
          "screenshot takes a file name and at most a control (a file name "
          "with blanks goes in double quotes)");
    }
    if (!control.empty()) return ScreenshotOf(file, Find(control));
    if (!driver_.SaveFormPng(Top(), file)) throw ScriptError("cannot write \"" + file + "\"");
  }

  void ScreenshotOf(const std::string& file, Control& control) {
    if (!control.IsShowingInForm() || control.Width() <= 0 || control.Height() <= 0) {
      throw ScriptError("\"" + control.Name() + "\" is not showing");
    }
    if (!driver_.SaveControlPng(control, file)) {
      throw ScriptError("cannot write \"" + file + "\"");
    }
  }

  // Returns false when a quit message ended the window.
  bool Serve(std::istringstream& words) {
    std::string seconds_text, extra;
    words >> seconds_text >> extra;
    std::optional<int> seconds;
    if (!seconds_text.empty()) {
      std::size_t used = 0;
      int value = -1;
      try {
        value = std::stoi(seconds_text, &used);
      } catch (const std::exception&) {
      }
      if (used != seconds_text.size() || value < 0 || !extra.empty()) {
        throw ScriptError("serve takes at most a number of seconds");
      }
      seconds = value;
    }
    form_.Demon().Listen();
    return ServeHostLink(app_, form_, commands_, options_.input_fd, seconds, out_);
  }

  Application& app_;
  TFrmStavik& form_;
  HeadlessDriver driver_;
  std::istream& commands_;
  std::ostream& out_;
  const ScriptOptions& options_;
  bool ended_ = false;              // the script ended while a modal window was open
  std::exception_ptr modal_error_;  // a bad command inside a modal window
};

}  // namespace

TFrmStavik* StartScriptWindow(Application& app, std::ostream& err, const ScriptOptions& options) {
  app.SetTitle("Stavik");
  app.SetPaintOnDemand(true);  // the script sees the forms only in its screenshots
  TkdbCustomDemon::SetInstanceCheckEnabled(options.single_instance);
  // Only `serve` needs the endpoint; a single-instance run must be found by the next one.
  TkdbDemonServer::SetListenAtCreation(options.single_instance);
  TFrmStavik* created = nullptr;
  try {
    created = &CreateStavikWindows(app);
  } catch (const std::exception& e) {
    err << "stavik: " << Cp1252ToUtf8(StartupErrorText(e)) << "\n";
    return nullptr;
  }
  TFrmStavik& form = *created;
  if (form.Demon().SecondInstance()) {
    err << "stavik script: another Stavik runs on this desktop; it was left alone\n";
    return nullptr;
  }
  if (!form.Started()) {
    for (const auto& box : static_cast<HeadlessBackend&>(app.GetBackend()).Messages()) {
      err << "stavik: " << Cp1252ToUtf8(box.text) << "\n";
    }
    if (!form.StartFailure().empty()) err << "stavik: " << form.StartFailure() << "\n";
    return nullptr;
  }
  // A script is not a person: the about box waits for `click SButAbout`.
  form.SetAboutAtStart(false);
  form.Show();
  app.ProcessMessages();
  return &form;
}

int RunScript(std::istream& commands, std::ostream& out, std::ostream& err,
              const ScriptOptions& options) {
  Application app(BackendChoice::kHeadless);
  TFrmStavik* form = StartScriptWindow(app, err, options);
  if (!form) return 1;
  return RunScriptOn(app, *form, commands, out, err, options);
}

int RunScriptOn(Application& app, TFrmStavik& form, std::istream& commands, std::ostream& out,
                std::ostream& err, const ScriptOptions& options) {
  ScriptSession session(app, form, commands, out, options);
  // The window may outlive the session: the session's idle handler goes with it.
  struct IdleHandlerReset {
    Application& app;
    ~IdleHandlerReset() { app.SetIdleHandler({}); }
  } idle_handler_reset{app};
  std::string line;
  int number = 0;
  session.ReadCommandsInModalWindows(commands, number);
  while (true) {
    try {
      if (!NextCommand(commands, number, line) || !session.Execute(line)) break;
    } catch (const ScriptError& e) {
      err << "stavik script: line " << number << ": " << Printable(e.message) << "\n";
      return 2;
    } catch (const std::exception& e) {
      err << "stavik script: line " << number << ": " << Printable(e.what()) << "\n";
      return 2;
    }
    if (!out) {
      err << "stavik script: line " << number << ": cannot write the output\n";
      return 1;
    }
  }
  if (commands.bad()) {
    err << "stavik script: cannot read the commands\n";
    return 2;
  }
  if (!options.leave_window_open) session.Quit();
  out.flush();
  if (!out) {
    err << "stavik script: cannot write the output\n";
    return 1;
  }
  return 0;
}

}  // namespace stavik
