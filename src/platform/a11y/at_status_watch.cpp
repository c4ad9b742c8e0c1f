/*
 * Watches the accessibility status over a private session-bus connection. Connect loads libdbus,
 * opens the connection and reads the current status once with a blocking GetAll call. Follow then
 * hooks the connection's descriptor into the event loop, and each PropertiesChanged signal updates
 * the two flags. TakeProperties is the one parser for both the first answer and every later
 * signal. Once Enabled() turns true, the callback is moved out, following stops, and the callback
 * runs last because it may delete the watch. self_ tells a task posted to the loop that the watch
 * is gone.
 */
#include "platform/a11y/at_status_watch.h"

#include <cstring>

#include "platform/ui/event_loop.h"

namespace stavik {
namespace {

constexpr const char* kLauncher = "org.a11y.Bus";
constexpr const char* kLauncherPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kStatusChanges =
    "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
    "path='/org/a11y/bus',arg0='org.a11y.Status'";
constexpr int kAnswerTimeoutMs = 1000;

}  // namespace

std::unique_ptr<AtStatusWatch> AtStatusWatch::Connect() {
  const DbusLibrary* dbus = LoadDbus();
  if (!dbus) return nullptr;
  DBusError error;
  dbus->dbus_error_init(&error);
  // A private connection: SDL and the bridge keep theirs, and this one is closed once the
  // status has turned on.
  DBusConnection* connection = dbus->dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  // The error is freed whether or not the call failed; failure is judged only by the null
  // connection.
  dbus->dbus_error_free(&error);
  if (!connection) return nullptr;
  // Without this, libdbus would end the whole process when the session bus disconnects.
  dbus->dbus_connection_set_exit_on_disconnect(connection, FALSE);
  std::unique_ptr<AtStatusWatch> watch(new AtStatusWatch(*dbus, connection));
  watch->ReadStatus();
  return watch;
}

AtStatusWatch::AtStatusWatch(const DbusLibrary& dbus, DBusConnection* connection)
    : dbus_(dbus), connection_(connection) {}

AtStatusWatch::~AtStatusWatch() {
  *self_ = nullptr;
  StopFollowing();
  dbus_.dbus_connection_close(connection_);
  dbus_.dbus_connection_unref(connection_);
}

void AtStatusWatch::ReadStatus() {
  // Subscribed first, without waiting for the bus to confirm: a change made while the answer
  // below is on its way is not missed.
  dbus_.dbus_bus_add_match(connection_, kStatusChanges, nullptr);
  DBusMessage* call =
      dbus_.dbus_message_new_method_call(kLauncher, kLauncherPath, kProperties, "GetAll");
  if (!call) return;
  const char* interface = kStatus;
  DBusError error;
  dbus_.dbus_error_init(&error);
  DBusMessage* answer = nullptr;
  // The call is sent only if the interface name was appended; otherwise answer stays null and both
  // flags stay off.
  if (dbus_.dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_INVALID))
    answer = dbus_.dbus_connection_send_with_reply_and_block(connection_, call, kAnswerTimeoutMs,
                                                             &error);
  dbus_.dbus_error_free(&error);
  dbus_.dbus_message_unref(call);
  if (!answer) return;  // no launcher on this bus: nothing is on
  DBusMessageIter arguments;
  // The answer's single argument is the a{sv} of all the status properties.
  if (dbus_.dbus_message_iter_init(answer, &arguments)) TakeProperties(&arguments);
  dbus_.dbus_message_unref(answer);
}

void AtStatusWatch::Follow(EventLoop& loop, std::function<void()> on_enabled) {
  StopFollowing();
  int fd = -1;
  if (!dbus_.dbus_connection_get_unix_fd(connection_, &fd)) return;
  loop_ = &loop;
  on_enabled_ = std::move(on_enabled);
  // The raw this is enough for the descriptor callback, because StopFollowing, which the
  // destructor calls, unwatches it.
  watch_ = loop.WatchDescriptor(fd, [this] { ReadChanges(); });
  // Whatever arrived while the answer was awaited waits in the connection's queue, where the
  // descriptor does not show it.
  loop.Post([self = self_] {
    if (*self) (*self)->ReadChanges();
  });
}

void AtStatusWatch::ReadChanges() {
  // Timeout 0 makes this a non-blocking read of what the descriptor signalled. Its false result
  // means the connection is closed, and that is acted on only after the queue is drained.
  const bool connected = dbus_.dbus_connection_read_write(connection_, 0);
  while (DBusMessage* message = dbus_.dbus_connection_pop_message(connection_)) {
    DBusMessageIter arguments;
    if (dbus_.dbus_message_is_signal(message, kProperties, "PropertiesChanged") &&
        dbus_.dbus_message_iter_init(message, &arguments) &&
        dbus_.dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_STRING) {
      const char* interface = nullptr;
      dbus_.dbus_message_iter_get_basic(&arguments, &interface);
      // The first argument names the interface whose properties changed; the next one is the a{sv}
      // of the changed values.
      if (interface && std::strcmp(interface, kStatus) == 0 &&
          dbus_.dbus_message_iter_next(&arguments))
        TakeProperties(&arguments);
    }
    dbus_.dbus_message_unref(message);
  }
  // Checked after every batch, even an empty one, so a status that was already on when Follow was
  // called fires through the posted task.
  if (Enabled() && on_enabled_) {
    // Moved out before StopFollowing clears on_enabled_, so the callback survives the stop.
    std::function<void()> on_enabled = std::move(on_enabled_);
    StopFollowing();
    on_enabled();  // may destroy this watch: nothing of it is touched after
    return;
  }
  if (!connected) StopFollowing();  // the bus went away; its descriptor would stay readable
}

void AtStatusWatch::TakeProperties(DBusMessageIter* properties) {
  if (dbus_.dbus_message_iter_get_arg_type(properties) != DBUS_TYPE_ARRAY) return;
  DBusMessageIter entries;
  dbus_.dbus_message_iter_recurse(properties, &entries);
  for (; dbus_.dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
       dbus_.dbus_message_iter_next(&entries)) {
    DBusMessageIter entry;
    dbus_.dbus_message_iter_recurse(&entries, &entry);
    if (dbus_.dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
    const char* name = nullptr;
    dbus_.dbus_message_iter_get_basic(&entry, &name);
    if (!name || !dbus_.dbus_message_iter_next(&entry) ||
        dbus_.dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT)
      continue;
    DBusMessageIter value;
    dbus_.dbus_message_iter_recurse(&entry, &value);
    if (dbus_.dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_BOOLEAN) continue;
    dbus_bool_t on = FALSE;
    dbus_.dbus_message_iter_get_basic(&value, &on);
    if (std::strcmp(name, "IsEnabled") == 0) is_enabled_ = on;
    if (std::strcmp(name, "ScreenReaderEnabled") == 0) screen_reader_enabled_ = on;
  }
}

void AtStatusWatch::StopFollowing() {
  // watch_ 0 means nothing is registered. This runs from the destructor and before each new
  // Follow, so a second call does nothing.
  if (loop_ && watch_ != 0) loop_->Unwatch(watch_);
  watch_ = 0;
  on_enabled_ = nullptr;
}

}  // namespace stavik
