/*
 * Implements the published font properties on top of a Font description. The class record maps
 * each published name to its getter and setter. Every setter compares the new value with the
 * current description and calls Changed only when it differs. SetSize and SetStyle edit a copy and
 * pass it through SetDescription, so the comparison covers the whole description. Changed runs the
 * owner's observer and then OnChange.
 */
#include "platform/ui/font_settings.h"

#include "platform/core/class_builder.h"

namespace stavik {

const ClassInfo& FontSettings::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<FontSettings>("TFont", Persistent::StaticClassInfo())
          .Color("Color", &FontSettings::GetColor, &FontSettings::SetColor)
          .Int("Height", &FontSettings::Height, &FontSettings::SetHeight)
          .String("Name", &FontSettings::Name, &FontSettings::SetName)
          .Int("Size", &FontSettings::Size, &FontSettings::SetSize)
          .Set("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, &FontSettings::Style,
               &FontSettings::SetStyle)
          .Build();
  return info;
}

void FontSettings::SetName(std::string name) {
  if (name == font_.name) return;
  font_.name = std::move(name);
  Changed();
}

void FontSettings::SetHeight(int height) {
  if (height == font_.height) return;
  font_.height = height;
  Changed();
}

void FontSettings::SetSize(int points) {
  // Font::SetSize works on a copy, so sizes that produce the same description fire nothing.
  Font changed = font_;
  changed.SetSize(points);
  SetDescription(changed);
}

FontStyles FontSettings::Style() const {
  // Each flag becomes one bit. For example, bold and underline give 1 | 4 = 5.
  FontStyles s = 0;
  if (font_.bold) s |= fsBold;
  if (font_.italic) s |= fsItalic;
  if (font_.underline) s |= fsUnderline;
  if (font_.strikeout) s |= fsStrikeOut;
  return s;
}

void FontSettings::SetStyle(FontStyles style) {
  Font changed = font_;
  // Every flag is rewritten from `style`, so a bit left out of `style` clears that attribute.
  changed.bold = (style & fsBold) != 0;
  changed.italic = (style & fsItalic) != 0;
  changed.underline = (style & fsUnderline) != 0;
  changed.strikeout = (style & fsStrikeOut) != 0;
  SetDescription(changed);
}

void FontSettings::SetColor(stavik::Color color) {
  if (color == font_.color) return;
  font_.color = color;
  Changed();
}

void FontSettings::SetDescription(const Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed();
}

void FontSettings::Changed() {
  // OnChange fires even when no observer is set.
  if (observer_) observer_();
  OnChange(this);
}

}  // namespace stavik
