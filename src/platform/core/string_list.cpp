/*
 * Stores the lines in a vector and sends every change through Changed(), which fires OnChange only
 * after the vector has been updated, so a handler already sees the new lines. Index checks for
 * reading, replacing, inserting and deleting all go through CheckIndex, and the text form is
 * joined and split here as well.
 */
#include "platform/core/string_list.h"

#include <stdexcept>

#include "platform/core/class_builder.h"

namespace stavik {

const ClassInfo& StringList::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<StringList>("TStringList", Persistent::StaticClassInfo()).Build();
  return info;
}

// `limit` is Count() for reading, replacing and deleting, but Count() + 1 for Insert, so inserting
// at index Count() appends the line.
void StringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) {
    throw std::out_of_range("list index " + std::to_string(index) + " out of bounds");
  }
}

const std::string& StringList::Line(int index) const {
  CheckIndex(index, Count());
  return lines_[index];
}

void StringList::SetLine(int index, std::string line) {
  CheckIndex(index, Count());
  lines_[index] = std::move(line);
  Changed();
}

void StringList::Add(std::string line) {
  lines_.push_back(std::move(line));
  Changed();
}

void StringList::Insert(int index, std::string line) {
  CheckIndex(index, Count() + 1);
  lines_.insert(lines_.begin() + index, std::move(line));
  Changed();
}

void StringList::Delete(int index) {
  CheckIndex(index, Count());
  lines_.erase(lines_.begin() + index);
  Changed();
}

// Notifies even when the list was already empty.
void StringList::Clear() {
  lines_.clear();
  Changed();
}

void StringList::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

int StringList::IndexOf(std::string_view line) const {
  for (int i = 0; i < Count(); ++i) {
    if (lines_[i] == line) return i;
  }
  return -1;
}

std::string StringList::Text() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  return text;
}

// A separator ends a line: "a\r\nb\n" gives "a" and "b", so a final newline adds no empty line,
// while "a\n\nb" keeps the empty middle line. Text() of an empty list is "".
void StringList::SetText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // A "\r" directly before "\n" counts as one separator, not two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  SetLines(std::move(lines));
}

}  // namespace stavik
