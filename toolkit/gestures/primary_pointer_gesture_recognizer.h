#pragma once

#include "reactive/timer_service.h"
#include "toolkit/gestures/one_sequence_gesture_recognizer.h"

#include <chrono>
#include <optional>

namespace toolkit {

enum class GestureRecognizerState { Ready, Possible, Defunct };

// A recogniser that follows one pointer, the first to go down while it was ready; later pointers
// are left to others. It gives up when the pointer strays further than a slop from where it
// went down (before or after winning, each optional), and can wait for a deadline.
class PrimaryPointerGestureRecognizer : public OneSequenceGestureRecognizer {
public:
    using OneSequenceGestureRecognizer::OneSequenceGestureRecognizer;

    void setDeadline(std::optional<std::chrono::milliseconds> deadline) { m_deadline = deadline; }
    [[nodiscard]] std::optional<std::chrono::milliseconds> deadline() const { return m_deadline; }

protected:
    void setSlops(std::optional<double> preAcceptance, std::optional<double> postAcceptance)
    {
        m_preAcceptSlop = preAcceptance;
        m_postAcceptSlop = postAcceptance;
    }

    // An event of the primary pointer that did not break the slop.
    virtual void handlePrimaryPointer(const PointerEvent& event) = 0;
    // The pointer stayed down within the slop until the deadline.
    virtual void didExceedDeadline() {}

    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;
    void gestureAccepted(PointerId pointer) override;
    void gestureRejected(PointerId pointer) override;
    void didStopTrackingLastPointer(PointerId pointer) override;

    [[nodiscard]] GestureRecognizerState state() const { return m_state; }
    [[nodiscard]] std::optional<PointerId> primaryPointer() const { return m_primary; }
    [[nodiscard]] const PointerEvent& initialDown() const { return m_down; }

private:
    GestureRecognizerState m_state = GestureRecognizerState::Ready;
    std::optional<PointerId> m_primary;
    PointerEvent m_down;
    bool m_accepted = false;
    std::optional<std::chrono::milliseconds> m_deadline;
    std::optional<double> m_preAcceptSlop;
    std::optional<double> m_postAcceptSlop;
    reactive::TimerHandle m_timer;
};

} // namespace toolkit
