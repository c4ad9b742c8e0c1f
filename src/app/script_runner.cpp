#include "app/script_runner.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/frm_stavik.h"
#include "app/number_output.h"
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

// A command that cannot be carried out; the runner adds the line number.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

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
};

class ScriptSession {
 public:
  static constexpr Milliseconds kPause = 1000;

  ScriptSession(Application& app, TFrmStavik& form, std::ostream& out)
      : app_(app), form_(form), driver_(app), out_(out) {}

  // Returns false when the script asked to quit.
  bool Execute(const std::string& line) {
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
    if (command == "quit") return false;
    throw ScriptError("unknown command \"" + command + "\"");
  }

  void Quit() {
    if (form_.Visible()) form_.SButOKClick(&form_);
    app_.ProcessMessages();
  }

 private:
  // The rest of the line after the words read so far, without the one blank that separates.
  static std::string Rest(std::istringstream& words, const std::string& line) {
    const auto at = words.tellg();
    std::size_t pos = at < 0 ? line.size() : static_cast<std::size_t>(at);
    if (pos < line.size() && line[pos] == ' ') ++pos;
    return line.substr(pos);
  }

  template <class T = Control>
  T& Find(const std::string& name) {
    Component* found = name == form_.Name() ? &form_ : form_.FindComponent(name);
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
    field.SetText(Utf8ToCp1252(Rest(words, line)));
    field.OnChange(&field);
    app_.ProcessMessages();
  }

  void Type(std::istringstream& words, const std::string& line) {
    std::string name;
    words >> name;
    auto& control = Find<WinControl>(name);
    form_.SetActiveControl(&control);
    const std::string keys = Utf8ToCp1252(Rest(words, line));
    std::size_t i = 0;
    while (i < keys.size()) {
      if (keys[i] != '{') {
        const std::size_t next = keys.find('{', i);
        driver_.Type(form_, keys.substr(i, next - i));
        i = next == std::string::npos ? keys.size() : next;
        continue;
      }
      const std::size_t close = keys.find('}', i);
      const std::string name_of_key =
          close == std::string::npos ? keys.substr(i) : keys.substr(i + 1, close - i - 1);
      PressNamedKey(name_of_key);
      i = close == std::string::npos ? keys.size() : close + 1;
    }
  }

  void PressNamedKey(const std::string& name) {
    for (const NamedKey& k : kNamedKeys) {
      if (name != k.name) continue;
      if (k.shift & ssCtrl) driver_.KeyDown(form_, VK_CONTROL, ssCtrl);
      driver_.PressKey(form_, k.key, k.shift);
      if (k.shift & ssCtrl) driver_.KeyUp(form_, VK_CONTROL, 0);
      return;
    }
    throw ScriptError("unknown key {" + name + "}");
  }

  void Click(std::istringstream& words) {
    std::string name, part, extra;
    words >> name >> part >> extra;
    if (!extra.empty()) throw ScriptError("click takes a control and at most up or down");
    if (part.empty()) return driver_.Click(form_, CentreOf(Find(name)));
    if (part != "up" && part != "down") {
      throw ScriptError("click " + name + ": \"" + part + "\" is not up or down");
    }
    auto& field = Find<TNumIO2>(name);
    if (!field.ButVisible()) throw ScriptError("\"" + name + "\" has no spin buttons");
    const int x =
        field.LeftSpace() + field.TextBoxWidth() + field.ButSpace() + field.ButWidth() / 2;
    const int y = part == "up" ? field.Height() / 4 : field.Height() * 3 / 4;
    driver_.Click(form_, field.ClientToForm({x, y}));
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

  void Screenshot(const std::string& file) {
    if (file.empty()) throw ScriptError("screenshot needs a file name");
    if (!driver_.SaveFormPng(form_, file)) throw ScriptError("cannot write \"" + file + "\"");
  }

  Application& app_;
  TFrmStavik& form_;
  HeadlessDriver driver_;
  std::ostream& out_;
};

}  // namespace

int RunScript(std::istream& commands, std::ostream& out, std::ostream& err) {
  Application app(BackendChoice::kHeadless);
  TFrmStavik* created = nullptr;
  try {
    created = &app.CreateForm<TFrmStavik>("frm_stavik.sdf");
  } catch (const std::exception& e) {
    err << "stavik: " << Cp1252ToUtf8(StartupErrorText(e)) << "\n";
    return 1;
  }
  TFrmStavik& form = *created;
  if (!form.Started()) {
    for (const auto& box : static_cast<HeadlessBackend&>(app.GetBackend()).Messages()) {
      err << "stavik: " << Cp1252ToUtf8(box.text) << "\n";
    }
    return 1;
  }
  form.Show();
  app.ProcessMessages();

  ScriptSession session(app, form, out);
  std::string line;
  int number = 0;
  while (std::getline(commands, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      if (!session.Execute(line.substr(first))) break;
    } catch (const std::exception& e) {
      err << "stavik script: line " << number << ": " << e.what() << "\n";
      return 2;
    }
  }
  session.Quit();
  return 0;
}

}  // namespace stavik
