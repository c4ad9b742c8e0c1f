#pragma once
// TRChart: a chart that keeps a display list of lines in world coordinates and paints it
// through per-layer scales, with axes, grid, caption, background, text labels and cross hairs.
//
// The application fills the list with MoveTo, DrawTo and Line (none of which paints) and shows
// it with ShowGraph. A full paint draws the frame, caption and axes into FrameBitmap and the plot
// into PlotBitmap; the quick redraw of ShowGraph (AutoRedraw on) redraws only the plot and puts
// it on the screen, leaving the axes as they were.
//
// Coordinates from callers are never rejected: a point far outside the range is drawn clamped
// to +-30000 pixels, and an item with a NaN coordinate is skipped. Ranges, MinRange and grid
// spacings refuse values that are not finite (the old value stays).

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/bakgnd_img.h"
#include "chart/chart_axes.h"
#include "chart/chart_enums.h"
#include "chart/chart_events.h"
#include "chart/cross_hair.h"
#include "chart/display_list.h"
#include "chart/joint_layers.h"
#include "chart/scale_props.h"
#include "chart/text_label.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/win_control.h"

namespace stavik {

class TCustomRChart : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  static constexpr int kLayers = 16;
  static constexpr int kTextLabels = 30;
  static constexpr int kCrossHairs = 4;
  static constexpr int kMaxSharers = 4;
  static constexpr int kPolylinePoints = 200;
  static constexpr int kPixelClamp = 30000;
  static constexpr int kMaxGridLines = 1000;
  static constexpr int kMaxMargin = 30000;
  static constexpr int kMaxAllocSize = 1000000;

  explicit TCustomRChart(Component* owner = nullptr);
  ~TCustomRChart() override;

  // --- Display list ---------------------------------------------------------------------------
  void ClearGraph();
  void MoveTo(double x, double y);
  void DrawTo(double x, double y);
  void Line(double x1, double y1, double x2, double y2);
  void ShowGraph();
  std::size_t ItemCount() const { return Data().Count(); }
  std::size_t Capacity() const { return Data().Capacity(); }
  const DisplayList& Items() const { return Data(); }
  // Drawing that waits: `draw` fills the display list (ClearGraph ... ShowGraph) when the chart
  // next paints or its items are read or added to, not now, so that a chart nobody looks at
  // computes no plot. It replaces drawing still waiting, and ClearGraph drops it. A chart that
  // shares its data draws at once.
  void DrawWhenShown(std::function<void(TCustomRChart&)> draw);
  bool DrawingWaits() const { return bool(pending_draw_); }

  // --- Drawing state (copied into every new item) ---------------------------------------------
  Color DataColor() const { return data_color_; }
  void SetDataColor(Color value) { data_color_ = value; }
  Color FillColor() const { return fill_color_; }
  void SetFillColor(Color value) { fill_color_ = value; }
  PenStyle GetPenStyle() const { return pen_style_; }
  void SetPenStyle(PenStyle value) { pen_style_ = value; }
  std::uint8_t LineWidth() const { return line_width_; }
  void SetLineWidth(std::uint8_t value) { line_width_ = value; }
  std::uint8_t ClassDefault() const { return class_default_; }
  void SetClassDefault(std::uint8_t value);  // 255 is ignored
  int AllocSize() const { return alloc_size_; }
  void SetAllocSize(int value);  // outside 1 .. 1000000 ignored
  bool AutoRedraw() const { return auto_redraw_; }
  void SetAutoRedraw(bool value) { auto_redraw_ = value; }
  TMouseActMode MouseAction() const { return mouse_action_; }
  void SetMouseAction(TMouseActMode value) { mouse_action_ = value; }
  bool MouseCursorFixed() const { return mouse_cursor_fixed_; }
  void SetMouseCursorFixed(bool value) { mouse_cursor_fixed_ = value; }

  // --- Data sharing ---------------------------------------------------------------------------
  TCustomRChart* UseDataOf() const { return data_owner_; }
  void SetUseDataOf(TCustomRChart* chart);
  // The property as window descriptions write it: the other chart's name (resolved once the
  // form is loaded).
  std::string UseDataOfName() const;
  void SetUseDataOfName(std::string name);
  int SharerCount() const { return int(sharers_.size()); }

