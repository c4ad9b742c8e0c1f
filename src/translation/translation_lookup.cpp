/*
 * Picks which translation file a program loads: the file beside the executable when it exists,
 * else a per-language copy and then a plain copy in the installed data folder, else the beside
 * path unchanged. The overload without a language list passes PreferredLanguages() to the other.
 */
#include "translation/translation_lookup.h"

#include <filesystem>
#include <system_error>

#include "platform/base/preferred_languages.h"

namespace stavik {

const char* const kInstalledDataFolder = STAVIK_INSTALLED_DATA_FOLDER;

namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload turns a missing or unreadable path into false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string FindTranslationFile(const std::string& beside_program,
                                const std::vector<std::string>& languages) {
  namespace fs = std::filesystem;
  const fs::path beside(beside_program);
  if (IsFile(beside)) return beside_program;
  const fs::path data = beside.parent_path() / kInstalledDataFolder;
  for (const std::string& language : languages) {
    // Languages after the first "en" are never tried; with {"de", "en", "fr"} only DATA/de/NAME is
    // looked for before DATA/NAME.
    if (language == "en") break;
    // A language is a folder name, never a way out of the data folder.
    if (language.find('/') != std::string::npos || language.starts_with('.')) continue;
    const fs::path translated = data / language / beside.filename();
    // lexically_normal folds away dot and dot-dot steps that the relative data folder adds to the
    // path.
    if (IsFile(translated)) return translated.lexically_normal().string();
  }
  const fs::path installed = data / beside.filename();
  if (IsFile(installed)) return installed.lexically_normal().string();
  return beside_program;
}

std::string FindTranslationFile(const std::string& beside_program) {
  return FindTranslationFile(beside_program, PreferredLanguages());
}

}  // namespace stavik
