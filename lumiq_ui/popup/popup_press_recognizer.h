#pragma once

#include "toolkit/gestures/one_sequence_gesture_recognizer.h"
#include "toolkit/gestures/pointer_event.h"

#include "reactive/timer_service.h"

#include <chrono>
#include <functional>
#include <optional>

namespace lumiq {

// Decides when a press on a popup's source opens the popup: at once, or after `delay` inside a
// scrollable so that a scroll can still win, and only for the primary button while `canOpen`
// says yes. Once it has fired it hands the same pointer's moves, release and cancel on, so that
// one gesture can open a menu and pick from it.
class PopupPressRecognizer final : public toolkit::OneSequenceGestureRecognizer {
public:
    using OneSequenceGestureRecognizer::OneSequenceGestureRecognizer;
    ~PopupPressRecognizer() override;

    std::chrono::milliseconds delay{0};
    std::function<bool()> canOpen;
    std::function<void(const toolkit::PointerEvent& down)> onPress;
    std::function<void(const toolkit::PointerEvent& event)> onPointerMove;
    std::function<void(const toolkit::PointerEvent& event)> onPointerUp;
    std::function<void()> onPressCancel;

    // How far a pointer may drift and still count as not moved: 1 for a mouse, the touch slop
    // for anything else.
    [[nodiscard]] static double hitSlop(toolkit::PointerDeviceKind kind, double touchSlop);

protected:
    [[nodiscard]] bool isPointerAllowed(const toolkit::PointerEvent& down) const override;
    void addAllowedPointer(const toolkit::PointerEvent& down) override;
    void handleEvent(const toolkit::PointerEvent& event) override;
    void didStopTrackingLastPointer(toolkit::PointerId) override {}
    void gestureRejected(toolkit::PointerId pointer) override;

private:
    void press();
    void reset();

    std::optional<toolkit::PointerEvent> m_down;
    reactive::TimerHandle m_timer;
    bool m_fired = false;
};

} // namespace lumiq