  // --- Layers and mapping ---------------------------------------------------------------------
  void SetRange(int layer, double x_low, double y_low, double x_high, double y_high);
  Point WorldToPixel(int layer, double x, double y) const;
  void PixelToWorld(int layer, int px, int py, double& x, double& y) const;
  virtual void UpdateTransforms();
  bool Isometric() const { return isometric_; }
  void SetIsometric(bool value);
  TrcLayout StandardLayout() const { return layout_; }
  void SetStandardLayout(TrcLayout value);
  TScalePropsHoriz& ScaleX(int layer) { return *scale_x_[LayerIndex(layer)]; }
  TScalePropsVert& ScaleY(int layer) { return *scale_y_[LayerIndex(layer)]; }
  const TScalePropsHoriz& ScaleX(int layer) const { return *scale_x_[LayerIndex(layer)]; }
  const TScalePropsVert& ScaleY(int layer) const { return *scale_y_[LayerIndex(layer)]; }
  TJointLayers& JointLayers() { return joint_layers_; }
  ChartAxes& Axes() { return *axes_; }

  // --- Appearance -----------------------------------------------------------------------------
  Color WindColor() const { return wind_color_; }
  void SetWindColor(Color value);
  Color ChartColor() const { return chart_color_; }
  void SetChartColor(Color value);
  Color ChartFrameColor() const { return chart_frame_color_; }
  void SetChartFrameColor(Color value);
  Color GridColor() const { return grid_color_; }
  void SetGridColor(Color value);
  GridStyleType GridStyle() const { return grid_style_; }
  void SetGridStyle(GridStyleType value);
  double GridDx() const { return grid_dx_; }
  void SetGridDx(double value);  // below -3 or not finite: ignored
  double GridDy() const { return grid_dy_; }
  void SetGridDy(double value);
  int ShadowWidth() const { return shadow_width_; }
  void SetShadowWidth(int value);  // clamped to 0 .. 32
  TShadowStyle ShadowStyle() const { return shadow_style_; }
  void SetShadowStyle(TShadowStyle value);
  Color ShadowColor() const { return shadow_color_; }
  void SetShadowColor(Color value);
  Color ShadowBakColor() const { return shadow_bak_color_; }
  void SetShadowBakColor(Color value);
  int CaptionPosX() const { return caption_pos_x_; }
  void SetCaptionPosX(int value);
  int CaptionPosY() const { return caption_pos_y_; }
  void SetCaptionPosY(int value);
  TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TAlignment value);
  TCaptionAnchorHoriz CaptionAnchorHoriz() const { return caption_anchor_horiz_; }
  void SetCaptionAnchorHoriz(TCaptionAnchorHoriz value);
  TCaptionAnchorVert CaptionAnchorVert() const { return caption_anchor_vert_; }
  void SetCaptionAnchorVert(TCaptionAnchorVert value);
  TBakGndImg& BackGroundImg() { return background_; }
  int MarginLeft() const { return margin_left_; }
  void SetMarginLeft(int value);
  int MarginRight() const { return margin_right_; }
  void SetMarginRight(int value);
  int MarginTop() const { return margin_top_; }
  void SetMarginTop(int value);
  int MarginBottom() const { return margin_bottom_; }
  void SetMarginBottom(int value);

  // Stored and repainting, but not used by any drawing.
  std::uint8_t TextFontStyle() const { return text_font_style_; }
  void SetTextFontStyle(std::uint8_t value);
  TTextBkStyle TextBkStyle() const { return text_bk_style_; }
  void SetTextBkStyle(TTextBkStyle value);
  Color TextBkColor() const { return text_bk_color_; }
  void SetTextBkColor(Color value);
  TAlignment TextAlignment() const { return text_alignment_; }
  void SetTextAlignment(TAlignment value);

  // --- Text labels and cross hairs ------------------------------------------------------------
  // Index 1 .. 30; any other throws EQSKRChartError.
  TTextLabel& TextLabels(int index);
  TCrossHair& CrossHair(int number) { return *cross_hairs_[std::size_t(number - 1) % 4]; }

  // --- Rendering ------------------------------------------------------------------------------
  virtual void PaintPlotBackground(Canvas& canvas, int left, int top);
  virtual void RenderData(Canvas& canvas, int left, int top, bool monochrome, bool no_grid);
  // The whole picture into FrameBitmap (the full paint without the copy to the screen).
  void PaintFull();
  // The plot area into PlotBitmap (the quick redraw without the copy to the screen).
  void PaintQuick();
  const Bitmap& FrameBitmap() const { return frame_bitmap_; }
  const Bitmap& PlotBitmap() const { return plot_bitmap_; }
  // Width and height of the plot area in pixels (W - ML - MR - SW + 1 etc., at least 0).
  Size PlotSize() const;

  // --- Events ---------------------------------------------------------------------------------
  TMouseMoveInChartEvent OnMouseMoveInChart;
  TZoomPanEvent OnZoomPan;
  TScaleTickDrawnEvent OnScaleTickDrawn;
  TRenderEvent OnBeforeRenderData;
  TRenderEvent OnDataRendered;
  TRenderEvent OnScalesRendered;
  TCrossHairMoveEvent OnCrossHairMove;
  TTextLabelMoveEvent OnTextLabelMove;

  // --- Toolkit hooks --------------------------------------------------------------------------
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 protected:
  void Paint(Canvas& canvas) override;
  // An image, described by AccessibleDescription; a visible boxed text label is its notice.
  void DescribeAccessible(AccessibleInfo& info) const override;
  void CaptionChanged() override { RepaintIfAuto(); }
  void FontChanged() override { RepaintIfAuto(); }

 private:
  struct Transform {
    long double x_factor = 0, x_offset = 0;
    long double y_factor = 0, y_offset = 0;
    // The same in double precision for painting, where the pixel grid hides the difference.
    double xf = 0, xo = 0, yf = 0, yo = 0;
  };
  class PolylineBuffer;

  static std::size_t LayerIndex(int layer) { return std::size_t(std::clamp(layer, 1, 16) - 1); }

  // Display list (rchart.cpp).
  void Append(TItemKind kind, double x1, double y1, double x2, double y2);
  void SyncSharedData();
  void LeaveOwner();
  void Inform(const std::string& message);
  void RepaintIfAuto();
  void FullRepaint();

  // Layers (rchart_layers.cpp).
  void SetLayerRange(int layer, double x_low, double y_low, double x_high, double y_high);
  void StoreLayerRange(int layer, double x_low, double y_low, double x_high, double y_high);
  double IsometricHigh(double x_low, double x_high, double y_low) const;
  void ApplyIsometric();
  void CopySettingsToAxes();
  void CopySettingsToAxis(int layer, bool horizontal);
  void ScaleSettingsChanged();
  void Join(bool x_axis, int layer, int controller);
  void ApplyLayout(TrcLayout layout);
  void GeometryChanged();
  // World -> pixel along one axis as a double (may be +-inf or NaN for such inputs).
  double MapX(int layer, double x) const;
  double MapY(int layer, double y) const;
  // The item point in pixels limited to +-30000; false for a NaN coordinate.
  bool MapClamped(int layer, double x, double y, Point& p) const;
  // Draws a straight segment from a to b (b excluded), as LineTo would.
  static void DrawSegment(Canvas& canvas, Point a, Point b);

  // Rendering (rchart_paint.cpp, rchart_grid.cpp, rchart_labels.cpp).
  void PaintFrame();
  void DrawCaption(Canvas& canvas);
  void DrawShadow(Canvas& canvas);
  void DrawArea(Canvas& canvas, int left, int top);
  bool DrawImage(Canvas& canvas, int left, int top);
  void DrawGrid(Canvas& canvas, int left, int top);
  void DrawTextLabels(Canvas& canvas, int left, int top);
  void DrawTextLabel(Canvas& canvas, const TTextLabel& label, int left, int top);
  void DrawCrossHairs(Canvas& canvas, int dx, int dy);
  void ResizePlotBitmap();

  // Mouse (rchart_mouse.cpp).
  bool InPlot(int px, int py) const;
  void SetCursorForAction(bool in_chart);
  // Moves every layer's ranges so that the picture follows the mouse by (dx, dy) pixels.
  void PanBy(int dx, int dy);
  // Sets every layer's ranges to the world rectangle between two pixels.
  void ZoomTo(Point a, Point b);
  // The world value of a pixel along one axis of a layer.
  double PixelToWorldX(int layer, double px) const;
  double PixelToWorldY(int layer, double py) const;
  void DrawRubberBand(Canvas& canvas) const;

  // Data and sharing.
  // The display list, after any drawing that waits.
  const DisplayList& Data() const;
  void DrawPending();

  std::shared_ptr<DisplayList> data_;
  std::function<void(TCustomRChart&)> pending_draw_;
  bool drawing_pending_ = false;
  TCustomRChart* data_owner_ = nullptr;
  std::vector<TCustomRChart*> sharers_;
  std::string pending_use_data_of_;
  int alloc_size_ = 1000;

  // Drawing state.
  Color data_color_ = kColorBlack;
  Color fill_color_ = kColorSilver;
  PenStyle pen_style_ = PenStyle::kSolid;
  std::uint8_t line_width_ = 1;
  std::uint8_t class_default_ = 0;
  bool auto_redraw_ = true;
  TMouseActMode mouse_action_ = maNone;
  bool mouse_cursor_fixed_ = true;

  // Layers.
  std::array<std::unique_ptr<TScalePropsHoriz>, kLayers> scale_x_;
  std::array<std::unique_ptr<TScalePropsVert>, kLayers> scale_y_;
  std::array<Transform, kLayers> transforms_;
  TJointLayers joint_layers_;
  std::unique_ptr<ChartAxes> axes_;
  bool isometric_ = false;
  TrcLayout layout_ = rcl_X1Bottom_Y1Left;
  int aspect_x_ = 36;
  int aspect_y_ = 36;
  int suspend_paint_ = 0;  // nesting depth of operations that change many settings
  bool applying_settings_ = false;

  // Appearance.
  Color wind_color_ = kColorBtnFace;
  Color chart_color_ = kColorWhite;
  Color chart_frame_color_ = kColorBlack;
  Color grid_color_ = kColorBlack;
  GridStyleType grid_style_ = gsNone;
  double grid_dx_ = 0;
  double grid_dy_ = 0;
  int shadow_width_ = 0;
  TShadowStyle shadow_style_ = ssFlying;
  Color shadow_color_ = kColorGrayText;
  Color shadow_bak_color_ = kColorBtnFace;
  int caption_pos_x_ = 0;
  int caption_pos_y_ = -16;
  TAlignment caption_alignment_ = taRightJustify;
  TCaptionAnchorHoriz caption_anchor_horiz_ = cahChartRight;
  TCaptionAnchorVert caption_anchor_vert_ = cavChartTop;
  TBakGndImg background_;
  int margin_left_ = 50;
  int margin_right_ = 20;
  int margin_top_ = 20;
  int margin_bottom_ = 40;
  std::uint8_t text_font_style_ = 0;
  TTextBkStyle text_bk_style_ = tbClear;
  Color text_bk_color_ = kColorWhite;
  TAlignment text_alignment_ = taCenter;

  // Labels and cross hairs.
  std::array<std::unique_ptr<TTextLabel>, kTextLabels> text_labels_;
  std::array<std::unique_ptr<TCrossHair>, kCrossHairs> cross_hairs_;

  // Dragging with the mouse (pan and zoom).
  bool dragging_ = false;
  Point drag_start_;
  Point drag_last_;

  // Off-screen pictures.
  Bitmap frame_bitmap_;
  Bitmap plot_bitmap_;
  Bitmap image_bitmap_;
};

// The published chart: every property and event of TCustomRChart.
class TRChart : public TCustomRChart {
  STAVIK_CLASS_INFO()

 public:
  explicit TRChart(Component* owner = nullptr) : TCustomRChart(owner) {}
};

}  // namespace stavik
