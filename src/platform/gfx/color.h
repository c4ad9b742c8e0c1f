#pragma once
// Colours are 32-bit values 0x00BBGGRR (255 is red, 0x800000 dark blue). A value with the high
// bit set, 0x80000000 + index, names one of the desktop's system colours; ResolveColor turns it
// into a plain colour from one fixed classic palette before anything is drawn with it.

#include <cstdint>

namespace stavik {

using Color = std::uint32_t;

constexpr Color kSystemColorFlag = 0x80000000u;

// Indices of the system colours, in the classic desktop order.
enum class SystemColor : std::uint8_t {
  kScrollBar = 0,
  kBackground = 1,
  kActiveCaption = 2,
  kInactiveCaption = 3,
  kMenu = 4,
  kWindow = 5,
  kWindowFrame = 6,
  kMenuText = 7,
  kWindowText = 8,
  kCaptionText = 9,
  kActiveBorder = 10,
  kInactiveBorder = 11,
  kAppWorkspace = 12,
  kHighlight = 13,
  kHighlightText = 14,
  kBtnFace = 15,
  kBtnShadow = 16,
  kGrayText = 17,
  kBtnText = 18,
  kInactiveCaptionText = 19,
  kBtnHighlight = 20,
  k3DDkShadow = 21,
  k3DLight = 22,
  kInfoText = 23,
  kInfoBk = 24,
  kHotLight = 26,
  kGradientActiveCaption = 27,
  kGradientInactiveCaption = 28,
  kMenuHilight = 29,
  kMenuBar = 30,
};

constexpr int kSystemColorCount = 31;

constexpr Color RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Color(red) | (Color(green) << 8) | (Color(blue) << 16);
}
constexpr std::uint8_t RedOf(Color c) {
  return std::uint8_t(c & 0xFF);
}
constexpr std::uint8_t GreenOf(Color c) {
  return std::uint8_t((c >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(Color c) {
  return std::uint8_t((c >> 16) & 0xFF);
}

constexpr Color SystemColorValue(SystemColor index) {
  return kSystemColorFlag | Color(static_cast<std::uint8_t>(index));
}
constexpr bool IsSystemColor(Color c) {
  return (c & kSystemColorFlag) != 0;
}

// A plain 0x00BBGGRR colour. System colours come from the palette; an index the palette does
// not know resolves to black. Plain colours lose any stray bits in their top byte.
Color ResolveColor(Color c);

// Frequently used colours.
constexpr Color kColorBlack = 0x000000;
constexpr Color kColorWhite = 0xFFFFFF;
constexpr Color kColorRed = 0x0000FF;
constexpr Color kColorGreen = 0x008000;
constexpr Color kColorBlue = 0xFF0000;
constexpr Color kColorNavy = 0x800000;
constexpr Color kColorGray = 0x808080;
constexpr Color kColorSilver = 0xC0C0C0;
constexpr Color kColorYellow = 0x00FFFF;

constexpr Color kColorBtnFace = SystemColorValue(SystemColor::kBtnFace);            // 0x8000000F
constexpr Color kColorBtnShadow = SystemColorValue(SystemColor::kBtnShadow);        // 0x80000010
constexpr Color kColorGrayText = SystemColorValue(SystemColor::kGrayText);          // 0x80000011
constexpr Color kColorBtnText = SystemColorValue(SystemColor::kBtnText);            // 0x80000012
constexpr Color kColorBtnHighlight = SystemColorValue(SystemColor::kBtnHighlight);  // 0x80000014
constexpr Color kColorWindow = SystemColorValue(SystemColor::kWindow);              // 0x80000005
constexpr Color kColorWindowText = SystemColorValue(SystemColor::kWindowText);      // 0x80000008
constexpr Color kColorHighlight = SystemColorValue(SystemColor::kHighlight);        // 0x8000000D
constexpr Color kColorHighlightText = SystemColorValue(SystemColor::kHighlightText);
constexpr Color kColor3DDkShadow = SystemColorValue(SystemColor::k3DDkShadow);
constexpr Color kColor3DLight = SystemColorValue(SystemColor::k3DLight);
constexpr Color kColorInfoBk = SystemColorValue(SystemColor::kInfoBk);
constexpr Color kColorInfoText = SystemColorValue(SystemColor::kInfoText);

}  // namespace stavik
