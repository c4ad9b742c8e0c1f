#pragma once
// A headless application with one form holding one input field, and a small key language for
// tables of key sequences: tokens separated by blanks, e.g. "Home Right 7 Shift+4 Ctrl+V".

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "numctrl/numio2.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_driver.h"

namespace stavik {

struct Stroke {
  int key = 0;
  ShiftState shift = 0;
};

// "7", "E", "+", ",", "-", ".", "$", "%", "&" (Shift+4/5/6), "Home", "End", "Left", "Right",
// "Up", "Down", "Back", "Del", "Tab", "PgUp", "PgDn", "Enter", "Esc", "Num0".."Num9", "NumDot",
// "NumPlus", "NumMinus", "NumStar", "Ctrl+C", "Shift+4", "Key123".
inline Stroke ParseStroke(std::string_view token) {
  if (token.starts_with("Ctrl+")) return {ParseStroke(token.substr(5)).key, ssCtrl};
  if (token.starts_with("Shift+")) return {ParseStroke(token.substr(6)).key, ssShift};
  if (token.starts_with("Key")) return {std::stoi(std::string(token.substr(3)))};
  if (token.starts_with("Num") && token.size() == 4) return {VK_NUMPAD0 + (token[3] - '0')};
  static constexpr struct {
    std::string_view name;
    int key;
    ShiftState shift;
  } kNamed[] = {
      {"+", VK_OEM_PLUS, 0},   {",", VK_OEM_COMMA, 0},       {"-", VK_OEM_MINUS, 0},
      {".", VK_OEM_PERIOD, 0}, {"$", '4', ssShift},          {"%", '5', ssShift},
      {"&", '6', ssShift},     {"Home", VK_HOME, 0},         {"End", VK_END, 0},
      {"Left", VK_LEFT, 0},    {"Right", VK_RIGHT, 0},       {"Up", VK_UP, 0},
      {"Down", VK_DOWN, 0},    {"Back", VK_BACK, 0},         {"Del", VK_DELETE, 0},
      {"Tab", VK_TAB, 0},      {"PgUp", VK_PRIOR, 0},        {"PgDn", VK_NEXT, 0},
      {"Enter", VK_RETURN, 0}, {"Esc", VK_ESCAPE, 0},        {"NumDot", VK_DECIMAL, 0},
      {"NumPlus", VK_ADD, 0},  {"NumMinus", VK_SUBTRACT, 0}, {"NumStar", VK_MULTIPLY, 0},
  };
  for (const auto& named : kNamed) {
    if (named.name == token) return {named.key, named.shift};
  }
  if (token.size() == 1) return {static_cast<unsigned char>(token[0])};
  ADD_FAILURE() << "unknown key token " << token;
  return {};
}

class NumIO2Fixture : public testing::Test {
 protected:
  NumIO2Fixture() : app_(BackendChoice::kHeadless), driver_(app_) {
    form_ = &app_.CreateForm<Form>();
    form_->SetBounds(0, 0, 240, 60);
    field_ = new TNumIO2(form_);
    field_->SetName("niTest");
    field_->SetParent(form_);
    field_->SetBeep(true);
    field_->OnChange = [this](Persistent* sender) {
      EXPECT_EQ(sender, field_);
      ++changes_;
    };
    form_->Show();
    field_->SetFocus();
  }

  // Sends each token as key down and key up, with the modifier's own key around it like a
  // keyboard does.
  void Press(std::string_view tokens) {
    std::istringstream in{std::string(tokens)};
    std::string token;
    while (in >> token) {
      const Stroke s = ParseStroke(token);
      const int modifier = (s.shift & ssCtrl) ? VK_CONTROL : (s.shift & ssShift) ? VK_SHIFT : 0;
      if (modifier) driver_.KeyDown(*form_, modifier, s.shift);
      driver_.KeyDown(*form_, s.key, s.shift);
      driver_.KeyUp(*form_, s.key, s.shift);
      if (modifier) driver_.KeyUp(*form_, modifier, 0);
    }
  }

  int Beeps() { return app_.GetBackend().BeepCount(); }

  Application app_;
  HeadlessDriver driver_;
  Form* form_ = nullptr;
  TNumIO2* field_ = nullptr;
  int changes_ = 0;
};

}  // namespace stavik
