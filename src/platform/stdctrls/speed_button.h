#pragma once
// A speed button: a windowless picture button for tool bars. It never takes the focus. A flat
// one shows no edge until the mouse is over it, and lets the surface below show through.
//
// With a GroupIndex other than 0 the button stays down when clicked, and the other buttons of
// the same parent and group pop up; AllowAllUp lets a click on the down button raise it again.

#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/stdctrls/button_content.h"
#include "platform/ui/graphic_control.h"

namespace stavik {

class TSpeedButton : public GraphicControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TSpeedButton(Component* owner = nullptr);

  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // The name of one of the toolkit's pictures, or "" for none. Throws PropertyError for an
  // unknown name.
  const std::string& Glyph() const { return glyph_name_; }
  void SetGlyph(std::string name);
  // A picture of the program's own; its bottom-left pixel gives the transparent colour.
  void SetGlyphBitmap(const Bitmap& bitmap);
  const Bitmap* ShownGlyph() const;

  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int index);
  bool Down() const { return down_; }
  // Ignored without a GroupIndex, and (raising) for the down button unless AllowAllUp.
  void SetDown(bool down);
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool allow);

  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);

  // Mouse over the button (a flat button shows its edge then).
  bool IsHot() const { return hot_; }
  // Drawn pressed in: held down by the mouse, or down in its group.
  bool IsPressed() const { return (tracking_ && inside_) || down_; }

  void Click() override;
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Loaded() override;
  bool DoAccessibleAction() override;

 protected:
  void Paint(Canvas& canvas) override;
  void DescribeAccessible(AccessibleInfo& info) const override;
  void EnabledChanged() override;

 private:
  void RaiseGroupSiblings();

  bool flat_ = false;
  std::string glyph_name_;
  std::optional<Bitmap> own_glyph_;
  int group_index_ = 0;
  bool down_ = false;
  bool allow_all_up_ = false;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  bool hot_ = false;
  bool tracking_ = false;
  bool inside_ = false;
};

}  // namespace stavik
