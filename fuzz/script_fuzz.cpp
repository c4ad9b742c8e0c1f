// The `stavik script` command reader on arbitrary command text: the calculator's window runs
// headless with the English translation file from the source tree.
//
// Making the window costs far more than most scripts, so one window serves input after input
// and is brought back to its start in between: the fields get their start texts (as `set`
// gives them), the radio buttons, the page and the focus their start state (an input that only
// reads the window needs none of that). Each input must still see exactly what a fresh run
// sees, so the whole window is then compared with its start (every published property of every
// component, every label's text, the open windows); when anything differs, or the window ended,
// the window is made anew.
//
// Screenshots are painted but kept, so that the fuzzer never writes files of its own choosing
// (nor spends its time in the PNG encoder); `serve` is left out, since it waits for clients
// (for ever without a number of seconds).
//
// STAVIK_FUZZ_VERBOSE=1 reports how often the window had to be made anew; STAVIK_FUZZ_DIFF=1
// names the component that the reset did not bring back.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/frm_stavik.h"
#include "app/script_runner.h"
#include "numctrl/numio2.h"
#include "numctrl/numlab.h"
#include "platform/base/program_path.h"
#include "platform/core/property_access.h"
#include "platform/stdctrls/page_control.h"
#include "platform/stdctrls/radio_button.h"
#include "platform/ui/application.h"

namespace stavik {
namespace {

// The commands with `serve` dropped.
std::string Sanitized(const std::string& commands) {
  std::istringstream in(commands);
  std::string result, line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "serve") continue;
    result += line;
    result += '\n';
  }
  return result;
}

// Whether the commands only read the window: every command the run carries out is a `print`
// (the run stops at the first command it does not know). The window then needs no reset.
bool ReadsOnly(const std::string& commands) {
  std::istringstream in(commands);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "print") continue;
    for (const char* known : {"tab", "set", "type", "click", "screenshot", "serve", "quit"})
      if (command == known) return false;
    return true;
  }
  return true;
}

// FNV-1a over the bytes of every value: a component's state is compared for every input, and a
// hash is made without building a string of it.
class StateHash {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3u;
  }
  template <class T>
  void Add(T value) {
    Add(&value, sizeof value);
  }
  void AddText(const std::string& text) {
    Add(text.data(), text.size());
    Add(text.size());
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// One published property of a component or of an object it holds (a font, a chart's scale
// settings). Held objects are never replaced, so the list is made once per window.
struct Probe {
  const Persistent* holder;
  const PropertyInfo* property;
};

void AddProbes(const Persistent& object, int depth, std::vector<Probe>& into) {
  for (const PropertyInfo* property : object.GetClassInfo().Properties()) {
    if (property->Kind() == PropertyKind::Event) continue;
    if (property->Kind() == PropertyKind::Object) {
      if (const Persistent* held = property->GetObject(object);
          held && depth < 3 && !dynamic_cast<const Component*>(held))
        AddProbes(*held, depth + 1, into);
      continue;
    }
    into.push_back({&object, property});
  }
}

// A component's state: a hash of every published property's raw value and, for an answer, of
// the text it shows.
struct Watched {
  Component* component;
  std::vector<Probe> probes;
  const TNumLab* label;

  std::uint64_t State() const {
    StateHash into;
    for (const auto& [holder, property] : probes) {
      try {
        switch (property->Kind()) {
          case PropertyKind::Event:
          case PropertyKind::Object:
            break;
          case PropertyKind::Float:
            into.Add(property->GetFloat(*holder));
            break;
          case PropertyKind::String:
            into.AddText(property->GetString(*holder));
            break;
          case PropertyKind::Set:
            into.Add(property->GetSet(*holder));
            break;
          case PropertyKind::Color:
            into.Add(property->GetColor(*holder));
            break;
          case PropertyKind::Boolean:
            into.Add(property->GetBoolean(*holder));
            break;
          case PropertyKind::Enumeration:
            into.Add(property->GetOrdinal(*holder));
            break;
          case PropertyKind::Integer:
            into.Add(property->GetInteger(*holder));
            break;
        }
      } catch (const std::exception&) {
        into.AddText("(unreadable)");
      }
    }
    if (label) into.AddText(label->DisplayText());
    return into.Value();
  }
};

Watched Watch(Component& component) {
  Watched watched{&component, {}, dynamic_cast<const TNumLab*>(&component)};
  AddProbes(component, 0, watched.probes);
  return watched;
}

template <class T>
void CollectAll(Component& owner, std::vector<T*>& into) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    Component* c = owner.GetComponent(i);
    if (auto* typed = dynamic_cast<T*>(c)) into.push_back(typed);
    CollectAll(*c, into);
  }
}

