/*
 * Gives drag callbacks their data for each stage of a gesture, from the down to the release,
 * pairing the position in the view with the one in the receiver's box.
 */
#pragma once

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/gestures/velocity_tracker.h"

#include <optional>

namespace toolkit {

struct DragDownDetails {
    QPointF globalPosition;
    QPointF localPosition;
};

struct DragStartDetails {
    QPointF globalPosition;
    QPointF localPosition;
    PointerDeviceKind kind = PointerDeviceKind::Mouse;
    std::chrono::milliseconds timeStamp{0};
};

struct DragUpdateDetails {
    QPointF delta;
    // The delta along the recogniser's axis; none for a free drag.
    std::optional<double> primaryDelta;
    QPointF globalPosition;
    QPointF localPosition;
    std::chrono::milliseconds timeStamp{0};
};

struct DragEndDetails {
    Velocity velocity;
    // Left empty for a free drag, like primaryDelta.
    std::optional<double> primaryVelocity;
};

} // namespace toolkit
