#pragma once
// Mouse cursors. A `Cursor` is a number: the built-in cursors have the classic negative
// numbers (crCross is -3, crHandPoint -21), and positive numbers are slots that a program fills
// with a cursor named in its resources (LoadCursorByName). Every cursor ends up as one of the
// desktop's standard shapes, which is what a window back end can show.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stavik {

using Cursor = int;

constexpr Cursor crDefault = 0;
constexpr Cursor crNone = -1;
constexpr Cursor crArrow = -2;
constexpr Cursor crCross = -3;
constexpr Cursor crIBeam = -4;
constexpr Cursor crSizeNESW = -6;
constexpr Cursor crSizeNS = -7;
constexpr Cursor crSizeNWSE = -8;
constexpr Cursor crSizeWE = -9;
constexpr Cursor crUpArrow = -10;
constexpr Cursor crHourGlass = -11;
constexpr Cursor crDrag = -12;
constexpr Cursor crNoDrop = -13;
constexpr Cursor crHSplit = -14;
constexpr Cursor crVSplit = -15;
constexpr Cursor crMultiDrag = -16;
constexpr Cursor crSQLWait = -17;
constexpr Cursor crNo = -18;
constexpr Cursor crAppStart = -19;
constexpr Cursor crHelp = -20;
constexpr Cursor crHandPoint = -21;
constexpr Cursor crSizeAll = -22;

// The shapes a back end knows how to show.
enum class CursorShape : std::uint8_t {
  kArrow,
  kIBeam,
  kWait,
  kCrosshair,
  kWaitArrow,
  kSizeNWSE,
  kSizeNESW,
  kSizeWE,
  kSizeNS,
  kSizeAll,
  kNo,
  kHand,
  kHidden,
};

// The shape shown for a cursor number. Empty slots and unknown numbers show the arrow.
CursorShape ShapeOfCursor(Cursor cursor);

// Fills slot `slot` (a positive number) with the cursor of that resource name. The program's
// cursor resources are drawn with standard shapes: "CURHAND" is the hand, the zoom cursors
// ("CURZOOMW", "CURZOOMD", "CURZOOMP") the crosshair. Returns false, and leaves the slot as it
// was, for a slot below 1 or a name that is not known.
bool LoadCursorByName(Cursor slot, std::string_view resource_name);

// Identifier <-> number of the built-in cursors ("crHandPoint" <-> -21), as window descriptions
// write them. Identifiers compare without regard to case.
std::optional<Cursor> CursorFromIdentifier(std::string_view identifier);
std::string CursorToIdentifier(Cursor cursor);  // the number in decimal when it has no name

}  // namespace stavik