// One writable plain property of a component or of an object it holds, in description syntax.
struct Setting {
  Persistent* holder;
  const PropertyInfo* property;
  std::string text;
  double number;  // a Float's value: its text may round
};

void AddSettings(Persistent& object, int depth, std::vector<Setting>& into) {
  for (const PropertyInfo* property : object.GetClassInfo().Properties()) {
    if (property->Kind() == PropertyKind::Event) continue;
    if (property->Kind() == PropertyKind::Object) {
      Persistent* held = property->GetObject(object);
      if (held && depth < 3 && !dynamic_cast<Component*>(held)) AddSettings(*held, depth + 1, into);
      continue;
    }
    if (property->IsReadOnly()) continue;
    const double number = property->Kind() == PropertyKind::Float ? property->GetFloat(object) : 0;
    into.push_back({&object, property, GetPropertyText(*property, object), number});
  }
}

std::vector<Setting> Settings(Persistent& object) {
  std::vector<Setting> into;
  AddSettings(object, 0, into);
  return into;
}

class ReusedWindow {
 public:
  // The window at its start; nullptr when it cannot start (the fuzzer then has nothing to do).
  // `touched`: the last input may have changed the window.
  TFrmStavik* Start(bool touched) {
    if (form_ && !app_->Terminated() && (!touched || ResetToStart())) return form_;
    ++made_;
    form_ = nullptr;
    app_.reset();
    app_ = std::make_unique<Application>(BackendChoice::kHeadless);
    std::ostringstream err;
    form_ = StartScriptWindow(*app_, err);
    if (!form_) return nullptr;
    fields_.clear();
    CollectAll(*form_, fields_);
    start_texts_.clear();
    for (TNumIO2* field : fields_) start_texts_.push_back(field->Text());
    radios_.clear();
    CollectAll(*form_, radios_);
    start_checked_.clear();
    for (TRadioButton* radio : radios_) start_checked_.push_back(radio->Checked());
    pages_ = &form_->RequireComponent<TPageControl>("PCDistri");
    start_page_ = pages_->ActivePageIndex();
    forms_ = app_->Forms();
    start_focus_.clear();
    start_visible_.clear();
    std::vector<Component*> all;
    for (Form* form : forms_) {
      start_focus_.push_back(form->ActiveControl());
      start_visible_.push_back(form->Visible());
      all.push_back(form);
      CollectAll(*form, all);
    }
    all_.clear();
    start_states_.clear();
    start_settings_.clear();
    for (Component* c : all) {
      all_.push_back(Watch(*c));
      start_states_.push_back(all_.back().State());
      start_settings_.push_back(Settings(*c));
    }
    return form_;
  }

  Application& App() { return *app_; }
  long Made() const { return made_; }

