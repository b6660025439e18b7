#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/scheduler/frame_scheduler.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

// Whether the tickers that follow it may run; a ticker-mode scope owns one per place.
using TickerEnabled = ValueNotifier<bool>;

// Calls back once per frame while started, with the time elapsed since the first frame after
// start(). Stopping or destroying it cancels the pending frame callback.
//
// A ticker that follows a ticker-mode notifier is muted while the notifier says false: it stays
// active and keeps its start time, but asks for no frames and is not called back, so a hidden
// subtree's animations cost nothing until it shows again.
class Ticker final {
public:
    using TickCallback = std::function<void(FrameTime elapsed)>;

    Ticker(FrameScheduler& scheduler, TickCallback onTick,
           std::shared_ptr<TickerEnabled> enabled = nullptr);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    void start();
    void stop();
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool isMuted() const { return m_muted; }
    // Active and not muted: it asks for frames.
    [[nodiscard]] bool isTicking() const { return m_active && !m_muted; }
    [[nodiscard]] FrameScheduler& scheduler() const { return m_scheduler; }
    // Follows another ticker-mode notifier (none: never muted).
    void setEnabledSource(std::shared_ptr<TickerEnabled> enabled);
    // Muted by its owner whatever the ticker mode says (a route holding its motion back until
    // its page is ready); released, it follows the ticker mode again.
    void setHeld(bool held);
    [[nodiscard]] bool isHeld() const { return m_held; }

private:
    void updateMuted();
    void setMuted(bool muted);
    void scheduleTick();
    void cancelTick();
    void tick(FrameTime timeStamp);

    FrameScheduler& m_scheduler;
    TickCallback m_onTick;
    std::shared_ptr<TickerEnabled> m_enabled;
    ListenerSubscription m_enabledSubscription;
    bool m_active = false;
    bool m_held = false;
    bool m_muted = false;
    std::optional<FrameTime> m_startTime;
    std::optional<int> m_callbackId;
};

} // namespace toolkit
