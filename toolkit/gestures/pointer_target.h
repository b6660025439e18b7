#pragma once

#include "toolkit/gestures/mouse_cursor.h"
#include "toolkit/gestures/pointer_event.h"

namespace toolkit {

// Something a hit test can find that wants the pointer's events: a listener box. Boxes share
// their target, so that a pointer's kept path notices when a box went away mid-gesture.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    // The event in the target's own coordinates.
    virtual void handlePointerEvent(const PointerEvent& event) = 0;
};

// A region that follows the mouse: told when the mouse enters, moves within and leaves it, and
// naming the cursor shown over it.
class MouseRegionTarget {
public:
    virtual ~MouseRegionTarget() = default;
    virtual void mouseEnter(const PointerEvent& event) = 0;
    virtual void mouseHover(const PointerEvent& event) = 0;
    virtual void mouseExit(const PointerEvent& event) = 0;
    [[nodiscard]] virtual MouseCursor cursor() const = 0;
};

} // namespace toolkit
