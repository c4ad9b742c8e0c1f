#pragma once
// The eight sides of the calculator's four tabs as data: the controls each side reads and
// writes, its chart, and the pure function that turns its inputs into its results. Adding an
// input or a choice of tail is a control in the window description and a change to its side's
// row and function here.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app/side_model.h"

namespace stavik {

// The numbers a side's fields denote, in the order its row lists the fields.
using SideNumbers = std::span<const std::optional<double>>;
using SideFunction = SideResult (*)(SideNumbers numbers, Tail tail);

// A radio button and the tail it chooses.
struct TailChoice {
  const char* radio = nullptr;
  Tail tail = Tail::kUpper;
};

struct TabSide {
  const char* handler = nullptr;      // the change handler the window description wires to the side
  int tab = 0;                        // 0 normal, 1 chi-square, 2 t, 3 F
  bool critical = false;              // the critical side (right), else the probability side (left)
  std::array<const char*, 3> fields;  // read in this order; unused entries are null
  std::array<TailChoice, 3> choices;  // the first checked one counts; none checked: upper
  const char* result;                 // the probability or the (upper) critical value
  const char* low_result;             // the lower critical value of a two-sided test
  std::array<const char*, 4> level_controls;  // greyed while the level is outside (0, 1)
  const char* chart;
  SideFunction compute;
};

std::span<const TabSide> TabSides();

// The side whose change handler is `handler`; nullptr for an unknown name.
const TabSide* FindTabSide(std::string_view handler);

}  // namespace stavik
