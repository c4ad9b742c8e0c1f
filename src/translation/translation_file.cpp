/*
 * Reads, splits, decodes and writes the records of a translation file. ReadUntil pulls the raw
 * text of one record from a stream in fixed chunks and leaves the stream just behind a terminator
 * matched ignoring case. ParseRecord then cuts that text at "[", "]=" and the record terminator,
 * passing the key through NormalizeKey and the translation through DecodeTranslation. FormatRecord
 * goes the other way, escaping line feeds so that DecodeTranslation turns them back. ReadUntil
 * lower-cases byte for byte, so its positions in the lowered copy are positions in the raw text.
 */
#include "translation/translation_file.h"

#include <array>

#include "translation/ansi_case.h"
#include "translation/replace_text.h"

namespace stavik {
namespace {

constexpr std::streamsize kChunkSize = 256;

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

// The text between `from` and `to`, or empty when the markers are in the wrong order.
std::string_view Between(std::string_view text, size_t from, size_t to) {
  // A missing marker (npos) or one found before the start gives an empty view, so a record without
  // "]=" gets an empty key.
  if (to == std::string_view::npos || to < from) return {};
  return text.substr(from, to - from);
}

}  // namespace

std::string NormalizeKey(std::string_view raw_key) {
  std::string key;
  key.reserve(raw_key.size());
  for (char c : raw_key) {
    const bool blank = c == ' ' || c == '\t' || IsLineBreak(c);
    // Example: "  Foo\t Bar\n" becomes "foo bar ": the leading blanks are dropped while the key is
    // still empty, the tab and blank make one blank, and the final line break leaves a trailing
    // blank.
    if (blank) {
      // Collapsing each run to one blank as it is built, and dropping the leading ones.
      if (!key.empty() && key.back() != ' ') key += ' ';
    } else {
      key += AnsiLowerChar(c);
    }
  }
  return key;
}

std::string DecodeTranslation(std::string_view raw_translation, std::string_view app_name) {
  std::string text(raw_translation);
  for (char& c : text) {
    // Line breaks are blanked first, so a translation written over two lines joins with a blank,
    // and only the two-character escape can put a line feed into the result.
    if (IsLineBreak(c)) c = ' ';
  }
  // The escape is matched exactly, the placeholder in any case; "Hi\\nthere" becomes "Hi", a line
  // feed, then "there".
  text = ReplaceText(text, "\\n", "\n", false);
  return ReplaceText(text, "<%APPNAME%>", app_name, true);
}

ReadUntilResult ReadUntil(std::istream& stream, std::string_view terminator) {
  // The start position is needed to seek back behind the terminator after a chunk has read past
  // it, so a stream that cannot report its position is refused.
  const std::streampos start = stream.tellg();
  if (start == std::streampos(-1)) {
    throw std::ios_base::failure("translation stream: position unavailable");
  }
  const std::string needle = AnsiLowerCase(terminator);

  ReadUntilResult result;
  std::string lowered;
  std::array<char, kChunkSize> chunk;
  // Searching the still empty buffer first makes an empty terminator match at once: nothing is
  // read and the result is empty with found set.
  size_t hit = lowered.find(needle);
  while (hit == std::string::npos) {
    stream.read(chunk.data(), kChunkSize);
    const std::streamsize got = stream.gcount();
    if (stream.bad()) throw std::ios_base::failure("translation stream: read error");
    // Only the new bytes, plus the tail that a terminator may straddle, need searching.
    const size_t resume = lowered.size() >= needle.size() ? lowered.size() - needle.size() + 1 : 0;
    result.text.append(chunk.data(), static_cast<size_t>(got));
    for (std::streamsize i = 0; i < got; ++i) lowered += AnsiLowerChar(chunk[i]);
    hit = lowered.find(needle, resume);
    // A read shorter than a chunk means the end was reached (a bad stream threw above), so the
    // loop stops whether or not the terminator was found.
    if (got < kChunkSize) break;
  }
  // Reaching the end sets eofbit and failbit; clearing them lets the seek below and the next
  // call's reads work.
  stream.clear(stream.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
  if (hit == std::string::npos) return result;

  // Drops the bytes read past the terminator; hit indexes the lowered copy, which has the same
  // length as the text.
  result.text.resize(hit + needle.size());
  result.found = true;
  // Rewinds to just behind the terminator, so the bytes trimmed off are read again by the next
  // call.
  stream.seekg(start + static_cast<std::streamoff>(result.text.size()));
  return result;
}

TranslationRecord ParseRecord(std::string_view record_text, std::string_view app_name) {
  const size_t open = record_text.find('[');
  const size_t key_from = open == std::string_view::npos ? 0 : open + 1;
  const size_t equals = record_text.find("]=");
  // Without a terminator, end is npos and Between gives an empty translation even when "]=" is
  // present.
  const size_t end = record_text.find(kRecordTerminator);

  TranslationRecord record;
  record.key = NormalizeKey(Between(record_text, key_from, equals));
  if (equals != std::string_view::npos) {
    record.translation = DecodeTranslation(Between(record_text, equals + 2, end), app_name);
  }
  return record;
}

std::string FormatRecord(std::string_view key, std::string_view translation) {
  std::string line = "[";
  line += key;
  line += "]=";
  // Escaping line feeds keeps each record on one line of the written file.
  line += ReplaceText(translation, "\n", "\\n", false);
  line += kRecordTerminator;
  return line;
}

}  // namespace stavik
