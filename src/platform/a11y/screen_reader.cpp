#include "platform/a11y/screen_reader.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/a11y/at_status_watch.h"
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

// The ATK tree on the accessibility bus, started; null when the libraries are missing or the
// bus cannot be reached.
std::unique_ptr<AtkTree> StartedTree(Application& app) {
  const AtkLibrary* atk = LoadAtk();
  if (!atk) return nullptr;
  auto tree = std::make_unique<AtkTree>(app, *atk);
  if (!tree->Start()) return nullptr;
  return tree;
}

// The bridge while no assistive technology has asked for it: it loads nothing, follows the
// status, and starts the tree once the status turns on (a screen reader started after the
// window), passing the application's calls on to it from then on.
class BridgeOnDemand final : public AccessibilityBridge {
 public:
  BridgeOnDemand(Application& app, std::unique_ptr<AtStatusWatch> status)
      : app_(app), status_(std::move(status)) {
    status_->Follow(app_.Loop(), [this] { Begin(); });
  }

  void Update() override {
    if (tree_) tree_->Update();
  }
  void ControlDestroyed(Control& control) override {
    if (tree_) tree_->ControlDestroyed(control);
  }

 private:
  void Begin() {
    status_.reset();  // the bridge keeps running should the status turn off again
    tree_ = StartedTree(app_);
    if (tree_) tree_->Update();
  }

  Application& app_;
  std::unique_ptr<AtStatusWatch> status_;
  std::unique_ptr<AtkTree> tree_;
};

}  // namespace

bool StartScreenReaderBridge(Application& app) {
  if (app.IsHeadless() || app.Accessibility()) return false;
  const char* off = std::getenv("NO_AT_BRIDGE");
  if (off && std::strcmp(off, "1") == 0) return false;
  if (!BusReachable()) return false;
  // An accessibility bus named outright is there to be used. Otherwise the session bus says
  // whether assistive technology is on; where it cannot say, the bridge starts as it would
  // have, and finds out for itself.
  if (!IsSet("AT_SPI_BUS_ADDRESS")) {
    if (auto status = AtStatusWatch::Connect(); status && !status->Enabled()) {
      app.SetAccessibility(std::make_unique<BridgeOnDemand>(app, std::move(status)));
      return false;
    }
  }
  auto tree = StartedTree(app);
  if (!tree) return false;
  app.SetAccessibility(std::move(tree));
  return true;
}

}  // namespace stavik
