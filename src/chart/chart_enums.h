#pragma once
// The enumerations of the chart control and its settings objects, stored as one byte in
// declaration order, with the value names window descriptions use.

#include <cstdint>
#include <string>
#include <vector>

namespace stavik {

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
enum TShadowStyle : std::uint8_t { ssFlying, ssBox };
enum TCaptionAnchorHoriz : std::uint8_t {
  cahControlLeft,
  cahChartLeft,
  cahChartCenter,
  cahChartRight,
  cahControlRight
};
enum TCaptionAnchorVert : std::uint8_t {
  cavControlTop,
  cavChartTop,
  cavChartCenter,
  cavChartBottom,
  cavControlBottom
};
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
enum TrcLayout : std::uint8_t {
  rcl_X1Bottom_Y1Left,
  rcl_X1Bottom_Y2Left,
  rcl_X1Bottom_Y3Left,
  rcl_X1Bottom_Y4Left,
  rcl_X1Bottom_Y2Both,
  rcl_X2Bottom_Y2Left,
  rcl_X2Both_Y2Both
};
enum TTextBkStyle : std::uint8_t { tbClear, tbSolid };
enum TBkgFill : std::uint8_t { bfSimple, bfStretch, bfTile };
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
enum TTxtLblAttachMode : std::uint8_t { tlamNone, tlamXOnly, tlamYOnly, tlamBoth };
enum TVerticalAlignment : std::uint8_t { vaTop, vaCenter, vaBottom };
enum TTxtLblMode : std::uint8_t { tlOff, tlsimple, tlBox, tlUnderline, tlShadow };
enum TCrossHMode : std::uint8_t { chOff, chHoriz, chVert, chBoth };
enum TScaleLocHoriz : std::uint8_t { slTop, slBottom };
enum TScaleLocVert : std::uint8_t { slLeft, slRight };

inline std::vector<std::string> GridStyleNames() {
  return {"gsNone",  "gsPoints",        "gsVertLines",    "gsHorizLines",
          "gsLines", "gsHorizDotLines", "gsVertDotLines", "gsDotLines"};
}
inline std::vector<std::string> ShadowStyleNames() {
  return {"ssFlying", "ssBox"};
}
inline std::vector<std::string> CaptionAnchorHorizNames() {
  return {"cahControlLeft", "cahChartLeft", "cahChartCenter", "cahChartRight", "cahControlRight"};
}
inline std::vector<std::string> CaptionAnchorVertNames() {
  return {"cavControlTop", "cavChartTop", "cavChartCenter", "cavChartBottom", "cavControlBottom"};
}
inline std::vector<std::string> MouseActModeNames() {
  return {"maNone",      "maPan",      "maPanHoriz",    "maPanVert",  "maRubberBand",
          "maZoom",      "maZoomWind", "maZoomWindPos", "maZoomDrag", "maDragCrossH",
          "maDragLabel", "maRotate",   "maRotAndZoom",  "maRotXOnly", "maRotZOnly"};
}
inline std::vector<std::string> LayoutNames() {
  return {"rcl_X1Bottom_Y1Left", "rcl_X1Bottom_Y2Left", "rcl_X1Bottom_Y3Left",
          "rcl_X1Bottom_Y4Left", "rcl_X1Bottom_Y2Both", "rcl_X2Bottom_Y2Left",
          "rcl_X2Both_Y2Both"};
}
inline std::vector<std::string> TextBkStyleNames() {
  return {"tbClear", "tbSolid"};
}
inline std::vector<std::string> BkgFillNames() {
  return {"bfSimple", "bfStretch", "bfTile"};
}
inline std::vector<std::string> BGAreaModeNames() {
  return {"bamNone",   "bamLeft",    "bamRight",   "bamTop",
          "bamBottom", "bamVStripe", "bamHStripe", "bamRect"};
}
inline std::vector<std::string> TxtLblAttachModeNames() {
  return {"tlamNone", "tlamXOnly", "tlamYOnly", "tlamBoth"};
}
inline std::vector<std::string> VerticalAlignmentNames() {
  return {"vaTop", "vaCenter", "vaBottom"};
}
inline std::vector<std::string> TxtLblModeNames() {
  return {"tlOff", "tlsimple", "tlBox", "tlUnderline", "tlShadow"};
}
inline std::vector<std::string> CrossHModeNames() {
  return {"chOff", "chHoriz", "chVert", "chBoth"};
}
inline std::vector<std::string> PenStyleNames() {
  return {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear"};
}
inline std::vector<std::string> ScaleLocHorizNames() {
  return {"slTop", "slBottom"};
}
inline std::vector<std::string> ScaleLocVertNames() {
  return {"slLeft", "slRight"};
}

}  // namespace stavik
