#pragma once

#include "reactive/timer_service.h"
#include "toolkit/gestures/drag_details.h"
#include "toolkit/gestures/gesture_recognizer.h"
#include "toolkit/gestures/pointer_router.h"

#include <functional>
#include <map>
#include <memory>

namespace toolkit {

// One pointer's drag, as the client of a multi-drag recogniser follows it.
class Drag {
public:
    virtual ~Drag() = default;
    virtual void update(const DragUpdateDetails& details) = 0;
    virtual void end(const DragEndDetails& details) = 0;
    virtual void cancel() = 0;
};

enum class MultiDragStart {
    // Starts once the pointer moves past the slop.
    Immediate,
    // Starts once the pointer has stayed within the slop for the long-press time; moving
    // earlier gives it up (reordering a list by holding an item).
    Delayed
};

// Drags of several pointers at once, each in its own arena and with its own drag object.
class MultiDragGestureRecognizer final : public GestureRecognizer {
public:
    MultiDragGestureRecognizer(GestureBinding& binding, MultiDragStart start);
    ~MultiDragGestureRecognizer() override;

    // Called when a pointer's drag starts, at its position; returns the drag to feed, or null
    // to let the pointer go.
    std::function<std::shared_ptr<Drag>(const DragStartDetails&)> onStart;

    void acceptGesture(PointerId pointer) override;
    void rejectGesture(PointerId pointer) override;

protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void addAllowedPointer(const PointerEvent& down) override;

private:
    struct PointerState {
        GestureArenaEntry entry;
        PointerRouter::RouteId route = 0;
        QTransform toLocal;
        PointerEvent latest;
        QPointF pendingDelta;
        VelocityTracker velocity;
        std::shared_ptr<Drag> drag;
        bool accepted = false;
        reactive::TimerHandle timer;
    };

    void handleEvent(PointerId pointer, const PointerEvent& event);
    void startDrag(PointerState& state);
    void removePointer(PointerId pointer);

    MultiDragStart m_start;
    std::map<PointerId, std::unique_ptr<PointerState>> m_pointers;
};

} // namespace toolkit
