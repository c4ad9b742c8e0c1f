// The published entries of the layer joins: L01xControlledBy .. L16yControlledBy.

#include <string>

#include "chart/joint_layers.h"
#include "platform/core/class_builder.h"

namespace stavik {

namespace {

// "L01xControlledBy" .. "L16yControlledBy".
std::string EntryName(int layer, char axis) {
  // The two digits come from layer / 10 and layer % 10, so layer 7 on axis 'x' gives
  // "L07xControlledBy". This works only for layers below 100.
  return std::string("L") + char('0' + layer / 10) + char('0' + layer % 10) + axis + "ControlledBy";
}

}  // namespace

const ClassInfo& TJointLayers::StaticClassInfo() {
  using T = TJointLayers;
  // The lambda runs once, when the static is first initialised, so the loops add their thirty-two
  // properties a single time.
  static const ClassInfo info = [] {
    ClassBuilder<T> builder("TJointLayers", Persistent::StaticClassInfo());
    // All x entries come before all y entries. Each lambda captures n by value, so each property
    // keeps its own layer. Writes go through SetXControlledBy, which passes them to join_handler
    // when one is set.
    for (int n = 1; n <= kLayers; ++n) {
      builder.Int(
          EntryName(n, 'x'), [n](const T& t) { return t.XControlledBy(n); },
          [n](T& t, int d) { t.SetXControlledBy(n, d); });
    }
    for (int n = 1; n <= kLayers; ++n) {
      builder.Int(
          EntryName(n, 'y'), [n](const T& t) { return t.YControlledBy(n); },
          [n](T& t, int d) { t.SetYControlledBy(n, d); });
    }
    return builder.Build();
  }();
  return info;
}

}  // namespace stavik
