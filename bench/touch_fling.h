#pragma once

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/host/headless_view.h"

#include <QPointF>

// A quick touch swipe of `dy` from `from`: four moves and the lift, each in a frame of its own
// that `frame` runs around the input, then frames until the view rests.
template <typename Frame>
void touchFling(toolkit::HeadlessView& view, QPointF from, double dy, Frame&& frame)
{
    using toolkit::PointerDeviceKind;
    view.pointerDown(from, PointerDeviceKind::Touch);
    for (int step = 1; step <= 4; ++step)
        frame(
            [&] { view.pointerMove(from + QPointF(0, dy * step / 4), PointerDeviceKind::Touch); });
    frame([&] { view.pointerUp(from + QPointF(0, dy), PointerDeviceKind::Touch); });
    while (!view.isIdle())
        frame([] {});
}
