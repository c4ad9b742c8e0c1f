#include "translation/replace_text.h"

#include "translation/ansi_case.h"

namespace stavik {

std::string ReplaceText(std::string_view text, std::string_view search,
                        std::string_view replacement, bool ignore_case) {
  if (search.empty()) return std::string(text);
  const std::string needle = ignore_case ? AnsiLowerCase(search) : std::string(search);
  const std::string haystack = ignore_case ? AnsiLowerCase(text) : std::string(text);

  // Built left to right from the original text; lower-casing keeps every byte in place, so
  // positions found in the lower-cased copy are positions in the original.
  std::string result;
  size_t from = 0;
  for (size_t hit = haystack.find(needle); hit != std::string::npos;
       hit = haystack.find(needle, from)) {
    result.append(text, from, hit - from);
    result.append(replacement);
    from = hit + needle.size();
  }
  result.append(text, from);
  return result;
}

}  // namespace stavik
