#pragma once

#include <string>
#include <string_view>

namespace stavik {

// Replaces every occurrence of `search` in `text`. The search resumes after each inserted
// replacement, so a replacement that contains the search text is not replaced again and the
// loop always ends. An empty search text leaves the text unchanged.
std::string ReplaceText(std::string_view text, std::string_view search,
                        std::string_view replacement, bool ignore_case);

}  // namespace stavik
