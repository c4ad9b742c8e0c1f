#pragma once
// The published font of a control (class "TFont" in window descriptions): Name, Height, Size,
// Style and Color around the drawing layer's font description. Every change that alters the
// description fires OnChange and tells the owning control, which repaints and stops following
// its parent's font.
//
// The C++ name differs from the description's only because `Font` is already the drawing
// layer's plain description struct.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/persistent.h"
#include "platform/gfx/font.h"

namespace stavik {

// Members of the Style set, as bits.
enum FontStyleBit : std::uint8_t {
  fsBold = 1 << 0,
  fsItalic = 1 << 1,
  fsUnderline = 1 << 2,
  fsStrikeOut = 1 << 3,
};
using FontStyles = std::uint8_t;

class FontSettings : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  FontSettings() = default;
  FontSettings(const FontSettings&) = delete;
  FontSettings& operator=(const FontSettings&) = delete;

  const std::string& Name() const { return font_.name; }
  void SetName(std::string name);
  // Negative: character height in pixels; positive: cell height (see the drawing layer).
  int Height() const { return font_.height; }
  void SetHeight(int height);
  // Points at the screen's pixels per inch; setting it sets Height.
  int Size() const { return font_.Size(); }
  void SetSize(int points);
  FontStyles Style() const;
  void SetStyle(FontStyles style);
  stavik::Color GetColor() const { return font_.color; }
  void SetColor(stavik::Color color);

  const Font& Description() const { return font_; }
  void SetDescription(const Font& font);
  void Assign(const FontSettings& other) { SetDescription(other.font_); }

  NotifyEvent OnChange;

  // The owning control's hook; runs before OnChange. Not published.
  void SetChangeObserver(std::function<void()> observer) { observer_ = std::move(observer); }

 private:
  void Changed();

  Font font_;
  std::function<void()> observer_;
};

}  // namespace stavik
