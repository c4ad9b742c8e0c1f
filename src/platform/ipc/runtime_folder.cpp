/*
 * Works out the per-user runtime folder and the configuration folder, and lists folder entries by
 * name prefix. RuntimeFolder takes its path from Base, creates the folder and then examines the
 * path itself. The checks run on every call, even when the folder already existed.
 */
#include "platform/ipc/runtime_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ipc/command_line.h"
#include "platform/ipc/ipc_error.h"

namespace stavik {
namespace {

// Only an absolute XDG_RUNTIME_DIR is used. Trailing slashes are dropped, so "/run/user/1000//"
// gives "/run/user/1000/stavik". Otherwise the path falls back under /tmp, named by user id.
std::string Base() {
  auto runtime = EnvironmentValue("XDG_RUNTIME_DIR");
  if (runtime && !runtime->empty() && (*runtime)[0] == '/') {
    while (runtime->size() > 1 && runtime->back() == '/') runtime->pop_back();
    return *runtime + "/stavik";
  }
  return "/tmp/stavik-" + std::to_string(CurrentUserId());
}

}  // namespace

std::string RuntimeFolder() {
  const std::string folder = Base();
  // EEXIST is not an error here, because an existing folder still has to pass the checks below.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw IpcError("cannot create the folder " + folder + ": " + std::strerror(errno));
  }
  struct stat info {};
  // lstat: a symbolic link planted by someone else must not redirect us.
  if (lstat(folder.c_str(), &info) != 0) {
    throw IpcError("cannot examine the folder " + folder + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(info.st_mode)) throw IpcError(folder + " is not a folder");
  if (info.st_uid != CurrentUserId()) throw IpcError(folder + " belongs to another user");
  if ((info.st_mode & 077) != 0) throw IpcError(folder + " is open to other users");
  return folder;
}

std::string ConfigFolder() {
  auto config = EnvironmentValue("XDG_CONFIG_HOME");
  if (config && !config->empty() && (*config)[0] == '/') return *config;
  auto home = EnvironmentValue("HOME");
  return (home ? *home : std::string()) + "/.config";
}

std::vector<std::string> FolderEntries(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // An empty prefix matches every entry, including "." and "..".
    if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
  }
  closedir(dir);
  return names;
}

}  // namespace stavik
