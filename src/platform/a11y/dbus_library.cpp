/*
 * Opens libdbus at run time and resolves every function in STAVIK_DBUS_FUNCTIONS into a table of
 * pointers. LoadDbus does this once and caches the result, including a failure, for the process.
 */
#include "platform/a11y/dbus_library.h"

#include <dlfcn.h>

#include <optional>

namespace stavik {
namespace {

constexpr const char* kDbusFile = "libdbus-1.so.3";

std::optional<DbusLibrary> Open() {
  void* handle = dlopen(kDbusFile, RTLD_NOW | RTLD_LOCAL);  // never closed: SDL shares it
  if (!handle) return std::nullopt;
  DbusLibrary dbus;
// One missing symbol fails the whole load, so no caller sees a partly filled table.
#define STAVIK_DBUS_RESOLVE(name)                                          \
  dbus.name = reinterpret_cast<decltype(dbus.name)>(dlsym(handle, #name)); \
  if (!dbus.name) return std::nullopt;
  STAVIK_DBUS_FUNCTIONS(STAVIK_DBUS_RESOLVE)
#undef STAVIK_DBUS_RESOLVE
  return dbus;
}

}  // namespace

const DbusLibrary* LoadDbus() {
  // A function-local static, so Open runs only once even across threads.
  static const std::optional<DbusLibrary> dbus = Open();
  return dbus ? &*dbus : nullptr;
}

}  // namespace stavik
