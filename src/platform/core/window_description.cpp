#include "platform/core/window_description.h"

#include <string>

#include "platform/core/errors.h"

namespace stavik {

void LoadComponent(Component&, std::string_view, std::string_view file_name) {
  throw LoaderError(std::string(file_name), 1, "not implemented yet");
}

void LoadComponentFromResource(Component& root, std::string_view resource_name) {
  LoadComponent(root, "", resource_name);
}

}  // namespace stavik
