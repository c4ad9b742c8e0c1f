#include "platform/a11y/screen_reader.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/a11y/atk_library.h"
#include "platform/a11y/atk_tree.h"
#include "platform/ui/application.h"

namespace stavik {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without an address of a bus the bridge would have D-Bus start a session bus of its own
// (through X11), which is no business of a calculator: no bus, no bridge.
bool BusReachable() {
  if (IsSet("AT_SPI_BUS_ADDRESS") || IsSet("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  struct stat info {};
  return stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

bool StartScreenReaderBridge(Application& app) {
  if (app.IsHeadless() || app.Accessibility()) return false;
  const char* off = std::getenv("NO_AT_BRIDGE");
  if (off && std::strcmp(off, "1") == 0) return false;
  if (!BusReachable()) return false;
  const AtkLibrary* atk = LoadAtk();
  if (!atk) return false;
  auto tree = std::make_unique<AtkTree>(app, *atk);
  if (!tree->Start()) return false;
  app.SetAccessibility(std::move(tree));
  return true;
}

}  // namespace stavik
