#pragma once

#include "toolkit/gestures/one_sequence_gesture_recognizer.h"
#include "toolkit/gestures/pointer_event.h"

#include <functional>
#include <optional>

namespace lumiq {

// Follows one primary press across a menu's rows and reports where it ends. It claims the
// press when it is released, so a row's own tap never runs for a pointer: every pick goes
// through onEnd. A scroll of the card wins over it, and the press is cancelled.
class RowPressRecognizer final : public toolkit::OneSequenceGestureRecognizer {
public:
    using OneSequenceGestureRecognizer::OneSequenceGestureRecognizer;

    // Asked at the down: whether a row lies under it. Without one the pointer is not followed.
    std::function<bool(QPointF globalPosition)> onStart;
    std::function<void(QPointF globalPosition)> onSlide;
    std::function<void(QPointF globalPosition)> onEnd;
    std::function<void()> onCancel;

protected:
    [[nodiscard]] bool isPointerAllowed(const toolkit::PointerEvent& down) const override;
    void addAllowedPointer(const toolkit::PointerEvent& down) override;
    void handleEvent(const toolkit::PointerEvent& event) override;
    void didStopTrackingLastPointer(toolkit::PointerId) override {}
    void gestureAccepted(toolkit::PointerId pointer) override;
    void gestureRejected(toolkit::PointerId pointer) override;

private:
    void deliverEnd();

    std::optional<toolkit::PointerId> m_pointer;
    std::optional<QPointF> m_upPosition;
    bool m_accepted = false;
};

} // namespace lumiq
