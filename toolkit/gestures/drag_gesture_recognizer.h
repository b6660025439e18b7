#pragma once

#include "toolkit/gestures/drag_details.h"
#include "toolkit/gestures/one_sequence_gesture_recognizer.h"

#include <functional>
#include <map>

namespace toolkit {

enum class DragAxis { Horizontal, Vertical, Free };

// A pointer that moves: along one axis or freely. It asks for the gesture once the pointer has
// travelled past the slop in its direction (a subclass may judge that differently), and then
// reports every movement of any of its pointers until the last is lifted, ending with the
// release velocity (zero unless fast and far enough to fling, and never above the maximum).
class DragGestureRecognizer : public OneSequenceGestureRecognizer {
public:
    DragGestureRecognizer(GestureBinding& binding, DragAxis axis);

    std::function<void(const DragDownDetails&)> onDown;
    std::function<void(const DragStartDetails&)> onStart;
    std::function<void(const DragUpdateDetails&)> onUpdate;
    std::function<void(const DragEndDetails&)> onEnd;
    std::function<void()> onCancel;

    [[nodiscard]] DragAxis axis() const { return m_axis; }

protected:
    // Whether the distance travelled before winning is enough to ask for the gesture.
    [[nodiscard]] virtual bool hasSufficientDistanceToAccept(QPointF travelled,
                                                             PointerDeviceKind kind) const;

    bool isPointerAllowed(const PointerEvent& down) const override;
    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;
    void gestureAccepted(PointerId pointer) override;
    void gestureRejected(PointerId pointer) override;
    void didStopTrackingLastPointer(PointerId pointer) override;

private:
    enum class State { Ready, Possible, Accepted };

    [[nodiscard]] std::optional<double> alongAxis(QPointF value) const;
    [[nodiscard]] DragEndDetails endDetails(PointerId pointer) const;

    DragAxis m_axis;
    State m_state = State::Ready;
    PointerEvent m_initial;
    PointerEvent m_latest;
    QPointF m_travelled;
    std::map<PointerId, VelocityTracker> m_trackers;
};

} // namespace toolkit
