#pragma once

#include "toolkit/scheduler/frame_scheduler.h"

#include <functional>
#include <optional>

namespace toolkit {

// Calls back once per frame while started, with the time elapsed since the first frame after
// start(). Stopping or destroying it cancels the pending frame callback.
class Ticker final {
public:
    using TickCallback = std::function<void(FrameTime elapsed)>;

    Ticker(FrameScheduler& scheduler, TickCallback onTick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    void start();
    void stop();
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] FrameScheduler& scheduler() const { return m_scheduler; }

private:
    void scheduleTick();
    void tick(FrameTime timeStamp);

    FrameScheduler& m_scheduler;
    TickCallback m_onTick;
    bool m_active = false;
    std::optional<FrameTime> m_startTime;
    std::optional<int> m_callbackId;
};

} // namespace toolkit
