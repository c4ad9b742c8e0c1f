#pragma once
// Whether assistive technology (a screen reader, a magnifier) wants the desktop's programs on
// the accessibility bus: the status the bus's launcher keeps on the session bus
// (org.a11y.Status: IsEnabled, or ScreenReaderEnabled), read at start and followed as it
// changes. A screen reader turns it on when it starts; otherwise most desktops leave it off,
// and a program then need not load the libraries behind the bridge.

#include <functional>
#include <memory>

#include "platform/a11y/dbus_library.h"

namespace stavik {

class EventLoop;

class AtStatusWatch {
 public:
  // Connects to the session bus and reads the status, waiting at most a second for the answer
  // (the launcher may have to be started for it). Null when libdbus is missing or the session
  // bus cannot be reached: then nobody can say.
  static std::unique_ptr<AtStatusWatch> Connect();
  ~AtStatusWatch();
  AtStatusWatch(const AtStatusWatch&) = delete;
  AtStatusWatch& operator=(const AtStatusWatch&) = delete;

  // Whether the status is on. Off as well when the session bus has no launcher to ask.
  bool Enabled() const { return is_enabled_ || screen_reader_enabled_; }

  // Follows the status on `loop`: `on_enabled` runs once, from the loop, when it turns on, and
  // may destroy the watch. A bus that goes away ends the following quietly.
  void Follow(EventLoop& loop, std::function<void()> on_enabled);

 private:
  AtStatusWatch(const DbusLibrary& dbus, DBusConnection* connection);
  void ReadStatus();
  void ReadChanges();
  // Takes the booleans of an a{sv} of the status's properties; others are left alone.
  void TakeProperties(DBusMessageIter* properties);
  void StopFollowing();

  const DbusLibrary& dbus_;
  DBusConnection* connection_;
  EventLoop* loop_ = nullptr;
  int watch_ = 0;
  std::function<void()> on_enabled_;
  bool is_enabled_ = false;
  bool screen_reader_enabled_ = false;
  // Null once destroyed, for a task posted to the loop that may run later.
  std::shared_ptr<AtStatusWatch*> self_ = std::make_shared<AtStatusWatch*>(this);
};

}  // namespace stavik
