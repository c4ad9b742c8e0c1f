#pragma once
// The translation file: single-byte text made of records
//   <ignored text without "["> "[" key "]=" translation "|$$"
// Text after the last "|$$" is ignored; keys and translations may span several lines.

#include <istream>
#include <string>
#include <string_view>

namespace stavik {

inline constexpr std::string_view kRecordTerminator = "|$$";

// Lower-cased, line breaks and tabs made blanks, blank runs collapsed, leading blanks removed.
// Trailing blanks stay.
std::string NormalizeKey(std::string_view raw_key);

// Line breaks become blanks, the two characters "\n" become a line feed and "<%APPNAME%>" (any
// case) becomes `app_name`.
std::string DecodeTranslation(std::string_view raw_translation, std::string_view app_name);

struct ReadUntilResult {
  std::string text;  // up to and including the terminator when found
  bool found = false;
};

// Reads from the current position up to the first occurrence of `terminator` (compared
// ignoring case) and leaves the stream just behind it. When the terminator does not occur the
// rest of the stream has been consumed and `found` is false. A stream that fails for any reason
// other than reaching its end raises std::ios_base::failure.
ReadUntilResult ReadUntil(std::istream& stream, std::string_view terminator);

struct TranslationRecord {
  std::string key;          // normalised
  std::string translation;  // decoded
};

// Splits the text of one record as returned by ReadUntil. A record without "[" takes its key
// from the start of the text; one without "]=" has an empty key and an empty translation.
TranslationRecord ParseRecord(std::string_view record_text, std::string_view app_name);

// One line of a written translation file, without the line ending. Line feeds in the
// translation are written as "\n" so the record reads back unchanged.
std::string FormatRecord(std::string_view key, std::string_view translation);

}  // namespace stavik
