/*
 * Registers TBitBtn and its Glyph, Kind, Layout, Margin and Spacing properties. SetKind reads the
 * kind's row from a defaults table and applies its caption, ModalResult, Default and Cancel. The
 * picture comes from an own bitmap, else a named picture, else the kind's picture. PaintContent
 * hands the picture and caption to DrawButtonContent.
 */
#include "platform/stdctrls/bit_btn.h"

#include <array>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/errors.h"
#include "platform/stdctrls/pictures.h"

namespace stavik {
namespace {

constexpr EnumNames<TBitBtnKind> kKindNames({
    {bkCustom, "bkCustom"},
    {bkOK, "bkOK"},
    {bkCancel, "bkCancel"},
    {bkHelp, "bkHelp"},
    {bkYes, "bkYes"},
    {bkNo, "bkNo"},
    {bkClose, "bkClose"},
    {bkAbort, "bkAbort"},
    {bkRetry, "bkRetry"},
    {bkIgnore, "bkIgnore"},
    {bkAll, "bkAll"},
});

// One row per kind. DefaultsOf uses the kind's value as the row index, so the rows must stay in
// TBitBtnKind order.
struct KindDefaults {
  const char* caption;
  ModalResult result;
  const char* picture;  // "" for none
};

// Abort, Retry, Ignore and All have no picture of their own.
constexpr std::array<KindDefaults, 11> kKindDefaults = {{
    {"", mrNone, ""},
    {"OK", mrOk, "ok"},
    {"Cancel", mrCancel, "cancel"},
    {"&Help", mrNone, "help"},
    {"&Yes", mrYes, "ok"},
    {"&No", mrNo, "cancel"},
    {"&Close", mrNone, "exit"},
    {"Abort", mrAbort, "cancel"},
    {"&Retry", mrRetry, ""},
    {"&Ignore", mrIgnore, ""},
    {"&All", 8, ""},
}};

const KindDefaults& DefaultsOf(TBitBtnKind kind) {
  // A value past the end of the table falls back to row 0, the custom kind's empty defaults.
  return kKindDefaults[kind < kKindDefaults.size() ? kind : 0];
}

}  // namespace

const ClassInfo& TBitBtn::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TBitBtn>("TBitBtn", TButton::StaticClassInfo())
          .Creatable()
          .String("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph)
          .Enum("Kind", kKindNames, &TBitBtn::Kind, &TBitBtn::SetKind)
          .Enum("Layout", kButtonLayoutNames, &TBitBtn::Layout, &TBitBtn::SetLayout)
          .Int("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin)
          .Int("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing)
          .Build();
  return info;
}

namespace {
const ClassRegistration registration(TBitBtn::StaticClassInfo());
}  // namespace

TBitBtn::TBitBtn(Component* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
  // Setting the same kind again returns here and does not reapply its defaults. Setting bkCustom
  // leaves Default, Cancel, ModalResult and the caption as they were.
  if (kind == kind_) return;
  kind_ = kind;
  if (kind != bkCustom) {
    const KindDefaults& defaults = DefaultsOf(kind);
    // Every standard kind rewrites both flags, so switching from bkOK to bkHelp clears Default.
    SetDefault(kind == bkOK || kind == bkYes);
    SetCancel(kind == bkCancel || kind == bkNo);
    SetModalResult(defaults.result);
    // A description may give its own caption before or after the kind; keep it.
    if (!IsLoading() || Caption().empty()) SetCaption(defaults.caption);
  }
  Invalidate();
}

void TBitBtn::SetGlyph(std::string name) {
  // An unknown name throws before anything changes. The message lists the known picture names,
  // joined by ", ".
  if (!name.empty() && !FindPicture(name)) {
    std::string known;
    for (std::string_view picture : PictureNames()) {
      known += known.empty() ? "" : ", ";
      known += picture;
    }
    throw PropertyError("unknown picture '" + name + "' (known: " + known + ")");
  }
  glyph_name_ = std::move(name);
  // A picture name and an own bitmap exclude each other: setting one clears the other, and
  // ShownGlyph's order depends on this.
  own_glyph_.reset();
  Invalidate();
}

void TBitBtn::SetGlyphBitmap(const Bitmap& bitmap) {
  own_glyph_ = bitmap;
  glyph_name_.clear();
  Invalidate();
}

const Bitmap* TBitBtn::ShownGlyph() const {
  if (own_glyph_) return &*own_glyph_;
  if (!glyph_name_.empty()) return FindPicture(glyph_name_);
  return FindPicture(DefaultsOf(kind_).picture);
}

void TBitBtn::SetLayout(TButtonLayout layout) {
  SetAndInvalidate(layout_, layout);
}

void TBitBtn::SetMargin(int margin) {
  // Any value below -1 becomes -1; for example, -5 centres glyph and caption just as -1 does.
  if (margin < -1) margin = -1;
  SetAndInvalidate(margin_, margin);
}

void TBitBtn::SetSpacing(int spacing) {
  SetAndInvalidate(spacing_, spacing);
}

void TBitBtn::Click() {
  if (kind_ != bkClose) {
    TButton::Click();
    return;
  }
  // OnClick still runs (a handler may want to save something) before the form closes.
  TButton::Click();
  // Only bkClose reaches this line. When ParentForm returns null, nothing is closed.
  if (Form* form = ParentForm()) form->Close();
}

void TBitBtn::PaintContent(Canvas& canvas, const Rect& face) {
  ButtonContent content;
  // Face has already been shifted one pixel down and right when the button is drawn pressed.
  content.glyph = ShownGlyph();
  content.caption = Caption();
  content.layout = layout_;
  content.margin = margin_;
  content.spacing = spacing_;
  content.enabled = IsEnabledInTree();
  DrawButtonContent(canvas, face, content);
}

}  // namespace stavik
