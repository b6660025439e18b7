#pragma once

#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/host/mouse_tracker.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace toolkit {

class RenderBox;

// Sends a view's pointer events where they belong. A down is hit-tested and the listeners it
// found keep the pointer until it is lifted: its moves and release go to them, in the
// coordinates each had at the down, even if the pointer leaves them. Then the router's routes
// (recognisers, global routes) see every event; the arena closes after the down and is swept at
// the release. Wheel turns and trackpad pans go to the one handler the signal resolver picks.
// Mouse events also update the mouse tracker, from the same hit test.
class PointerDispatcher final {
public:
    PointerDispatcher(GestureBinding& gestures, RenderBox& root);

    void dispatch(const PointerEvent& event);
    // After a frame: regions may have moved under a still mouse.
    void afterFrame();

    [[nodiscard]] MouseTracker& mouseTracker() { return m_mouse; }
    [[nodiscard]] bool hasPointersDown() const { return !m_downPaths.empty(); }
    // Sends a cancel for a pointer that is down, at its last position; its later events reach
    // nobody until the next down.
    void cancelPointer(PointerId pointer);

private:
    struct Target {
        std::weak_ptr<PointerTarget> target;
        QTransform toLocal;
    };
    using Path = std::vector<Target>;

    [[nodiscard]] HitTestResult hitTest(QPointF position) const;
    [[nodiscard]] static Path pathOf(const HitTestResult& hits);
    static void deliver(const Path& path, const PointerEvent& event);
    void dispatchPanZoom(const PointerEvent& event);

    GestureBinding& m_gestures;
    RenderBox& m_root;
    MouseTracker m_mouse;
    std::map<PointerId, Path> m_downPaths;
    std::map<PointerId, PointerEvent> m_lastEvents;
    std::set<PointerId> m_cancelled;
    std::map<PointerId, PointerSignalResolver::Handler> m_pans;
};

} // namespace toolkit
