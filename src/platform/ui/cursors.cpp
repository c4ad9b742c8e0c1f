/*
 * Turns cursor numbers into the shapes a back end can show, and built-in cursor identifiers into
 * numbers and back. Numbers of zero or below are looked up in the built-in table; positive numbers
 * are slots in one process-wide map that LoadCursorByName fills from the resource table. A slot
 * nobody filled, or a number missing from the table, gives the arrow. Identifier and resource
 * names are matched with ASCII case folding.
 */
#include "platform/ui/cursors.h"

#include <map>
#include <utility>

namespace stavik {
namespace {

struct BuiltIn {
  Cursor cursor;
  const char* identifier;
  CursorShape shape;
};

// Serves both ShapeOfCursor and the identifier lookups, so a new built-in cursor needs its number,
// identifier and shape here.
constexpr BuiltIn kBuiltIns[] = {
    {crDefault, "crDefault", CursorShape::kArrow},
    {crNone, "crNone", CursorShape::kHidden},
    {crArrow, "crArrow", CursorShape::kArrow},
    {crCross, "crCross", CursorShape::kCrosshair},
    {crIBeam, "crIBeam", CursorShape::kIBeam},
    {crSizeNESW, "crSizeNESW", CursorShape::kSizeNESW},
    {crSizeNS, "crSizeNS", CursorShape::kSizeNS},
    {crSizeNWSE, "crSizeNWSE", CursorShape::kSizeNWSE},
    {crSizeWE, "crSizeWE", CursorShape::kSizeWE},
    {crUpArrow, "crUpArrow", CursorShape::kArrow},
    {crHourGlass, "crHourGlass", CursorShape::kWait},
    {crDrag, "crDrag", CursorShape::kArrow},
    {crNoDrop, "crNoDrop", CursorShape::kNo},
    {crHSplit, "crHSplit", CursorShape::kSizeWE},
    {crVSplit, "crVSplit", CursorShape::kSizeNS},
    {crMultiDrag, "crMultiDrag", CursorShape::kArrow},
    {crSQLWait, "crSQLWait", CursorShape::kWait},
    {crNo, "crNo", CursorShape::kNo},
    {crAppStart, "crAppStart", CursorShape::kWaitArrow},
    {crHelp, "crHelp", CursorShape::kArrow},
    {crHandPoint, "crHandPoint", CursorShape::kHand},
    {crSizeAll, "crSizeAll", CursorShape::kSizeAll},
};

constexpr std::pair<const char*, CursorShape> kResources[] = {
    {"CURHAND", CursorShape::kHand},
    {"CURZOOMW", CursorShape::kCrosshair},
    {"CURZOOMD", CursorShape::kCrosshair},
    {"CURZOOMP", CursorShape::kCrosshair},
};

// Created on first use and shared by every caller; loading the same slot again replaces its shape.
std::map<Cursor, CursorShape>& Slots() {
  static std::map<Cursor, CursorShape> slots;
  return slots;
}

// Only A to Z are folded; every other byte must match exactly, so "crhandpoint" equals
// "crHandPoint".
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

CursorShape ShapeOfCursor(Cursor cursor) {
  // Positive numbers never reach the table, so slot 3 shows the arrow until LoadCursorByName(3,
  // ...) succeeds.
  if (cursor > 0) {
    auto it = Slots().find(cursor);
    return it == Slots().end() ? CursorShape::kArrow : it->second;
  }
  for (const BuiltIn& b : kBuiltIns)
    if (b.cursor == cursor) return b.shape;
  return CursorShape::kArrow;
}

bool LoadCursorByName(Cursor slot, std::string_view resource_name) {
  if (slot < 1) return false;
  for (const auto& [name, shape] : kResources) {
    if (EqualIgnoringCase(name, resource_name)) {
      Slots()[slot] = shape;
      return true;
    }
  }
  return false;
}

std::optional<Cursor> CursorFromIdentifier(std::string_view identifier) {
  for (const BuiltIn& b : kBuiltIns)
    if (EqualIgnoringCase(b.identifier, identifier)) return b.cursor;
  // Checked after the table, as an extra spelling that reads back as crSizeAll.
  if (EqualIgnoringCase(identifier, "crSize")) return crSizeAll;
  return std::nullopt;
}

std::string CursorToIdentifier(Cursor cursor) {
  for (const BuiltIn& b : kBuiltIns)
    if (b.cursor == cursor) return b.identifier;
  // Slots and unknown numbers come out in decimal, for example 3 gives "3" and -5 gives "-5".
  return std::to_string(cursor);
}

}  // namespace stavik
