#pragma once
// libdbus, opened at run time like the other libraries behind the bridge. SDL has loaded it
// already wherever a window is on screen, so asking the session bus whether assistive
// technology is on costs no library of its own.

#include <dbus/dbus.h>

// Every libdbus function the status watch calls.
#define STAVIK_DBUS_FUNCTIONS(X)               \
  X(dbus_bus_add_match)                        \
  X(dbus_bus_get_private)                      \
  X(dbus_connection_close)                     \
  X(dbus_connection_get_unix_fd)               \
  X(dbus_connection_pop_message)               \
  X(dbus_connection_read_write)                \
  X(dbus_connection_send_with_reply_and_block) \
  X(dbus_connection_set_exit_on_disconnect)    \
  X(dbus_connection_unref)                     \
  X(dbus_error_free)                           \
  X(dbus_error_init)                           \
  X(dbus_message_append_args)                  \
  X(dbus_message_is_signal)                    \
  X(dbus_message_iter_get_arg_type)            \
  X(dbus_message_iter_get_basic)               \
  X(dbus_message_iter_init)                    \
  X(dbus_message_iter_next)                    \
  X(dbus_message_iter_recurse)                 \
  X(dbus_message_new_method_call)              \
  X(dbus_message_unref)

namespace stavik {

struct DbusLibrary {
#define STAVIK_DBUS_POINTER(name) decltype(&::name) name = nullptr;
  STAVIK_DBUS_FUNCTIONS(STAVIK_DBUS_POINTER)
#undef STAVIK_DBUS_POINTER
};

// The library's functions, loaded on the first call and kept for the rest of the process.
// Returns nullptr, quietly, when it is missing or lacks one of them.
const DbusLibrary* LoadDbus();

}  // namespace stavik
