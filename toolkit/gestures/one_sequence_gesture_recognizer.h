#pragma once

#include "toolkit/gestures/gesture_recognizer.h"
#include "toolkit/gestures/pointer_router.h"

#include <map>

namespace toolkit {

// A recogniser that follows pointers from their down to their release. It listens to each
// tracked pointer through the router, in the coordinates its box had at the down, and keeps one
// arena entry per pointer; the two end separately, so that a recogniser may keep competing for a
// pointer that is already up. Destroying it mid-gesture leaves every arena quietly.
class OneSequenceGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    ~OneSequenceGestureRecognizer() override;

    void acceptGesture(PointerId pointer) final;
    void rejectGesture(PointerId pointer) final;

protected:
    // The arena's verdict on a pointer this recogniser competed for.
    virtual void gestureAccepted(PointerId) {}
    virtual void gestureRejected(PointerId) {}
    // An event of a tracked pointer, in the recogniser's coordinates.
    virtual void handleEvent(const PointerEvent& event) = 0;
    // The last tracked pointer is no longer tracked.
    virtual void didStopTrackingLastPointer(PointerId pointer) = 0;

    // Joins the pointer's arena and listens to it; `down` is in the recogniser's coordinates.
    void startTrackingPointer(const PointerEvent& down);
    void stopTrackingPointer(PointerId pointer);
    void stopTrackingIfPointerNoLongerDown(const PointerEvent& event);
    // Declares the outcome for every pointer still in an arena, or for one.
    void resolve(GestureDisposition disposition);
    void resolvePointer(PointerId pointer, GestureDisposition disposition);
    [[nodiscard]] bool isTracking(PointerId pointer) const { return m_routes.contains(pointer); }
    [[nodiscard]] bool hasEntry(PointerId pointer) const { return m_entries.contains(pointer); }

private:
    std::map<PointerId, PointerRouter::RouteId> m_routes;
    std::map<PointerId, GestureArenaEntry> m_entries;
};

} // namespace toolkit
