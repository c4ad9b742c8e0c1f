/*
 * Loads translation records into parallel key and translation lists with a lower-cased index,
 * answers look-ups with placeholder filling, and collects missed keys for a file written at
 * destruction. LoadTranslationFile hands the file's text to LoadTranslations, which builds fresh
 * lists and swaps them in only after parsing ends. TranslateText reads them through index_ and,
 * while AutoCreateItlFile is on, feeds NoteMissingKey; WriteMissingKeysFile then joins those
 * entries with every loaded record.
 */
#include "translation/babelfish.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <unordered_map>

#include "platform/core/errors.h"
#include "platform/core/file_io.h"
#include "translation/ansi_case.h"
#include "translation/replace_text.h"
#include "translation/translation_file.h"

namespace stavik {
namespace {

std::string RunningExecutablePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  // Any error resolving the link yields the bare name "stavik", which still gives
  // MissingKeysFileName "stavik.itl".
  return error ? std::string("stavik") : path.string();
}

std::string FillPlaceholders(std::string text, const std::vector<std::string>& params) {
  // Filled in order from <%1%>, so a parameter whose text holds a later placeholder such as
  // "<%2%>" is itself filled by a later pass.
  for (size_t j = 1; j <= params.size(); ++j) {
    text = ReplaceText(text, "<%" + std::to_string(j) + "%>", params[j - 1], true);
  }
  return text;
}

}  // namespace

TBabelfish2000::TBabelfish2000(std::string app_name)
    : app_name_(std::move(app_name)), executable_path_(RunningExecutablePath()) {}

TBabelfish2000::~TBabelfish2000() {
  // The name has no folder, so the file lands in the current working directory; the bool result is
  // dropped.
  if (auto_create_itl_file_) WriteMissingKeysFile(MissingKeysFileName(executable_path_));
}

void TBabelfish2000::LoadTranslationFile(const std::string& path) {
  std::istringstream stream(ReadWholeFile(path));
  LoadTranslations(stream);
}

void TBabelfish2000::LoadTranslations(std::istream& stream) {
  // Read into fresh lists, so that a stream failing half-way leaves the previous records.
  stream.clear(stream.rdstate() & ~std::ios::eofbit);
  stream.seekg(0);
  if (stream.tellg() == std::streampos(-1)) {
    throw std::ios_base::failure("translation stream: position unavailable");
  }
  // The whole text at once: a record is found by a search, not by reading up to it.
  std::string text;
  std::array<char, 4096> chunk;
  // A final partial chunk makes read fail but leaves gcount above zero, so it is still appended:
  // 5000 bytes arrive as 4096 and 904.
  while (stream.read(chunk.data(), std::streamsize(chunk.size())) || stream.gcount() > 0) {
    text.append(chunk.data(), std::size_t(stream.gcount()));
  }
  if (stream.bad()) throw std::ios_base::failure("translation stream: read error");
  stream.clear(stream.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
  // A record runs to its terminator, in any case; what follows the last one is not a record.
  const std::string lowered = AnsiLowerCase(text);
  std::vector<std::string> keys;
  std::vector<std::string> translations;
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t at = 0;;) {
    const std::size_t hit = lowered.find(kRecordTerminator, at);
    if (hit == std::string::npos) break;
    const std::size_t end = hit + kRecordTerminator.size();
    TranslationRecord parsed = ParseRecord(std::string_view(text).substr(at, end - at), app_name_);
    index.emplace(parsed.key, keys.size());  // the first record of a key counts
    keys.push_back(std::move(parsed.key));
    translations.push_back(std::move(parsed.translation));
    at = end;
  }
  keys_ = std::move(keys);
  translations_ = std::move(translations);
  index_ = std::move(index);
}

std::string TBabelfish2000::TranslateText(std::string_view key,
                                          const std::vector<std::string>& params) {
  const auto found = index_.find(AnsiLowerCase(key));
  if (found == index_.end()) {
    if (auto_create_itl_file_) NoteMissingKey(key);
    return FillPlaceholders(std::string(key), params);
  }
  std::string text = FillPlaceholders(translations_[found->second], params);
  // The handler may change text in place; it gets the key as passed, not lower-cased.
  if (OnTranslated) OnTranslated(*this, std::string(key), text);
  return text;
}

void TBabelfish2000::NoteMissingKey(std::string_view key) {
  std::string line = FormatRecord(key, key);
  // A linear search over the formatted lines keeps each missed key once.
  if (std::find(missing_entries_.begin(), missing_entries_.end(), line) == missing_entries_.end()) {
    missing_entries_.push_back(std::move(line));
  }
}

bool TBabelfish2000::WriteMissingKeysFile(const std::string& path) const {
  // keys_ holds every record, including later duplicates that the index ignores, so those are
  // written too.
  std::vector<std::string> lines = missing_entries_;
  for (size_t i = 0; i < keys_.size(); ++i)
    lines.push_back(FormatRecord(keys_[i], translations_[i]));
  try {
    WriteTextLines(path, lines, "\r\n");
  } catch (const FileError&) {
    return false;
  }
  return true;
}

std::string MissingKeysFileName(std::string_view executable_path) {
  const size_t slash = executable_path.find_last_of('/');
  std::string name(slash == std::string_view::npos ? executable_path
                                                   : executable_path.substr(slash + 1));
  // "/opt/run.bin" gives "run.itl"; ".exe" alone (size 4) fails the size test and becomes
  // ".exe.itl".
  const bool has_short_extension = name.size() > 4 && name[name.size() - 4] == '.';
  if (has_short_extension) {
    name.replace(name.size() - 3, 3, "itl");
  } else {
    name += ".itl";
  }
  return name;
}

}  // namespace stavik