 private:
  // Whether the window is back at its start.
  bool ResetToStart() {
    if (app_->Forms() != forms_) return false;
    for (std::size_t i = 0; i < forms_.size(); ++i)
      if (forms_[i]->Visible() != start_visible_[i]) return false;
    // What the commands change most, set back as a person would.
    if (pages_->ActivePageIndex() != start_page_) pages_->SelectPageByUser(start_page_);
    for (std::size_t i = 0; i < radios_.size(); ++i)
      if (start_checked_[i] && !radios_[i]->Checked()) radios_[i]->SetChecked(true);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (fields_[i]->Text() == start_texts_[i]) continue;
      fields_[i]->SetText(start_texts_[i]);
      fields_[i]->OnChange(fields_[i]);
    }
    app_->ProcessMessages();
    // What that does not bring back (the answers of pages visited since, a chart's ranges, a
    // dialog's result) property by property; then each component must be as at the start.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < all_.size(); ++i)
      if (all_[i].State() != start_states_[i]) changed.push_back(i);
    for (std::size_t i : changed) {
      for (const Setting& setting : start_settings_[i]) {
        try {
          if (setting.property->Kind() == PropertyKind::Float) {
            if (setting.property->GetFloat(*setting.holder) != setting.number)
              setting.property->SetFloat(*setting.holder, setting.number);
          } else if (GetPropertyText(*setting.property, *setting.holder) != setting.text) {
            SetPropertyFromText(*setting.property, *setting.holder, setting.text);
          }
        } catch (const std::exception&) {
        }
      }
    }
    for (std::size_t i = 0; i < forms_.size(); ++i) forms_[i]->SetActiveControl(start_focus_[i]);
    app_->ProcessMessages();
    if (app_->Terminated() || app_->Forms() != forms_) return false;
    for (std::size_t i = 0; i < forms_.size(); ++i)
      if (forms_[i]->Visible() != start_visible_[i] ||
          forms_[i]->ActiveControl() != start_focus_[i])
        return false;
    // Setting one property back may move another (a chart lays out its scales): all again
    // when anything had to be set back.
    for (std::size_t i = 0; i < all_.size() && !changed.empty(); ++i) {
      if (all_[i].State() == start_states_[i]) continue;
      if (std::getenv("STAVIK_FUZZ_DIFF"))
        std::fprintf(stderr, "script fuzz: %s differs from the start\n",
                     all_[i].component->Name().c_str());
      return false;
    }
    return true;
  }

  std::unique_ptr<Application> app_;
  TFrmStavik* form_ = nullptr;
  std::vector<Form*> forms_;  // every window, as at the start
  std::vector<bool> start_visible_;
  std::vector<WinControl*> start_focus_;
  std::vector<Watched> all_;  // the windows and all their components
  std::vector<std::uint64_t> start_states_;
  std::vector<std::vector<Setting>> start_settings_;
  std::vector<TNumIO2*> fields_;
  std::vector<std::string> start_texts_;
  std::vector<TRadioButton*> radios_;
  std::vector<bool> start_checked_;
  TPageControl* pages_ = nullptr;
  int start_page_ = 0;

  long made_ = 0;
};

}  // namespace
}  // namespace stavik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;
  // The program "lang/stavik" finds lang/stavik.itl beside itself.
  static const bool placed = (SetProgramPath(STAVIK_SOURCE_DIR "/lang/stavik"), true);
  (void)placed;
  static ReusedWindow& window = *new ReusedWindow;  // kept to the end, as the fonts are
  static long inputs = 0;
  static bool touched = false;
  TFrmStavik* form = window.Start(touched);
  // STAVIK_FUZZ_VERBOSE=1: how often the window had to be made anew.
  if (++inputs % 4096 == 0 && std::getenv("STAVIK_FUZZ_VERBOSE"))
    std::fprintf(stderr, "script fuzz: window made %ld times for %ld inputs\n", window.Made(),
                 inputs);
  if (!form) return 0;
  const std::string text = Sanitized(std::string(reinterpret_cast<const char*>(data), size));
  touched = !ReadsOnly(text);
  std::istringstream commands(text);
  std::ostringstream out, err;
  ScriptOptions options;
  options.leave_window_open = true;
  options.write_picture = [](const std::string&, const Bitmap&) { return true; };
  RunScriptOn(window.App(), *form, commands, out, err, options);
  return 0;
}
