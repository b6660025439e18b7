#pragma once

#include "reactive/timer_service.h"
#include "toolkit/gestures/one_sequence_gesture_recognizer.h"
#include "toolkit/gestures/tap_gesture_recognizer.h"

#include <functional>

namespace toolkit {

// Two or three taps in a row (a double or a triple tap): each next press within the double-tap
// time of the last release and the double-tap slop of the first press. It holds the arenas of
// the taps so far, so that a plain tap on the same box waits until the series is decided; the
// series wins at its last release and gives up at the first timeout, stray or drag.
class MultiTapGestureRecognizer final : public OneSequenceGestureRecognizer {
public:
    MultiTapGestureRecognizer(GestureBinding& binding, int tapsRequired);

    // The last press of the series went down (not yet known to win).
    std::function<void(const TapDetails&)> onMultiTapDown;
    std::function<void()> onMultiTap;
    std::function<void()> onMultiTapCancel;

protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;
    void gestureRejected(PointerId pointer) override;
    void didStopTrackingLastPointer(PointerId) override {}

private:
    void registerTap(const PointerEvent& up);
    void reset();

    int m_tapsRequired;
    int m_taps = 0;
    std::optional<PointerEvent> m_firstDown;
    PointerEvent m_currentDown;
    std::vector<PointerId> m_heldPointers;
    reactive::TimerHandle m_timer;
};

} // namespace toolkit
