#pragma once
// ATK, its bridge to the desktop's accessibility bus and the GLib beneath them, opened when a
// window on screen asks for them rather than linked: a run that shows no window (a script, a
// calculation) never loads the dozen libraries behind the bridge. The bridge code reaches them
// through this table.

#include <atk-bridge.h>
#include <atk/atk.h>
#include <glib-object.h>

// Every function of those libraries the bridge code calls.
#define STAVIK_ATK_FUNCTIONS(X)     \
  X(g_free)                         \
  X(g_log_set_default_handler)      \
  X(g_malloc0)                      \
  X(g_main_context_acquire)         \
  X(g_main_context_check)           \
  X(g_main_context_default)         \
  X(g_main_context_dispatch)        \
  X(g_main_context_prepare)         \
  X(g_main_context_query)           \
  X(g_main_context_release)         \
  X(g_object_new)                   \
  X(g_object_notify)                \
  X(g_object_ref)                   \
  X(g_object_unref)                 \
  X(g_signal_add_emission_hook)     \
  X(g_signal_emit_by_name)          \
  X(g_signal_lookup)                \
  X(g_signal_remove_emission_hook)  \
  X(g_slist_prepend)                \
  X(g_strdup)                       \
  X(g_type_add_interface_static)    \
  X(g_type_class_peek_parent)       \
  X(g_type_class_ref)               \
  X(g_type_from_name)               \
  X(g_type_register_static)         \
  X(g_value_init)                   \
  X(g_value_set_double)             \
  X(atk_action_get_type)            \
  X(atk_bridge_adaptor_cleanup)     \
  X(atk_bridge_adaptor_init)        \
  X(atk_component_get_type)         \
  X(atk_image_get_type)             \
  X(atk_object_get_type)            \
  X(atk_object_notify_state_change) \
  X(atk_range_new)                  \
  X(atk_state_set_add_state)        \
  X(atk_state_set_new)              \
  X(atk_text_get_type)              \
  X(atk_util_get_type)              \
  X(atk_value_get_type)             \
  X(atk_window_get_type)

namespace stavik {

struct AtkLibrary {
#define STAVIK_ATK_POINTER(name) decltype(&::name) name = nullptr;
  STAVIK_ATK_FUNCTIONS(STAVIK_ATK_POINTER)
#undef STAVIK_ATK_POINTER
};

// The libraries' functions, loaded on the first call and kept for the rest of the process (GLib
// cannot be unloaded). Returns nullptr, and says nothing, when they are missing: a desktop
// without them simply has no screen reader to talk to.
const AtkLibrary* LoadAtk();

}  // namespace stavik
