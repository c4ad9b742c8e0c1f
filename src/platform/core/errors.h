#pragma once
// Exceptions of the object model. Each carries one message text that names what went wrong.

#include <stdexcept>
#include <string>

namespace stavik {

// Reading or writing a published property failed: unknown name, wrong kind, read-only,
// a value outside the property's range or an unknown enumeration name.
class PropertyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A component operation failed: an invalid or duplicate name, an unknown or abstract class.
class ComponentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be read or written.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A window description could not be loaded. The message reads "<file>:<line>: <problem>".
class LoaderError : public std::runtime_error {
 public:
  LoaderError(std::string file, int line, const std::string& problem)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + problem),
        file_(std::move(file)),
        line_(line),
        problem_(problem) {}

  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string file_;
  int line_;
  std::string problem_;
};

}  // namespace stavik
