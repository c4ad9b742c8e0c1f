// The published entries of the layer joins: L01xControlledBy .. L16yControlledBy.

#include <cstdio>
#include <string>

#include "chart/joint_layers.h"
#include "platform/core/class_builder.h"

namespace stavik {

namespace {

std::string EntryName(int layer, char axis) {
  char name[24];
  std::snprintf(name, sizeof name, "L%02d%cControlledBy", layer, axis);
  return name;
}

}  // namespace

const ClassInfo& TJointLayers::StaticClassInfo() {
  using T = TJointLayers;
  static const ClassInfo info = [] {
    ClassBuilder<T> builder("TJointLayers", Persistent::StaticClassInfo());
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
