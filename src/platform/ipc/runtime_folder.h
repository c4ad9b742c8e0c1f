#pragma once
// The per-user folder where host-link endpoints and the single-instance lock live:
// $XDG_RUNTIME_DIR/stavik, or /tmp/stavik-UID without a runtime folder. It is created with
// mode 0700; a folder that belongs to another user or that others may enter is refused, since
// whoever controls it could impersonate our peers.

#include <string>
#include <vector>

namespace stavik {

// The folder's path without a trailing separator, created when missing. Throws IpcError
// (naming the folder and the reason) when it cannot be created or is not safe.
std::string RuntimeFolder();

// The per-user configuration folder: $XDG_CONFIG_HOME, else $HOME/.config (may not exist).
std::string ConfigFolder();

// The names of the entries of `folder` that start with `prefix` (empty when unreadable).
std::vector<std::string> FolderEntries(const std::string& folder, const std::string& prefix);

}  // namespace stavik
