#pragma once
// Where a program finds its translation file: beside itself, as always, or where it was
// installed.

#include <string>
#include <vector>

namespace stavik {

// `beside_program` is the translation file beside the executable (named after the program);
// when it exists it is the answer, whatever the language. Otherwise the installed data folder is
// tried: DATA/<language>/NAME for each of `languages` in turn up to the first "en" (English is
// the plain file), then DATA/NAME, where NAME is the file name of `beside_program` and DATA is
// kInstalledDataFolder taken from the program's folder. Answers `beside_program` when none of
// them exists, so that loading it reports the missing file as before.
std::string FindTranslationFile(const std::string& beside_program,
                                const std::vector<std::string>& languages);
// The same for the languages this process's environment asks for.
std::string FindTranslationFile(const std::string& beside_program);

// The installed data folder relative to the installed program's folder ("../share/stavik").
extern const char* const kInstalledDataFolder;

}  // namespace stavik
