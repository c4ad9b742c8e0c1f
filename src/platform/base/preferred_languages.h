#pragma once
// The languages the user asks the program to speak, read from the environment as the C library's
// message catalogues do.

#include <functional>
#include <string>
#include <vector>

namespace stavik {

// Answers an environment variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The user's languages, most wanted first: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty names the locale; LANGUAGE, a colon-separated list, comes before it unless that
// locale is "C" or "POSIX" (which ask for the program's own texts and so give no languages).
// Each entry yields its language with territory ("de_AT") and then the bare language ("de");
// encodings and modifiers (".UTF-8", "@euro") are dropped and duplicates left out.
std::vector<std::string> PreferredLanguages(const EnvironmentLookup& lookup);
// The same for this process's environment.
std::vector<std::string> PreferredLanguages();

}  // namespace stavik
