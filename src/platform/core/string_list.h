#pragma once
// A list of text lines published as an object property (a memo's lines, a list of items).
// Descriptions write it as `Lines.Strings = ('first' 'second')`.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/persistent.h"

namespace stavik {

class StringList : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  StringList() = default;
  // Copies take the lines only: the copy's OnChange stays its own, so that a copy never
  // notifies the owner of the original. Assignment notifies like any other change.
  StringList(const StringList& other) : Persistent(other), lines_(other.lines_) {}
  StringList& operator=(const StringList& other) {
    if (this != &other) SetLines(other.lines_);
    return *this;
  }

  int Count() const { return static_cast<int>(lines_.size()); }
  // Index errors throw std::out_of_range.
  const std::string& Line(int index) const;
  void SetLine(int index, std::string line);
  void Add(std::string line);
  void Insert(int index, std::string line);
  void Delete(int index);
  void Clear();
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  // First index of a line equal to `line` (exact comparison), or -1.
  int IndexOf(std::string_view line) const;

  // The lines joined with "\n"; SetText splits at "\r\n", "\n" or "\r".
  std::string Text() const;
  void SetText(std::string_view text);

  // Fired after every change, so the owner can repaint.
  NotifyEvent OnChange;

 private:
  void Changed() { OnChange(this); }
  void CheckIndex(int index, int limit) const;

  std::vector<std::string> lines_;
};

}  // namespace stavik
