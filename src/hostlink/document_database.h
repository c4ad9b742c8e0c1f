#pragma once
// What the server asks of a document store when one is assigned. The calculator assigns none;
// the server then answers as "no database" (empty answers, "No database assigned.").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stavik {

class TDocumentDatabase {
 public:
  virtual ~TDocumentDatabase() = default;
  // The path of the program stored under `name`.
  virtual std::optional<std::string> ProgramPath(const std::string& name) = 0;
  // The document stored under `name`.
  virtual std::optional<std::vector<std::uint8_t>> Document(const std::string& name) = 0;
  // The name `name` maps to; `name` itself when it maps to nothing.
  virtual std::string MapName(const std::string& name) = 0;
  // The stored path of the entry named `name`.
  virtual std::optional<std::string> EntryPath(const std::string& name) = 0;
};

}  // namespace stavik
