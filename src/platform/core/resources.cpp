#include "platform/core/resources.h"

#include <map>

namespace stavik {

namespace {

// Function-local, so generated registration code may run in any static initialisation order.
std::map<std::string, std::string, std::less<>>& Resources() {
  static std::map<std::string, std::string, std::less<>> resources;
  return resources;
}

}  // namespace

const std::string* FindResource(std::string_view name) {
  auto& resources = Resources();
  auto it = resources.find(name);
  return it == resources.end() ? nullptr : &it->second;
}

void RegisterResource(std::string_view name, std::string_view bytes) {
  Resources().emplace(std::string(name), std::string(bytes));
}

}  // namespace stavik
