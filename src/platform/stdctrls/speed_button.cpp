/*
 * Implements a windowless tool bar button whose state is split between group membership and the
 * press being tracked. down_ and group_index_ hold the lasting state: a down button in a group
 * raises the other buttons of the same parent and group. Loaded applies this once a description is
 * fully read, since SetDown only stores the value while loading. tracking_ and inside_ follow a
 * left-button press and hot_ follows the pointer. Paint combines them through IsPressed to choose
 * a raised, flat, sunk or checkered face before drawing the glyph and caption.
 */
#include "platform/stdctrls/speed_button.h"

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/errors.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/draw3d.h"
#include "platform/stdctrls/pictures.h"
#include "platform/stdctrls/text_layout.h"
#include "platform/ui/win_control.h"

namespace stavik {
namespace {

// The face of a button that stays down: a checker of highlight and face colour.
void FillDownFace(Canvas& canvas, const Rect& r) {
  const Color face = ResolveColor(kColorBtnFace);
  const Color highlight = ResolveColor(kColorBtnHighlight);
  canvas.brush() = Brush{face, BrushStyle::kSolid};
  canvas.FillRect(r);
  for (int y = r.top; y < r.bottom; ++y) {
    // Each row starts one pixel later when y + r.left is odd, which puts the highlight on exactly
    // the pixels whose x + y is even. The checker therefore lines up with canvas coordinates, not
    // with the rectangle. For r.left 2, row 2 starts at x 2 and row 3 at x 3.
    for (int x = r.left + ((y + r.left) & 1); x < r.right; x += 2) {
      canvas.SetPixel(x, y, highlight);
    }
  }
}

}  // namespace

const ClassInfo& TSpeedButton::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TSpeedButton>("TSpeedButton", GraphicControl::StaticClassInfo())
          .Creatable()
          .Bool("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
          .Int("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex)
          .Bool("Down", &TSpeedButton::Down, &TSpeedButton::SetDown)
          .String("Caption", &TSpeedButton::Caption, &TSpeedButton::SetCaption)
          .Bool("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
          .String("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph)
          .Enum("Layout", kButtonLayoutNames, &TSpeedButton::Layout, &TSpeedButton::SetLayout)
          .Int("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin)
          .Int("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing)
          .Build();
  return info;
}

namespace {
const ClassRegistration registration(TSpeedButton::StaticClassInfo());
}  // namespace

TSpeedButton::TSpeedButton(Component* owner) : GraphicControl(owner) {
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool flat) {
  SetAndInvalidate(flat_, flat);
}

void TSpeedButton::SetGlyph(std::string name) {
  // The name is checked before anything changes, so a call that throws leaves the glyph as it was.
  if (!name.empty() && !FindPicture(name)) {
    throw PropertyError("unknown picture '" + name + "'");
  }
  glyph_name_ = std::move(name);
  // A named picture replaces any bitmap of the program's own, and SetGlyphBitmap does the reverse,
  // so only one source is set at a time.
  own_glyph_.reset();
  Invalidate();
}

void TSpeedButton::SetGlyphBitmap(const Bitmap& bitmap) {
  own_glyph_ = bitmap;
  glyph_name_.clear();
  Invalidate();
}

const Bitmap* TSpeedButton::ShownGlyph() const {
  // A bitmap of the program's own takes precedence; a named picture is looked up again on each
  // call.
  if (own_glyph_) return &*own_glyph_;
  return glyph_name_.empty() ? nullptr : FindPicture(glyph_name_);
}

void TSpeedButton::SetGroupIndex(int index) {
  if (index == group_index_) return;
  group_index_ = index;
  // Leaving all groups clears down_, since only a grouped button stays down.
  if (group_index_ == 0) {
    down_ = false;
  } else if (down_) {
    // Joining a group while down raises whichever buttons of the new group are down.
    RaiseGroupSiblings();
  }
  Invalidate();
}

void TSpeedButton::SetDown(bool down) {
  // A description may give Down before GroupIndex; Loaded() applies the group rules.
  if (IsLoading()) {
    down_ = down;
    return;
  }
  // Without a group the button cannot stay down, so any request reduces to staying up.
  if (group_index_ == 0) down = false;
  if (down == down_) return;
  // Reached only when raising a down button. Without AllowAllUp the request is dropped, so the
  // group keeps one button down.
  if (down_ && !allow_all_up_) return;
  down_ = down;
  if (down_) RaiseGroupSiblings();
  Invalidate();
}

void TSpeedButton::SetAllowAllUp(bool allow) {
  allow_all_up_ = allow;
  // The whole group shares the setting.
  if (!Parent() || group_index_ == 0) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* sibling = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    if (sibling && sibling->group_index_ == group_index_) sibling->allow_all_up_ = allow;
  }
}

void TSpeedButton::RaiseGroupSiblings() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* sibling = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    // Siblings are changed directly rather than through SetDown, which would refuse to raise a
    // down button while AllowAllUp is off.
    if (sibling && sibling != this && sibling->group_index_ == group_index_ && sibling->down_) {
      sibling->down_ = false;
      sibling->Invalidate();
    }
  }
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
  SetAndInvalidate(layout_, layout);
}

void TSpeedButton::SetMargin(int margin) {
  // Values below -1 become -1, which is also the default.
  if (margin < -1) margin = -1;
  SetAndInvalidate(margin_, margin);
}

void TSpeedButton::SetSpacing(int spacing) {
  SetAndInvalidate(spacing_, spacing);
}

void TSpeedButton::Click() {
  // In a group, a click lowers the button, and it raises a down button again only with AllowAllUp.
  // With down_ true and allow_all_up_ false the argument is true, which SetDown ignores as no
  // change.
  if (group_index_ != 0) SetDown(!down_ || !allow_all_up_);
  GraphicControl::Click();
}

void TSpeedButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft && IsEnabledInTree()) {
    tracking_ = true;
    inside_ = true;
    Invalidate();
  }
  GraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(ShiftState shift, int x, int y) {
  if (tracking_) {
    const bool inside = ClientRect().Contains({x, y});
    if (inside != inside_) {
      inside_ = inside;
      Invalidate();
    }
  }
  GraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  // Ends the press only if MouseDown started one, then repaints the button in its resting state.
  if (button == MouseButton::mbLeft && tracking_) {
    tracking_ = false;
    inside_ = false;
    Invalidate();
  }
  GraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::MouseEnter() {
  hot_ = true;
  // Only flat buttons draw hot_, so other buttons skip the repaint.
  if (flat_) Invalidate();
  GraphicControl::MouseEnter();
}

void TSpeedButton::MouseLeave() {
  hot_ = false;
  if (flat_) Invalidate();
  GraphicControl::MouseLeave();
}

void TSpeedButton::Loaded() {
  GraphicControl::Loaded();
  // Applies the group rules SetDown skipped while loading: an ungrouped button is forced up, and a
  // down one raises its group siblings.
  if (group_index_ == 0) down_ = false;
  if (down_) RaiseGroupSiblings();
}

void TSpeedButton::EnabledChanged() {
  // Ends any press in progress, so IsPressed no longer counts the mouse.
  tracking_ = false;
  inside_ = false;
}

void TSpeedButton::Paint(Canvas& canvas) {
  const bool enabled = IsEnabledInTree();
  const bool pressed = IsPressed();
  Rect face = ClientRect();
  if (flat_) {
    // Flat buttons keep the surface below; only their edge comes and goes.
    if (pressed) {
      face = LoweredFrame(canvas, face, 1);
      // The checker appears only for a button that is down in its group and not held by the mouse;
      // while held, a flat button shows just its sunk edge over the surface below.
      if (down_ && !tracking_) FillDownFace(canvas, face);
    } else if (hot_ && enabled) {
      face = RaisedFrame(canvas, face, 1);
    }
  } else if (pressed) {
    // The pressed face is framed by two one-pixel rings, each giving its darker colour first; the
    // raised face below gives the lighter colour first.
    face = Frame3D(canvas, face, kColorBtnShadow, kColorBtnHighlight, 1);
    face = Frame3D(canvas, face, kColor3DDkShadow, kColor3DLight, 1);
    if (down_ && !tracking_) {
      FillDownFace(canvas, face);
    } else {
      canvas.brush() = Brush{GetColor(), BrushStyle::kSolid};
      canvas.FillRect(face);
    }
  } else {
    face = Frame3D(canvas, face, kColorBtnHighlight, kColor3DDkShadow, 1);
    face = Frame3D(canvas, face, kColor3DLight, kColorBtnShadow, 1);
    canvas.brush() = Brush{GetColor(), BrushStyle::kSolid};
    canvas.FillRect(face);
  }
  ButtonContent content;
  content.glyph = ShownGlyph();
  content.caption = Caption();
  content.layout = layout_;
  content.margin = margin_;
  content.spacing = spacing_;
  content.enabled = enabled;
  // Pressed content shifts one pixel right and down along with the sunk face.
  const Rect box = pressed ? ClientRect().Offset(1, 1) : ClientRect();
  DrawButtonContent(canvas, box, content);
}

void TSpeedButton::DescribeAccessible(AccessibleInfo& info) const {
  info.role = AccessibleRole::kPushButton;
  info.name = StripAccelerator(Caption()).text;
  info.has_action = true;
}

bool TSpeedButton::DoAccessibleAction() {
  if (!IsEnabledInTree()) return false;
  // An accessibility action follows the same group rules as a mouse click.
  Click();
  return true;
}

}  // namespace stavik
