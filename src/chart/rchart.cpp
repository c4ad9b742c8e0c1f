// The chart's construction, display list, data sharing and the setters that only store and
// repaint.

#include "chart/rchart.h"

#include <cmath>

#include "chart/chart_error.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/screen.h"
#include "platform/ui/application.h"
#include "platform/ui/cursors.h"

namespace stavik {

namespace {

// Layer n's axis colour: the n-th colour of the classic 16-colour palette.
constexpr std::array<Color, 16> kLayerColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

}  // namespace

// Constructs the chart with the default display list already allocated, so every later Append,
// Data() and sharing step has a list to work on from the start.
TCustomRChart::TCustomRChart(Component* owner)
    : WinControl(owner), data_(std::make_shared<DisplayList>()) {
  // The nesting depth stays raised while the scales, labels and layout are set up below. It drops
  // back at the end, before GeometryChanged runs once with everything in place.
  ++suspend_paint_;
  // Only the size is set here; the position stays where the base control put it.
  SetBounds(Left(), Top(), 280, 200);
  // The screen's pixel aspect is stored for the chart's later mapping code.
  const PixelAspect aspect = ScreenPixelAspect();
  aspect_x_ = aspect.x;
  aspect_y_ = aspect.y;

  axes_ = std::make_unique<ChartAxes>();
  // The axes paint into the frame bitmap's canvas, so a full paint puts the scales there rather
  // than on the screen.
  axes_->SetTarget(&frame_bitmap_.GetCanvas());
  // The axes' own sender argument is dropped: the chart's OnScaleTickDrawn always receives the
  // chart itself as sender.
  axes_->on_tick = [this](Persistent*, Canvas*& canvas, TScaleType type, double value, int x,
                          int y) { OnScaleTickDrawn(this, canvas, type, value, x, y); };

  // Layers pair up. For n = 1, X is sctXT and Y is sctYR; for n = 2 they are sctXB and sctYL. Odd
  // layers go top/right and even layers bottom/left, and each pair shares one position offset.
  for (int n = 1; n <= kLayers; ++n) {
    auto x = std::make_unique<TScalePropsHoriz>();
    auto y = std::make_unique<TScalePropsVert>();
    // One loop body serves both scales of the layer. props == x.get() picks the horizontal variant
    // of each setting.
    for (TScaleProps* props :
         {static_cast<TScaleProps*>(x.get()), static_cast<TScaleProps*>(y.get())}) {
      props->SetColorScale(kLayerColors[n - 1]);
      props->SetScaleType(props == x.get() ? (n % 2 ? sctXT : sctXB) : (n % 2 ? sctYR : sctYL));
      // Integer division steps the offset once per pair. For n = 3 or 4, (n - 1) / 2 = 1, which
      // gives 30 for X and 50 for Y; n = 1 and 2 both give 0.
      props->SetScalePos((n - 1) / 2 * (props == x.get() ? 30 : 50));
      props->SetLoading(false);
      // The scale asks the chart whether it is loading instead of keeping its own copy of that
      // state.
      props->loading_probe = [this] { return IsLoading(); };
      // Any change to a scale's settings runs ScaleSettingsChanged.
      props->OnChange = [this](Persistent*) { ScaleSettingsChanged(); };
    }
    // The chart owns both scales from here on; the lambdas above capture only this.
    scale_x_[n - 1] = std::move(x);
    scale_y_[n - 1] = std::move(y);
  }
  // Requests from the joint layers are handed to Join with the axis, layer and controlling layer.
  joint_layers_.join_handler = [this](bool x_axis, int layer, int controller) {
    Join(x_axis, layer, controller);
  };

  for (auto& label : text_labels_) {
    label = std::make_unique<TTextLabel>();
    // Each label starts with the chart's font description at construction time.
    label->GetFont().SetDescription(GetFont().Description());
    label->OnChange = [this](Persistent*) { RepaintIfAuto(); };
  }
  for (int n = 1; n <= kCrossHairs; ++n) {
    // Cross hairs are numbered 1 .. kCrossHairs, and each is given its own number.
    cross_hairs_[n - 1] = std::make_unique<TCrossHair>(n);
    cross_hairs_[n - 1]->OnChange = [this](Persistent*) { RepaintIfAuto(); };
  }
  background_.OnChange = [this](Persistent*) { RepaintIfAuto(); };

  // The same layout as the default of layout_.
  ApplyLayout(rcl_X1Bottom_Y1Left);
  // The cursors are registered under the numbers 1 to 4 by resource name.
  LoadCursorByName(1, "CURHAND");
  LoadCursorByName(2, "CURZOOMW");
  LoadCursorByName(3, "CURZOOMD");
  LoadCursorByName(4, "CURZOOMP");
  --suspend_paint_;
  GeometryChanged();
}

TCustomRChart::~TCustomRChart() {
  // Marking the chart as destroying first makes RepaintIfAuto and FullRepaint do nothing while the
  // chart is torn down.
  BeginDestroying();
  // Removes this chart from its owner's sharers_, so the owner keeps no pointer to it.
  LeaveOwner();
  // Charts that use this chart's data keep the items they hold and become independent.
  for (TCustomRChart* sharer : sharers_) sharer->data_owner_ = nullptr;
  sharers_.clear();
}

// ---- Display list ----

void TCustomRChart::Append(TItemKind kind, double x1, double y1, double x2, double y2) {
  // Each new item takes its layer (always 1), class, colours, pen and width from the current
  // drawing state.
  if (pending_draw_) DrawPending();  // what waits comes first
  TDisplayItem item;
  item.kind = kind;
  item.layer = 1;
  item.item_class = class_default_;
  item.color = data_color_;
  item.pen_style = pen_style_;
  item.line_width = line_width_;
  // A MoveTo item gets fill colour 0 instead of fill_color_.
  item.fill_color = kind == ikMoveTo ? 0 : fill_color_;
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  // The list is changed in place, so every chart holding the same shared pointer already sees the
  // new item.
  data_->Append(item, alloc_size_);
  // This matters only if data_ was replaced; it keeps owner and sharers pointing at one list.
  SyncSharedData();
}

void TCustomRChart::MoveTo(double x, double y) {
  Append(ikMoveTo, x, y, 0, 0);
}
void TCustomRChart::DrawTo(double x, double y) {
  Append(ikDrawTo, x, y, 0, 0);
}
void TCustomRChart::Line(double x1, double y1, double x2, double y2) {
  Append(ikLine, x1, y1, x2, y2);
}

// The plot's pixels are left alone: every redraw paints the background before the data.
void TCustomRChart::ClearGraph() {
  pending_draw_ = nullptr;  // it would start by clearing too
  // A new list replaces the old one rather than emptying it in place. The sync then hands the new
  // list to every chart that shares it.
  data_ = std::make_shared<DisplayList>();
  SyncSharedData();
}

void TCustomRChart::SyncSharedData() {
  // Sharing is one level deep: a chart with an owner has no sharers of its own. So the owner, and
  // through the owner every sibling sharer including this chart, receives the list.
  if (data_owner_) {
    data_owner_->data_ = data_;
    for (TCustomRChart* sharer : data_owner_->sharers_) sharer->data_ = data_;
  }
  for (TCustomRChart* sharer : sharers_) sharer->data_ = data_;
}

void TCustomRChart::DrawWhenShown(std::function<void(TCustomRChart&)> draw) {
  // Other charts read the same list, so a sharing chart cannot wait for its own paint and draws
  // immediately.
  if (data_owner_ || !sharers_.empty()) {
    draw(*this);
    return;
  }
  pending_draw_ = std::move(draw);
  // Invalidating schedules the paint that will run the drawing.
  if (Visible() && !IsLoading() && !IsDestroying()) Invalidate();
}

void TCustomRChart::DrawPending() {
  if (!pending_draw_) return;
  // The function is taken out and nulled before it runs. The draw's own Append calls then see
  // nothing waiting and do not recurse, and a moved-from std::function is left in an unspecified
  // state.
  const auto draw = std::move(pending_draw_);
  pending_draw_ = nullptr;
  // The chart was invalidated when the drawing was handed over; it paints then.
  drawing_pending_ = true;
  try {
    draw(*this);
  } catch (...) {
    // The flag is reset on failure too, so later ShowGraph calls are not silenced.
    drawing_pending_ = false;
    throw;
  }
  drawing_pending_ = false;
}

// Reading the items draws what waits: logically the list already holds it.
const DisplayList& TCustomRChart::Data() const {
  // Data() is const, yet it may run the drawing that waits, which changes the list.
  if (pending_draw_) const_cast<TCustomRChart*>(this)->DrawPending();
  return *data_;
}

void TCustomRChart::ShowGraph() {
  // A drawing that waits calls ShowGraph from inside DrawPending; the chart paints later anyway.
  if (drawing_pending_) return;
  if (Visible()) {
    if (auto_redraw_) {
      // Rendered only when drawn: a chart nobody sees yet keeps no plot pixels.
      DrawNow([this](Canvas& canvas) {
        PaintQuick();
        canvas.Draw(margin_left_, margin_top_, plot_bitmap_);
      });
    } else {
      FullRepaint();
    }
  }
  // Every other chart on the same list is fully repainted, but only if its own auto_redraw_ is
  // set.
  if (data_owner_) {
    if (data_owner_->auto_redraw_) data_owner_->FullRepaint();
    for (TCustomRChart* sharer : data_owner_->sharers_) {
      if (sharer != this && sharer->auto_redraw_) sharer->FullRepaint();
    }
  }
  for (TCustomRChart* sharer : sharers_) {
    if (sharer->auto_redraw_) sharer->FullRepaint();
  }
}

void TCustomRChart::SetClassDefault(std::uint8_t value) {
  // The value 255 is refused and the old class stays.
  if (value != 255) class_default_ = value;
}

void TCustomRChart::SetAllocSize(int value) {
  // For example, 0 or 1000001 is refused and the old size stays.
  if (value >= 1 && value <= kMaxAllocSize) alloc_size_ = value;
}

// ---- Data sharing ----

void TCustomRChart::Inform(const std::string& message) {
  // Without a current application the message is dropped silently.
  if (Application* app = Application::Current()) {
    app->MessageBox(message, app->Title(), MessageKind::kInformation);
  }
}

void TCustomRChart::LeaveOwner() {
  if (!data_owner_) return;
  auto& list = data_owner_->sharers_;
  // Erase-remove drops every occurrence of this chart from the owner's list.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  data_owner_ = nullptr;
  // The chart keeps showing the items it had, in a list of its own from now on.
  data_ = std::make_shared<DisplayList>(*data_);
}

void TCustomRChart::SetUseDataOf(TCustomRChart* chart) {
  // Both waiting drawings run first, so each list is complete before any pointers change.
  DrawPending();
  if (chart) chart->DrawPending();
  if (chart == this) {
    Inform("RChart: Cannot share data with myself");
    return;
  }
  // A chart whose data others use may not follow another chart; this keeps sharing one level deep.
  if (!sharers_.empty()) {
    Inform("RChart: Cannot use foreign data. Other RCharts are using my own data.");
    return;
  }
  // This covers both re-selecting the current owner and passing null when the chart has no owner.
  if (chart == data_owner_) return;
  if (chart) {
    // Sharing with a sharer attaches to that sharer's owner. If B uses A and C asks for B, C uses
    // A.
    TCustomRChart* target = chart->data_owner_ ? chart->data_owner_ : chart;
    if (target == data_owner_) return;
    // Each owner accepts at most kMaxSharers charts.
    if (int(target->sharers_.size()) >= kMaxSharers) {
      Inform("RChart: Max. number of data shares exceeded");
      return;
    }
    // The private copy that LeaveOwner makes is replaced at once by the target's list.
    LeaveOwner();
    data_owner_ = target;
    data_ = target->data_;
    target->sharers_.push_back(this);
  } else {
    LeaveOwner();
  }
  RepaintIfAuto();
}

std::string TCustomRChart::UseDataOfName() const {
  // While loading, the stored name is returned, so writing the property back during loading gives
  // the same text.
  if (IsLoading()) return pending_use_data_of_;
  return data_owner_ ? data_owner_->Name() : std::string();
}

void TCustomRChart::SetUseDataOfName(std::string name) {
  if (IsLoading()) {
    // The name is stored for Loaded, because the other chart may not exist yet.
    pending_use_data_of_ = std::move(name);
    return;
  }
  TCustomRChart* chart = nullptr;
  // An empty name, or a chart with no owner, leaves chart null, and SetUseDataOf then ends any
  // sharing.
  if (!name.empty() && Owner()) {
    // A component that has this name but is not a chart also leads to the throw.
    chart = dynamic_cast<TCustomRChart*>(Owner()->FindComponent(name));
    if (!chart) throw ComponentError("RChart: no chart named '" + name + "' to share data with");
  }
  SetUseDataOf(chart);
}

void TCustomRChart::Loaded() {
  WinControl::Loaded();
  for (int n = 1; n <= kLayers; ++n) {
    ScaleX(n).SetLoading(false);
    ScaleY(n).SetLoading(false);
  }
  if (!pending_use_data_of_.empty()) {
    // The stored name is moved out and cleared, so UseDataOfName reports the real owner
    // afterwards.
    std::string name = std::move(pending_use_data_of_);
    pending_use_data_of_.clear();
    SetUseDataOfName(std::move(name));
  }
  // The scales are applied once, after all loaded settings are in place.
  ScaleSettingsChanged();
}

// ---- Repainting ----

void TCustomRChart::RepaintIfAuto() {
  // Invalidate only schedules a paint, whereas FullRepaint's Repaint paints immediately.
  if (auto_redraw_ && !IsLoading() && !IsDestroying()) Invalidate();
}

void TCustomRChart::FullRepaint() {
  if (!IsLoading() && !IsDestroying()) Repaint();
}

// ---- Appearance setters: store and repaint ----

#define STAVIK_CHART_SETTER(Setter, Type, field) \
  void TCustomRChart::Setter(Type value) {       \
    field = value;                               \
    RepaintIfAuto();                             \
  }

// Each setter made by the macro stores the value without any check and repaints when AutoRedraw is
// on.
STAVIK_CHART_SETTER(SetWindColor, Color, wind_color_)
STAVIK_CHART_SETTER(SetChartColor, Color, chart_color_)
STAVIK_CHART_SETTER(SetChartFrameColor, Color, chart_frame_color_)
STAVIK_CHART_SETTER(SetGridColor, Color, grid_color_)
STAVIK_CHART_SETTER(SetGridStyle, GridStyleType, grid_style_)
STAVIK_CHART_SETTER(SetShadowStyle, TShadowStyle, shadow_style_)
STAVIK_CHART_SETTER(SetShadowColor, Color, shadow_color_)
STAVIK_CHART_SETTER(SetShadowBakColor, Color, shadow_bak_color_)
STAVIK_CHART_SETTER(SetCaptionPosX, int, caption_pos_x_)
STAVIK_CHART_SETTER(SetCaptionPosY, int, caption_pos_y_)
STAVIK_CHART_SETTER(SetCaptionAlignment, TAlignment, caption_alignment_)
STAVIK_CHART_SETTER(SetCaptionAnchorHoriz, TCaptionAnchorHoriz, caption_anchor_horiz_)
STAVIK_CHART_SETTER(SetCaptionAnchorVert, TCaptionAnchorVert, caption_anchor_vert_)
STAVIK_CHART_SETTER(SetTextFontStyle, std::uint8_t, text_font_style_)
STAVIK_CHART_SETTER(SetTextBkStyle, TTextBkStyle, text_bk_style_)
STAVIK_CHART_SETTER(SetTextBkColor, Color, text_bk_color_)
STAVIK_CHART_SETTER(SetTextAlignment, TAlignment, text_alignment_)

#undef STAVIK_CHART_SETTER

void TCustomRChart::SetGridDx(double value) {
  // NaN fails value < -3, so the finiteness test is what rejects it. For example, -3 and 0.5 are
  // stored, while -3.5, NaN and infinity leave grid_dx_ unchanged.
  if (value < -3 || !std::isfinite(value)) return;
  grid_dx_ = value;
  RepaintIfAuto();
}

void TCustomRChart::SetGridDy(double value) {
  if (value < -3 || !std::isfinite(value)) return;
  grid_dy_ = value;
  RepaintIfAuto();
}

void TCustomRChart::SetShadowWidth(int value) {
  // The shadow takes space from the plot area, so the geometry is recomputed. For example, 40
  // becomes 32 and -5 becomes 0.
  shadow_width_ = std::clamp(value, 0, 32);
  GeometryChanged();
}

void TCustomRChart::SetMarginLeft(int value) {
  // Negative margins are allowed down to -kMaxMargin.
  margin_left_ = std::clamp(value, -kMaxMargin, kMaxMargin);
  GeometryChanged();
}
void TCustomRChart::SetMarginRight(int value) {
  margin_right_ = std::clamp(value, -kMaxMargin, kMaxMargin);
  GeometryChanged();
}
void TCustomRChart::SetMarginTop(int value) {
  margin_top_ = std::clamp(value, -kMaxMargin, kMaxMargin);
  GeometryChanged();
}
void TCustomRChart::SetMarginBottom(int value) {
  margin_bottom_ = std::clamp(value, -kMaxMargin, kMaxMargin);
  GeometryChanged();
}

TTextLabel& TCustomRChart::TextLabels(int index) {
  // Indexes are 1-based: 0 and 31 throw, and 1 maps to text_labels_[0].
  if (index < 1 || index > kTextLabels) {
    throw EQSKRChartError("Component \"" + Name() + "\": invalid index into TextLabel array");
  }
  return *text_labels_[std::size_t(index - 1)];
}

}  // namespace stavik
