#pragma once

#include "reactive/timer_service.h"

#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace toolkit {

using FrameTime = std::chrono::milliseconds;

enum class SchedulerPhase { Idle, TransientCallbacks, PersistentCallbacks, PostFrameCallbacks };

// Runs frames on demand: nothing is scheduled until someone asks for a frame, so an idle window
// costs no timer. A frame runs the one-shot frame callbacks (tickers) with the frame's time
// stamp, then the persistent callbacks (build, layout, paint), then the post-frame callbacks.
// Frames are spaced at least one frame interval apart.
class FrameScheduler final {
public:
    using FrameCallback = std::function<void(FrameTime timeStamp)>;

    explicit FrameScheduler(reactive::TimerService& timers);

    // One-shot callback for the next frame; returns an id for cancelling it.
    int scheduleFrameCallback(FrameCallback callback);
    void cancelFrameCallback(int id);
    // Runs every frame, in the order added, until removed by the returned id.
    int addPersistentFrameCallback(FrameCallback callback);
    void removePersistentFrameCallback(int id);
    // Runs once at the end of the current frame, or of the next one when none is running. Does
    // not by itself ask for a frame.
    void addPostFrameCallback(FrameCallback callback);

    void scheduleFrame();
    // Runs a frame now with the given time stamp, whether or not one was scheduled.
    void handleFrame(FrameTime timeStamp);

    [[nodiscard]] SchedulerPhase phase() const { return m_phase; }
    [[nodiscard]] bool hasScheduledFrame() const { return m_pendingFrame.isPending(); }
    // The time stamp of the frame being run, or of the last one.
    [[nodiscard]] FrameTime currentFrameTimeStamp() const { return m_timeStamp; }
    [[nodiscard]] int frameCount() const { return m_frameCount; }
    // How many tickers are started and not yet stopped, muted ones included: whether any
    // animation on this scheduler still runs.
    [[nodiscard]] int activeTickerCount() const { return m_activeTickers; }
    // How many one-shot callbacks wait for the next frame: the tickers that are really
    // ticking (a muted ticker asks for none), for waits that must not be held by an animation
    // kept still offstage.
    [[nodiscard]] int transientCallbackCount() const
    {
        return static_cast<int>(m_transient.size());
    }
    [[nodiscard]] reactive::TimerService& timers() const { return m_timers; }

private:
    friend class Ticker;
    void tickerStarted() { ++m_activeTickers; }
    void tickerStopped() { --m_activeTickers; }

    reactive::TimerService& m_timers;
    reactive::TimerHandle m_pendingFrame;
    std::map<int, FrameCallback> m_transient;
    std::map<int, FrameCallback> m_persistent;
    std::vector<FrameCallback> m_postFrame;
    int m_nextCallbackId = 1;
    SchedulerPhase m_phase = SchedulerPhase::Idle;
    FrameTime m_timeStamp{0};
    std::optional<FrameTime> m_lastFrameStart;
    int m_frameCount = 0;
    int m_activeTickers = 0;
};

} // namespace toolkit
