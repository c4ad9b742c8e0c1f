/*
 * Most enumerations come with an EnumSize overload that returns their last enumerator plus one,
 * and with an EnumNames table that pairs every value with its spelling. The settings classes pass
 * these tables to ClassBuilder's Enum, as the background and cross hair classes do, so a property
 * is read and written by name. TItemKind has neither, since it tags display list items. Pen styles
 * belong to the platform and get a plain list of strings instead.
 */
#pragma once
// The enumerations of the chart control and its settings objects, stored as one byte in
// declaration order, with the value names window descriptions use.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"

namespace stavik {

// The values are fixed (2, 3, 8) rather than counted from zero, so a new kind needs its own
// distinct value. No EnumSize bounds this enum.
enum TItemKind : std::uint8_t { ikLine = 2, ikDrawTo = 3, ikMoveTo = 8 };

enum GridStyleType : std::uint8_t {
  gsNone,
  gsPoints,
  gsVertLines,
  gsHorizLines,
  gsLines,
  gsHorizDotLines,
  gsVertDotLines,
  gsDotLines
};
// The size is taken from the last enumerator: gsDotLines is 7, so this returns 8. A value added
// after gsDotLines has to replace it here too, or anything sized by EnumSize misses it.
constexpr std::size_t EnumSize(GridStyleType) {
  return gsDotLines + 1;
}
enum TShadowStyle : std::uint8_t { ssFlying, ssBox };
constexpr std::size_t EnumSize(TShadowStyle) {
  return ssBox + 1;
}
enum TCaptionAnchorHoriz : std::uint8_t {
  cahControlLeft,
  cahChartLeft,
  cahChartCenter,
  cahChartRight,
  cahControlRight
};
constexpr std::size_t EnumSize(TCaptionAnchorHoriz) {
  return cahControlRight + 1;
}
enum TCaptionAnchorVert : std::uint8_t {
  cavControlTop,
  cavChartTop,
  cavChartCenter,
  cavChartBottom,
  cavControlBottom
};
constexpr std::size_t EnumSize(TCaptionAnchorVert) {
  return cavControlBottom + 1;
}
// maRotZOnly is 14, so EnumSize gives 15, and the table below lists all fifteen in the same order.
enum TMouseActMode : std::uint8_t {
  maNone,
  maPan,
  maPanHoriz,
  maPanVert,
  maRubberBand,
  maZoom,
  maZoomWind,
  maZoomWindPos,
  maZoomDrag,
  maDragCrossH,
  maDragLabel,
  maRotate,
  maRotAndZoom,
  maRotXOnly,
  maRotZOnly
};
constexpr std::size_t EnumSize(TMouseActMode) {
  return maRotZOnly + 1;
}
enum TrcLayout : std::uint8_t {
  rcl_X1Bottom_Y1Left,
  rcl_X1Bottom_Y2Left,
  rcl_X1Bottom_Y3Left,
  rcl_X1Bottom_Y4Left,
  rcl_X1Bottom_Y2Both,
  rcl_X2Bottom_Y2Left,
  rcl_X2Both_Y2Both
};
constexpr std::size_t EnumSize(TrcLayout) {
  return rcl_X2Both_Y2Both + 1;
}
enum TTextBkStyle : std::uint8_t { tbClear, tbSolid };
constexpr std::size_t EnumSize(TTextBkStyle) {
  return tbSolid + 1;
}
// bfStretch, value 1, is the fill a new plot background starts with.
enum TBkgFill : std::uint8_t { bfSimple, bfStretch, bfTile };
constexpr std::size_t EnumSize(TBkgFill) {
  return bfTile + 1;
}
// bamNone, value 0, is a new background's area mode, and AreaColor and the four area edges go with
// the other modes.
enum TBGAreaMode : std::uint8_t {
  bamNone,
  bamLeft,
  bamRight,
  bamTop,
  bamBottom,
  bamVStripe,
  bamHStripe,
  bamRect
};
constexpr std::size_t EnumSize(TBGAreaMode) {
  return bamRect + 1;
}
enum TTxtLblAttachMode : std::uint8_t { tlamNone, tlamXOnly, tlamYOnly, tlamBoth };
constexpr std::size_t EnumSize(TTxtLblAttachMode) {
  return tlamBoth + 1;
}
enum TVerticalAlignment : std::uint8_t { vaTop, vaCenter, vaBottom };
constexpr std::size_t EnumSize(TVerticalAlignment) {
  return vaBottom + 1;
}
// tlsimple keeps its lower-case s, and the table below uses the same spelling. Renaming either
// changes the name stored in window descriptions.
enum TTxtLblMode : std::uint8_t { tlOff, tlsimple, tlBox, tlUnderline, tlShadow };
constexpr std::size_t EnumSize(TTxtLblMode) {
  return tlShadow + 1;
}
// chOff, value 0, is the mode a new cross hair starts with.
enum TCrossHMode : std::uint8_t { chOff, chHoriz, chVert, chBoth };
constexpr std::size_t EnumSize(TCrossHMode) {
  return chBoth + 1;
}
// slTop and slLeft both hold 0 but belong to separate enums, so each has its own EnumSize overload
// and its own name table.
enum TScaleLocHoriz : std::uint8_t { slTop, slBottom };
constexpr std::size_t EnumSize(TScaleLocHoriz) {
  return slBottom + 1;
}
enum TScaleLocVert : std::uint8_t { slLeft, slRight };
constexpr std::size_t EnumSize(TScaleLocVert) {
  return slRight + 1;
}

// Each row pairs a value with the exact spelling of its enumerator, in declaration order. A value
// added to the enum needs a row here as well.
inline constexpr EnumNames<GridStyleType> kGridStyleNames({
    {gsNone, "gsNone"},
    {gsPoints, "gsPoints"},
    {gsVertLines, "gsVertLines"},
    {gsHorizLines, "gsHorizLines"},
    {gsLines, "gsLines"},
    {gsHorizDotLines, "gsHorizDotLines"},
    {gsVertDotLines, "gsVertDotLines"},
    {gsDotLines, "gsDotLines"},
});

inline constexpr EnumNames<TShadowStyle> kShadowStyleNames({
    {ssFlying, "ssFlying"},
    {ssBox, "ssBox"},
});

inline constexpr EnumNames<TCaptionAnchorHoriz> kCaptionAnchorHorizNames({
    {cahControlLeft, "cahControlLeft"},
    {cahChartLeft, "cahChartLeft"},
    {cahChartCenter, "cahChartCenter"},
    {cahChartRight, "cahChartRight"},
    {cahControlRight, "cahControlRight"},
});

inline constexpr EnumNames<TCaptionAnchorVert> kCaptionAnchorVertNames({
    {cavControlTop, "cavControlTop"},
    {cavChartTop, "cavChartTop"},
    {cavChartCenter, "cavChartCenter"},
    {cavChartBottom, "cavChartBottom"},
    {cavControlBottom, "cavControlBottom"},
});

inline constexpr EnumNames<TMouseActMode> kMouseActModeNames({
    {maNone, "maNone"},
    {maPan, "maPan"},
    {maPanHoriz, "maPanHoriz"},
    {maPanVert, "maPanVert"},
    {maRubberBand, "maRubberBand"},
    {maZoom, "maZoom"},
    {maZoomWind, "maZoomWind"},
    {maZoomWindPos, "maZoomWindPos"},
    {maZoomDrag, "maZoomDrag"},
    {maDragCrossH, "maDragCrossH"},
    {maDragLabel, "maDragLabel"},
    {maRotate, "maRotate"},
    {maRotAndZoom, "maRotAndZoom"},
    {maRotXOnly, "maRotXOnly"},
    {maRotZOnly, "maRotZOnly"},
});

inline constexpr EnumNames<TrcLayout> kLayoutNames({
    {rcl_X1Bottom_Y1Left, "rcl_X1Bottom_Y1Left"},
    {rcl_X1Bottom_Y2Left, "rcl_X1Bottom_Y2Left"},
    {rcl_X1Bottom_Y3Left, "rcl_X1Bottom_Y3Left"},
    {rcl_X1Bottom_Y4Left, "rcl_X1Bottom_Y4Left"},
    {rcl_X1Bottom_Y2Both, "rcl_X1Bottom_Y2Both"},
    {rcl_X2Bottom_Y2Left, "rcl_X2Bottom_Y2Left"},
    {rcl_X2Both_Y2Both, "rcl_X2Both_Y2Both"},
});

inline constexpr EnumNames<TTextBkStyle> kTextBkStyleNames({
    {tbClear, "tbClear"},
    {tbSolid, "tbSolid"},
});

inline constexpr EnumNames<TBkgFill> kBkgFillNames({
    {bfSimple, "bfSimple"},
    {bfStretch, "bfStretch"},
    {bfTile, "bfTile"},
});

inline constexpr EnumNames<TBGAreaMode> kBGAreaModeNames({
    {bamNone, "bamNone"},
    {bamLeft, "bamLeft"},
    {bamRight, "bamRight"},
    {bamTop, "bamTop"},
    {bamBottom, "bamBottom"},
    {bamVStripe, "bamVStripe"},
    {bamHStripe, "bamHStripe"},
    {bamRect, "bamRect"},
});

inline constexpr EnumNames<TTxtLblAttachMode> kTxtLblAttachModeNames({
    {tlamNone, "tlamNone"},
    {tlamXOnly, "tlamXOnly"},
    {tlamYOnly, "tlamYOnly"},
    {tlamBoth, "tlamBoth"},
});

inline constexpr EnumNames<TVerticalAlignment> kVerticalAlignmentNames({
    {vaTop, "vaTop"},
    {vaCenter, "vaCenter"},
    {vaBottom, "vaBottom"},
});

// The spelling here has to match the enumerator tlsimple, lower-case s included.
inline constexpr EnumNames<TTxtLblMode> kTxtLblModeNames({
    {tlOff, "tlOff"},
    {tlsimple, "tlsimple"},
    {tlBox, "tlBox"},
    {tlUnderline, "tlUnderline"},
    {tlShadow, "tlShadow"},
});

inline constexpr EnumNames<TCrossHMode> kCrossHModeNames({
    {chOff, "chOff"},
    {chHoriz, "chHoriz"},
    {chVert, "chVert"},
    {chBoth, "chBoth"},
});

inline constexpr EnumNames<TScaleLocHoriz> kScaleLocHorizNames({
    {slTop, "slTop"},
    {slBottom, "slBottom"},
});

inline constexpr EnumNames<TScaleLocVert> kScaleLocVertNames({
    {slLeft, "slLeft"},
    {slRight, "slRight"},
});

// The platform's pen styles, in their declaration order.
inline std::vector<std::string> PenStyleNames() {
  // The list pairs names with no values, so only its order ties each name to a style: psSolid
  // first, psClear sixth. The cross hair's LineType is described through this list.
  return {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear"};
}

}  // namespace stavik
