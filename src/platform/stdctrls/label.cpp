/*
 * Implements TLabel, a graphic control that paints its caption and, with AutoSize, resizes itself
 * to fit it. The class info publishes its properties, and a static registration makes the class
 * known by name. Setters that change the text's extent call AdjustBounds. AdjustBounds measures
 * with the font's measuring canvas and sets the bounds under an adjusting_ guard, and Loaded
 * repeats the fit once reading ends. Paint fills the background unless the label is transparent,
 * then draws the caption through the shared text layout. The accessibility methods report a plain
 * label, or a link when OnClick is set.
 */
#include "platform/stdctrls/label.h"

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/text_layout.h"

namespace stavik {

const ClassInfo& TLabel::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TLabel>("TLabel", GraphicControl::StaticClassInfo())
          .Creatable()
          .Enum("Alignment", kAlignmentNames, &TLabel::Alignment, &TLabel::SetAlignment)
          .Bool("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
          .String("Caption", &TLabel::Caption, &TLabel::SetCaption)
          .Enum("Layout", kTextLayoutNames, &TLabel::Layout, &TLabel::SetLayout)
          .Bool("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
          .Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
          .Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
          .Build();
  return info;
}

namespace {
// Runs during static initialisation and builds the class info on first use.
const ClassRegistration registration(TLabel::StaticClassInfo());
}  // namespace

TLabel::TLabel(Component* owner) : GraphicControl(owner) {
  // This size holds until AutoSize fits the label, after loading or on a change.
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment alignment) {
  SetAndInvalidate(alignment_, alignment);
}

void TLabel::SetLayout(TTextLayout layout) {
  SetAndInvalidate(layout_, layout);
}

void TLabel::SetAutoSize(bool auto_size) {
  if (auto_size == auto_size_) return;
  auto_size_ = auto_size;
  // Turning AutoSize off keeps the current size, since AdjustBounds returns at once.
  AdjustBounds();
}

void TLabel::SetWordWrap(bool word_wrap) {
  if (word_wrap == word_wrap_) return;
  word_wrap_ = word_wrap;
  // Wrapping changes the line breaks, so the label repaints even when its size stays the same.
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  SetAndInvalidate(transparent_, transparent);
}

void TLabel::SetShowAccelChar(bool show) {
  if (show == show_accel_char_) return;
  show_accel_char_ = show;
  AdjustBounds();
  Invalidate();
}

void TLabel::Loaded() {
  GraphicControl::Loaded();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  // While a description is read, sizes arrive in any order; Loaded() fits the label once.
  if (!auto_size_ || adjusting_ || IsLoading()) return;
  Canvas& canvas = MeasuringCanvas(GetFont().Description());
  TextBoxStyle style;
  style.word_wrap = word_wrap_;
  style.show_accelerator = show_accel_char_;
  // An empty caption keeps the size of a space, so that the label can still be found.
  const std::string& caption = Caption().empty() ? std::string(" ") : Caption();
  // The current width is the wrap width; with WordWrap only the measured height is used.
  const Size text = MeasureCaption(canvas, caption, Width(), style);
  int left = Left();
  int width = word_wrap_ ? Width() : text.width;
  // Example: a right-justified label at left 100, width 60, whose text measures 40 moves to left
  // 120, keeping its right edge at 160.
  if (alignment_ == taRightJustify && !word_wrap_) left += Width() - width;
  // Any AdjustBounds reached while SetBounds runs returns at once.
  adjusting_ = true;
  SetBounds(left, Top(), width, text.height);
  adjusting_ = false;
}

void TLabel::Paint(Canvas& canvas) {
  if (!transparent_) {
    canvas.brush() = Brush{GetColor(), BrushStyle::kSolid};
    canvas.FillRect(ClientRect());
  }
  TextBoxStyle style;
  style.align = alignment_;
  style.layout = layout_;
  style.word_wrap = word_wrap_;
  style.show_accelerator = show_accel_char_;
  // A label inside a disabled container is drawn disabled too.
  style.enabled = IsEnabledInTree();
  DrawCaption(canvas, ClientRect(), Caption(), style);
}

void TLabel::DescribeAccessible(AccessibleInfo& info) const {
  // Marks are stripped only when ShowAccelChar makes them marks; otherwise "&" is part of the
  // text.
  info.name = show_accel_char_ ? StripAccelerator(Caption()).text : Caption();
  info.text = info.name;
  // A label that answers a click (a web address) is a link, not the caption of a field.
  info.has_action = static_cast<bool>(OnClick);
  info.role = info.has_action ? AccessibleRole::kLink : AccessibleRole::kLabel;
  info.caption = !info.has_action;
}

bool TLabel::DoAccessibleAction() {
  // Does nothing and returns false when there is no handler or the label is disabled.
  if (!OnClick || !IsEnabledInTree()) return false;
  Click();
  return true;
}

}  // namespace stavik
