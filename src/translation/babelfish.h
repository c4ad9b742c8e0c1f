#pragma once
// The translator: holds the records of a translation file, answers look-ups by key and
// translates every marked string property of a component tree.

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace stavik {

class Component;
class Persistent;

class TBabelfish2000 {
 public:
  using TranslatedHandler =
      std::function<void(TBabelfish2000& sender, const std::string& key, std::string& text)>;
  using BeforeObjectHandler =
      std::function<void(TBabelfish2000& sender, Persistent& object, bool& go_ahead)>;

  explicit TBabelfish2000(std::string app_name = {});
  // Writes the missing-keys file when AutoCreateItlFile is on; a failed write is ignored, since
  // the program is ending and the file only helps translators.
  ~TBabelfish2000();
  TBabelfish2000(const TBabelfish2000&) = delete;
  TBabelfish2000& operator=(const TBabelfish2000&) = delete;

  // Replaces the loaded records with those of the whole stream (read from position 0). Stream
  // errors propagate as std::ios_base::failure and leave the previous records in place.
  void LoadTranslations(std::istream& stream);
  // Loads a whole file; throws FileError when it is missing or unreadable.
  void LoadTranslationFile(const std::string& path);

  // The translation of `key` (compared lower-cased) or, without a record, the key itself; the
  // placeholders "<%1%>", "<%2%>", ... are then replaced by the parameters.
  std::string TranslateText(std::string_view key, const std::vector<std::string>& params = {});

  // Translates the component and, depth first, every component it owns.
  void TranslateComponent(Component& component);
  // Translates the marked string properties, collections, scale settings and string lists of
  // one object; other nested objects are not entered.
  void TranslateObject(Persistent& object);

  const std::vector<std::string>& Keys() const { return keys_; }
  const std::vector<std::string>& Translations() const { return translations_; }
  const std::vector<std::string>& MissingEntries() const { return missing_entries_; }

  const std::string& AppName() const { return app_name_; }
  const std::string& Prefix() const { return prefix_; }
  void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }

  // When on, keys that look-ups miss are collected and written out at destruction.
  bool AutoCreateItlFile() const { return auto_create_itl_file_; }
  void SetAutoCreateItlFile(bool on) { auto_create_itl_file_ = on; }

  // The executable whose name gives the missing-keys file its name; the running program's own
  // unless set.
  const std::string& ExecutablePath() const { return executable_path_; }
  void SetExecutablePath(std::string path) { executable_path_ = std::move(path); }

  // Writes MissingEntries followed by every loaded record, one per CR LF line. Returns false
  // when the file cannot be written.
  bool WriteMissingKeysFile(const std::string& path) const;

  TranslatedHandler OnTranslated;
  BeforeObjectHandler OnBeforeObject;

 private:
  void NoteMissingKey(std::string_view key);

  std::vector<std::string> keys_;
  std::vector<std::string> translations_;
  std::unordered_map<std::string, std::size_t> index_;  // key: its first place in keys_
  std::vector<std::string> missing_entries_;
  std::string app_name_;
  std::string prefix_ = "BF_";
  std::string executable_path_;
  bool auto_create_itl_file_ = false;
};

// The name of the missing-keys file for an executable: its file name without the folder, with a
// three-letter extension replaced by "itl" ("stavik.exe" gives "stavik.itl") or, when it has
// none, ".itl" appended ("stavik" gives "stavik.itl").
std::string MissingKeysFileName(std::string_view executable_path);

}  // namespace stavik
