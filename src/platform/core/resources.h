#pragma once
// Files embedded into the executable at build time (cmake/EmbedResources.cmake), found by
// their file name, e.g. "frm_stavik.sdf".

#include <string>
#include <string_view>

namespace stavik {

// The bytes of an embedded file, or nullptr when no file of that name is embedded.
const std::string* FindResource(std::string_view name);

// Used by the generated registration code; a second file of the same name is ignored.
void RegisterResource(std::string_view name, std::string_view bytes);

}  // namespace stavik
