// The published properties and events of the chart, in the order window descriptions list
// them, and its registration with the class factory.

#include "chart/rchart.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik {

// The base class gets its own class info with no properties and no Creatable call, so only TRChart
// publishes properties.
const ClassInfo& TCustomRChart::StaticClassInfo() {
  // A function-local static is built once, on the first call, whichever file's initialization
  // makes that call first.
  static const ClassInfo info =
      ClassBuilder<TCustomRChart>("TCustomRChart", WinControl::StaticClassInfo()).Build();
  return info;
}

// Builds TRChart's class info on top of TCustomRChart's, so asking for it also builds the base
// class info.
const ClassInfo& TRChart::StaticClassInfo() {
  using T = TCustomRChart;
  // The names are the property names used in window descriptions. Only Scale1 to Scale4 of the 16
  // layers are published. Object properties return the owned sub-object, which is streamed in
  // place. UseDataOf is published by name through UseDataOfName, so a reference read while loading
  // waits for Loaded. Events are published as references to the chart's own handler fields.
  static const ClassInfo info =
      ClassBuilder<TRChart>("TRChart", TCustomRChart::StaticClassInfo())
          .Creatable()
          .Int("AllocSize", &T::AllocSize, &T::SetAllocSize)
          .Bool("AutoRedraw", &T::AutoRedraw, &T::SetAutoRedraw)
          .Object("BackGroundImg", [](T& c) -> Persistent& { return c.BackGroundImg(); })
          .String("Caption", &T::Caption, &T::SetCaption)
          .Enum("CaptionAlignment", kAlignmentNames, &T::CaptionAlignment, &T::SetCaptionAlignment)
          .Enum("CaptionAnchorHoriz", kCaptionAnchorHorizNames, &T::CaptionAnchorHoriz,
                &T::SetCaptionAnchorHoriz)
          .Enum("CaptionAnchorVert", kCaptionAnchorVertNames, &T::CaptionAnchorVert,
                &T::SetCaptionAnchorVert)
          .Int("CaptionPosX", &T::CaptionPosX, &T::SetCaptionPosX)
          .Int("CaptionPosY", &T::CaptionPosY, &T::SetCaptionPosY)
          .Color("ChartColor", &T::ChartColor, &T::SetChartColor)
          .Color("ChartFrameColor", &T::ChartFrameColor, &T::SetChartFrameColor)
          .Int("ClassDefault", &T::ClassDefault, &T::SetClassDefault)
          .Object("CrossHair1", [](T& c) -> Persistent& { return c.CrossHair(1); })
          .Object("CrossHair2", [](T& c) -> Persistent& { return c.CrossHair(2); })
          .Object("CrossHair3", [](T& c) -> Persistent& { return c.CrossHair(3); })
          .Object("CrossHair4", [](T& c) -> Persistent& { return c.CrossHair(4); })
          .Color("DataColor", &T::DataColor, &T::SetDataColor)
          .Color("FillColor", &T::FillColor, &T::SetFillColor)
          .Color("GridColor", &T::GridColor, &T::SetGridColor)
          .Float("GridDx", &T::GridDx, &T::SetGridDx)
          .Float("GridDy", &T::GridDy, &T::SetGridDy)
          .Enum("GridStyle", kGridStyleNames, &T::GridStyle, &T::SetGridStyle)
          .Bool("Isometric", &T::Isometric, &T::SetIsometric)
          .Object("JointLayers", [](T& c) -> Persistent& { return c.JointLayers(); })
          .Int("LineWidth", &T::LineWidth, &T::SetLineWidth)
          .Int("MarginBottom", &T::MarginBottom, &T::SetMarginBottom)
          .Int("MarginLeft", &T::MarginLeft, &T::SetMarginLeft)
          .Int("MarginRight", &T::MarginRight, &T::SetMarginRight)
          .Int("MarginTop", &T::MarginTop, &T::SetMarginTop)
          .Enum("MouseAction", kMouseActModeNames, &T::MouseAction, &T::SetMouseAction)
          .Bool("MouseCursorFixed", &T::MouseCursorFixed, &T::SetMouseCursorFixed)
          .Enum("PenStyle", PenStyleNames(), &T::GetPenStyle, &T::SetPenStyle)
          .Object("Scale1X", [](T& c) -> Persistent& { return c.ScaleX(1); })
          .Object("Scale1Y", [](T& c) -> Persistent& { return c.ScaleY(1); })
          .Object("Scale2X", [](T& c) -> Persistent& { return c.ScaleX(2); })
          .Object("Scale2Y", [](T& c) -> Persistent& { return c.ScaleY(2); })
          .Object("Scale3X", [](T& c) -> Persistent& { return c.ScaleX(3); })
          .Object("Scale3Y", [](T& c) -> Persistent& { return c.ScaleY(3); })
          .Object("Scale4X", [](T& c) -> Persistent& { return c.ScaleX(4); })
          .Object("Scale4Y", [](T& c) -> Persistent& { return c.ScaleY(4); })
          .Color("ShadowBakColor", &T::ShadowBakColor, &T::SetShadowBakColor)
          .Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor)
          .Enum("ShadowStyle", kShadowStyleNames, &T::ShadowStyle, &T::SetShadowStyle)
          .Int("ShadowWidth", &T::ShadowWidth, &T::SetShadowWidth)
          .Enum("StandardLayout", kLayoutNames, &T::StandardLayout, &T::SetStandardLayout)
          .Enum("TextAlignment", kAlignmentNames, &T::TextAlignment, &T::SetTextAlignment)
          .Color("TextBkColor", &T::TextBkColor, &T::SetTextBkColor)
          .Enum("TextBkStyle", kTextBkStyleNames, &T::TextBkStyle, &T::SetTextBkStyle)
          .Set("TextFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"},
               &T::TextFontStyle, &T::SetTextFontStyle)
          .Reference("UseDataOf", &T::UseDataOfName, &T::SetUseDataOfName)
          .Color("WindColor", &T::WindColor, &T::SetWindColor)
          .Event("OnMouseMoveInChart",
                 [](T& c) -> TMouseMoveInChartEvent& { return c.OnMouseMoveInChart; })
          .Event("OnZoomPan", [](T& c) -> TZoomPanEvent& { return c.OnZoomPan; })
          .Event("OnScaleTickDrawn",
                 [](T& c) -> TScaleTickDrawnEvent& { return c.OnScaleTickDrawn; })
          .Event("OnBeforeRenderData", [](T& c) -> TRenderEvent& { return c.OnBeforeRenderData; })
          .Event("OnDataRendered", [](T& c) -> TRenderEvent& { return c.OnDataRendered; })
          .Event("OnScalesRendered", [](T& c) -> TRenderEvent& { return c.OnScalesRendered; })
          .Event("OnCrossHairMove", [](T& c) -> TCrossHairMoveEvent& { return c.OnCrossHairMove; })
          .Event("OnTextLabelMove", [](T& c) -> TTextLabelMoveEvent& { return c.OnTextLabelMove; })
          .Build();
  // Later calls return the same info object.
  return info;
}

namespace {
// Registering at namespace scope adds TRChart to the class registry during static initialization,
// before any window description can name it.
const ClassRegistration registration(TRChart::StaticClassInfo());
}  // namespace

}  // namespace stavik
