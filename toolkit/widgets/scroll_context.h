#pragma once

#include "toolkit/rendering/axis_direction.h"

namespace toolkit {

class BuildContext;
class FrameScheduler;

// What a scroll position needs of the scrollable that shows it: where its notifications start,
// the frame scheduler its motions run on, and the direction of its axis.
class ScrollContext {
public:
    virtual ~ScrollContext() = default;
    // Null while the scrollable is not in a tree.
    [[nodiscard]] virtual BuildContext* notificationContext() = 0;
    [[nodiscard]] virtual FrameScheduler& scheduler() const = 0;
    [[nodiscard]] virtual AxisDirection axisDirection() const = 0;
};

} // namespace toolkit
