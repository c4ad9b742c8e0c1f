#pragma once
// The event types a chart publishes besides the toolkit's ordinary control events.

#include "platform/core/event.h"
#include "platform/ui/keys.h"
#include "scales/scale.h"

namespace stavik {

class Canvas;

// Sender, InChart, Shift, rMousePosX, rMousePosY (world position in layer 1).
using TMouseMoveInChartEvent = Event<Persistent*, bool, ShiftState, double, double>;
// Sender, Canvas (a handler may redirect the rest of the pass), Top, Left.
using TRenderEvent = Event<Persistent*, Canvas*&, int, int>;
using TZoomPanEvent = NotifyEvent;
// Sender, WhichCrossHair / WhichTextLabel.
using TCrossHairMoveEvent = Event<Persistent*, int>;
using TTextLabelMoveEvent = Event<Persistent*, int>;

}  // namespace stavik
