/*
 * Answers the document-database queries from four public maps that tests fill directly. Each
 * lookup is one exact-key find, and an unknown key gives nullopt, except in MapName, which hands
 * an unknown name back unchanged.
 */
#pragma once
// A document store held in memory, for tests and the test host.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hostlink/document_database.h"

namespace stavik {

// A document store held in memory.
class FakeDatabase : public TDocumentDatabase {
 public:
  std::map<std::string, std::string> programs, maps, entries;
  std::map<std::string, std::vector<std::uint8_t>> documents;

  std::optional<std::string> ProgramPath(const std::string& name) override {
    auto it = programs.find(name);
    return it == programs.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<std::vector<std::uint8_t>> Document(const std::string& name) override {
    auto it = documents.find(name);
    return it == documents.end() ? std::nullopt : std::optional(it->second);
  }
  std::string MapName(const std::string& name) override {
    auto it = maps.find(name);
    // Returning the name itself lets unmapped names pass through as they are.
    return it == maps.end() ? name : it->second;
  }
  std::optional<std::string> EntryPath(const std::string& name) override {
    auto it = entries.find(name);
    return it == entries.end() ? std::nullopt : std::optional(it->second);
  }
};

}  // namespace stavik
