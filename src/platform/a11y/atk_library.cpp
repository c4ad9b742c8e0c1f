#include "platform/a11y/atk_library.h"

#include <dlfcn.h>

#include <optional>

namespace stavik {
namespace {

// The bridge library depends on ATK, GLib and GObject: looking its symbols up also finds
// theirs.
constexpr const char* kBridgeFile = "libatk-bridge-2.0.so.0";

std::optional<AtkLibrary> Open() {
  void* handle = dlopen(kBridgeFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return std::nullopt;
  AtkLibrary atk;
#define STAVIK_ATK_RESOLVE(name)                                         \
  atk.name = reinterpret_cast<decltype(atk.name)>(dlsym(handle, #name)); \
  if (!atk.name) return std::nullopt;
  STAVIK_ATK_FUNCTIONS(STAVIK_ATK_RESOLVE)
#undef STAVIK_ATK_RESOLVE
  return atk;
}

}  // namespace

const AtkLibrary* LoadAtk() {
  static const std::optional<AtkLibrary> atk = Open();
  return atk ? &*atk : nullptr;
}

}  // namespace stavik
