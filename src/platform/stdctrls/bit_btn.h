#pragma once
// A push button with a picture. Kind picks a standard button: its picture, its caption, its
// ModalResult and whether it is the Default (OK, Yes) or Cancel (Cancel, No) button. A Close
// button closes its form after OnClick. Glyph names one of the toolkit's own pictures
// (pictures.h) and replaces the kind's picture; SetGlyphBitmap takes any bitmap.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/stdctrls/button.h"
#include "platform/stdctrls/button_content.h"

namespace stavik {

enum TBitBtnKind : std::uint8_t {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};
constexpr std::size_t EnumSize(TBitBtnKind) {
  return bkAll + 1;
}

class TBitBtn : public TButton {
  STAVIK_CLASS_INFO()

 public:
  explicit TBitBtn(Component* owner = nullptr);

  TBitBtnKind Kind() const { return kind_; }
  // A standard kind also sets the caption (while loading, only an empty one), ModalResult,
  // Default and Cancel.
  void SetKind(TBitBtnKind kind);

  // The name of the picture set through Glyph, or "" for the kind's own picture.
  const std::string& Glyph() const { return glyph_name_; }
  // Throws PropertyError for a name that is neither "" nor a known picture.
  void SetGlyph(std::string name);
  // A picture of the program's own; its bottom-left pixel gives the transparent colour.
  void SetGlyphBitmap(const Bitmap& bitmap);
  // The picture drawn: the own one, else the kind's, else none.
  const Bitmap* ShownGlyph() const;

  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  // -1 centres glyph and caption together.
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);

  void Click() override;

 protected:
  void PaintContent(Canvas& canvas, const Rect& face) override;

 private:
  TBitBtnKind kind_ = bkCustom;
  std::string glyph_name_;
  std::optional<Bitmap> own_glyph_;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
};

}  // namespace stavik
