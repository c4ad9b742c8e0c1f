/*
 * Turns 32-bit handles into fixed-width hexadecimal text and back, builds the socket names and
 * paths of servers and clients in a runtime folder from them, and picks the server to talk to.
 * LookUpServer tries the per-user setting first, then the command-line parameters, and keeps a
 * handle only when EndpointAlive says its server socket answers; LiveServers checks each server
 * socket in the folder the same way. No function keeps state, so each call looks at the folder
 * again.
 */
#include "hostlink/link_names.h"

#include <cstdio>
#include <filesystem>

#include "platform/ipc/local_socket.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ipc/small_file.h"

namespace stavik {

std::string HandleText(std::uint32_t handle) {
  char text[9];
  // The buffer holds eight digits and the terminator; 0xABC becomes "00000ABC". The cast to
  // unsigned matches what %X expects.
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(handle));
  return text;
}

std::optional<std::uint32_t> ParseHandle(std::string_view text) {
  // More than eight digits is refused before the loop, so the shift below never pushes digits out
  // of the 32 bits; a nine-digit text gives nothing rather than a wrapped value.
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    // Each digit goes in below the ones before it: "1a" gives 0x1, then 0x1A (26).
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::string ServerSocketName(std::uint32_t handle) {
  return kServerWindowClass + HandleText(handle);
}

std::string ClientSocketName(std::uint32_t handle) {
  return kClientWindowClass + HandleText(handle);
}

std::string EndpointPath(const std::string& folder, std::uint32_t handle) {
  const std::string server = folder + "/" + ServerSocketName(handle);
  std::error_code error;
  // The error_code overload reports a failed check as false instead of throwing, which falls back
  // to the client name; when both sockets exist, the server's wins.
  if (std::filesystem::exists(server, error)) return server;
  return folder + "/" + ClientSocketName(handle);
}

std::vector<std::uint32_t> LiveServers(const std::string& folder) {
  std::vector<std::uint32_t> handles;
  const std::string prefix = kServerWindowClass;
  for (const std::string& name : FolderEntries(folder, prefix)) {
    const auto handle = ParseHandle(std::string_view(name).substr(prefix.size()));
    // ParseHandle also takes one to seven digits, so the length test keeps only names with exactly
    // eight; EndpointAlive leaves out sockets that no longer answer.
    if (handle && name.size() == prefix.size() + 8 && EndpointAlive(folder + "/" + name))
      handles.push_back(*handle);
  }
  return handles;
}

std::string ViewerHandleSetting() {
  // A setting is one short line; a huge file is not read whole, and only a regular file is
  // read at all.
  const std::optional<std::string> text =
      ReadRegularFileStart(ConfigFolder() + "/morvane/tessaly/demon/ViewerHandle", 64);
  std::string line;
  if (!text) return line;
  // With no line break, find_first_of gives npos and substr keeps the whole text.
  line = text->substr(0, text->find_first_of("\r\n"));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

std::uint32_t LookUpServer(const std::string& folder, const std::vector<std::string>& arguments) {
  std::string text = ViewerHandleSetting();
  // "00000000" counts as no setting, just like an empty one.
  if (text.empty() || text == "00000000") {
    text.clear();
    const std::string key = kServerHandleParameter;
    for (const std::string& a : arguments) {
      std::string head = a.substr(0, key.size());
      for (char& c : head)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      // A later match overwrites an earlier one, so the last parameter wins. Only the compared
      // head is lower-cased; ParseHandle takes the digits in either case.
      if (head == key) text = a.substr(key.size());
    }
  }
  const auto handle = ParseHandle(text);
  // 0 is the result for "no server", so a parsed handle of 0 is refused as well.
  if (!handle || *handle == 0) return 0;
  return EndpointAlive(folder + "/" + ServerSocketName(*handle)) ? *handle : 0;
}

std::string InstanceLockName(const std::string& exe_path) {
  // Without a '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
  std::string name = exe_path.substr(exe_path.find_last_of('/') + 1);
  for (char& c : name)
    if (c == '\\') c = '_';
  return "DX_" + name;
}

}  // namespace stavik
