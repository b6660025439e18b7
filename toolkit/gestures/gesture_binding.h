/*
 * Owns the services through which recognisers meet, except the timer service, and hands them out
 * by reference. A recogniser keeps a reference to the binding and reaches the arena, router,
 * timers and settings through it on demand.
 */
#pragma once

#include "reactive/timer_service.h"
#include "toolkit/gestures/gesture_arena.h"
#include "toolkit/gestures/gesture_settings.h"
#include "toolkit/gestures/haptic_feedback.h"
#include "toolkit/gestures/pointer_router.h"
#include "toolkit/gestures/pointer_signal_resolver.h"

namespace toolkit {

// What the recognisers of one view share: the router, the arena, the signal resolver, the clock
// and the settings gestures are judged by.
class GestureBinding final {
public:
    explicit GestureBinding(reactive::TimerService& timers) : m_timers(timers) {}
    GestureBinding(const GestureBinding&) = delete;
    GestureBinding& operator=(const GestureBinding&) = delete;

    [[nodiscard]] PointerRouter& router() { return m_router; }
    [[nodiscard]] GestureArenaManager& arena() { return m_arena; }
    [[nodiscard]] PointerSignalResolver& signalResolver() { return m_signalResolver; }
    [[nodiscard]] reactive::TimerService& timers() const { return m_timers; }
    [[nodiscard]] HapticFeedback& haptics() { return m_haptics; }
    [[nodiscard]] const GestureSettings& settings() const { return m_settings; }
    // The drag recognisers read the settings at each use and follow a change, while the long press
    // copies its timeout and slop when constructed.
    void setSettings(const GestureSettings& settings) { m_settings = settings; }

private:
    // Not owned: it must outlive the binding.
    reactive::TimerService& m_timers;
    PointerRouter m_router;
    GestureArenaManager m_arena;
    PointerSignalResolver m_signalResolver;
    HapticFeedback m_haptics;
    GestureSettings m_settings;
};

} // namespace toolkit
