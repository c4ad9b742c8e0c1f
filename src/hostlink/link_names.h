#pragma once
// The names under which host-link components find each other. Each component listens on a
// socket in the per-user runtime folder; its handle is a 32-bit number, written as eight
// upper-case hexadecimal digits. A server's socket is named with its server class name and
// handle H, a client's with the client class name and its handle.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavik {

inline constexpr const char* kServerWindowClass = "ThisIsTheDuxloServerComponentWindowClass";
inline constexpr const char* kServerWindowName = "ThisIsTheDuxloServerComponentWindow";
inline constexpr const char* kClientWindowClass = "ThisIsTheDuxloClientComponentWindowClass";
inline constexpr const char* kServerHandleParameter = "/serverhandle=";

// Eight upper-case hexadecimal digits.
std::string HandleText(std::uint32_t handle);
// One to eight hexadecimal digits (either case); nothing for anything else.
std::optional<std::uint32_t> ParseHandle(std::string_view text);

std::string ServerSocketName(std::uint32_t handle);
std::string ClientSocketName(std::uint32_t handle);

// The socket of the endpoint with `handle` in `folder`: a server's when one exists, else a
// client's.
std::string EndpointPath(const std::string& folder, std::uint32_t handle);

// The handles of the servers that answer in `folder`.
std::vector<std::uint32_t> LiveServers(const std::string& folder);

// The per-user setting "ViewerHandle": the first line of the file
// $XDG_CONFIG_HOME/morvane/tessaly/demon/ViewerHandle, read only. Empty when missing.
std::string ViewerHandleSetting();

// The server's handle: the setting when present and not "00000000", else the last
// "/serverhandle=" parameter (compared in lower case) of `arguments`. 0 when neither names a
// server that answers in `folder`.
std::uint32_t LookUpServer(const std::string& folder, const std::vector<std::string>& arguments);

// "DX_" and the file-name part of the executable path.
std::string InstanceLockName(const std::string& exe_path);

}  // namespace stavik
