#pragma once

#include "toolkit/gestures/primary_pointer_gesture_recognizer.h"
#include "toolkit/gestures/tap_gesture_recognizer.h"

#include <functional>

namespace toolkit {

// A pointer held in place for the long-press time. It wins the moment the time is up; moving
// past the slop before that, or lifting, gives it up.
class LongPressGestureRecognizer final : public PrimaryPointerGestureRecognizer {
public:
    explicit LongPressGestureRecognizer(GestureBinding& binding);

    std::function<void(const TapDetails&)> onLongPressStart;
    std::function<void(const TapDetails&)> onLongPressMoveUpdate;
    std::function<void(const TapDetails&)> onLongPressEnd;
    std::function<void()> onLongPressCancel;

protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void handlePrimaryPointer(const PointerEvent& event) override;
    void didExceedDeadline() override;
    void gestureAccepted(PointerId pointer) override;

private:
    void start();

    bool m_longPressAccepted = false;
    bool m_won = false;
    bool m_deadlinePassed = false;
    PointerEvent m_latest;
};

} // namespace toolkit
