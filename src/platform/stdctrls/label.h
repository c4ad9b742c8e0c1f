#pragma once
// A label: caption text on its parent's surface. With AutoSize it takes the size of its text
// (with WordWrap only the height follows the text); a right-justified label keeps its right
// edge while it resizes. A transparent label leaves whatever lies below it visible between
// the letters. A disabled label is drawn embossed.

#include "platform/ui/alignment.h"
#include "platform/ui/graphic_control.h"

namespace stavik {

class TLabel : public GraphicControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TLabel(Component* owner = nullptr);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // "&" marks the next character as the accelerator (underlined); "&&" shows "&".
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool show);

  void Loaded() override;
  bool DoAccessibleAction() override;

 protected:
  void Paint(Canvas& canvas) override;
  // A label: the caption that names the control below it or to its right.
  void DescribeAccessible(AccessibleInfo& info) const override;
  void CaptionChanged() override { AdjustBounds(); }
  void FontChanged() override { AdjustBounds(); }

 private:
  void AdjustBounds();

  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool auto_size_ = true;
  bool word_wrap_ = false;
  bool transparent_ = false;
  bool show_accel_char_ = true;
  bool adjusting_ = false;
};

}  // namespace stavik
