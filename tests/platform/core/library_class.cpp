// A component class in a static library that no code refers to: only its registration can
// make it known, as with a control that only window descriptions create.
#include <cstddef>
#include <cstdint>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/component.h"

namespace stavik::test {
namespace {

enum TLibraryMood : std::uint8_t { lmCalm, lmCheerful, lmGrumpy };
constexpr std::size_t EnumSize(TLibraryMood) {
  return lmGrumpy + 1;
}

// Written out of order on purpose: the table is indexed by value.
constexpr EnumNames<TLibraryMood> kMoodNames({
    {lmGrumpy, "lmGrumpy"},
    {lmCalm, "lmCalm"},
    {lmCheerful, "lmCheerful"},
});

class LibraryThing : public Component {
  STAVIK_CLASS_INFO()

 public:
  using Component::Component;
  TLibraryMood mood = lmCalm;
};

}  // namespace

const ClassInfo& LibraryThing::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<LibraryThing>("TLibraryThing", Component::StaticClassInfo())
          .Creatable()
          .Enum("Mood", kMoodNames, &LibraryThing::mood, &LibraryThing::mood)
          .Build();
  return info;
}

namespace {
const ClassRegistration registration(LibraryThing::StaticClassInfo());
}  // namespace

}  // namespace stavik::test
