#pragma once

#include "toolkit/gestures/gesture_settings.h"
#include "toolkit/gestures/primary_pointer_gesture_recognizer.h"

#include <functional>

namespace toolkit {

struct TapDetails {
    QPointF globalPosition;
    QPointF localPosition;
    PointerDeviceKind kind = PointerDeviceKind::Mouse;

    [[nodiscard]] static TapDetails of(const PointerEvent& event)
    {
        return {event.position, event.localPosition(), event.kind};
    }
};

// A press and release in about one place, with the primary or the secondary button. The press
// is reported once the pointer has stayed down for the press timeout or the tap has won, so
// that the start of a scroll does not flash a pressed look; a tap that then loses reports its
// cancel, exactly once.
class TapGestureRecognizer final : public PrimaryPointerGestureRecognizer {
public:
    explicit TapGestureRecognizer(GestureBinding& binding);

    // The press timeout and the slop; the binding's at creation. A gesture under way keeps the
    // timeout it started with.
    void setSettings(const GestureSettings& settings);

    std::function<void(const TapDetails&)> onTapDown;
    std::function<void(const TapDetails&)> onTapUp;
    std::function<void()> onTap;
    std::function<void()> onTapCancel;
    std::function<void(const TapDetails&)> onSecondaryTapDown;
    std::function<void(const TapDetails&)> onSecondaryTapUp;
    std::function<void()> onSecondaryTap;
    std::function<void()> onSecondaryTapCancel;
    // Runs when the arena takes the primary pointer away (a scroll or a drag won), after the
    // cancel, whether or not the press had been reported.
    std::function<void()> onRejected;

protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void handlePrimaryPointer(const PointerEvent& event) override;
    void didExceedDeadline() override;
    void gestureAccepted(PointerId pointer) override;
    void gestureRejected(PointerId pointer) override;

private:
    void checkDown();
    void checkUp();
    void cancel();
    void reset();
    [[nodiscard]] bool isSecondary() const { return m_buttons == buttons::kSecondary; }

    int m_buttons = 0;
    bool m_sentTapDown = false;
    bool m_wonArena = false;
    std::optional<PointerEvent> m_up;
};

} // namespace toolkit
