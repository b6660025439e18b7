#pragma once

#include "reactive/timer_service.h"
#include "toolkit/host/view_root.h"
#include "toolkit/scheduler/frame_scheduler.h"

#include <chrono>

namespace toolkit {

// A tree rendered without a window, on a virtual clock: frames run only as the clock is moved,
// so the same scene at the same time gives the same image. Used by tests and the gallery.
class HeadlessView final {
public:
    explicit HeadlessView(QSizeF size, double devicePixelRatio = 1.0);

    void setContent(ComponentPtr content) { m_root.setContent(std::move(content)); }
    void setMediaFacts(const MediaFacts& facts) { m_root.setMediaFacts(facts); }

    // Moves the clock forward, running every frame that falls due on the way.
    void advance(std::chrono::milliseconds step) { m_timers.advance(step); }
    // Runs a frame at the current time (whether or not one was asked for).
    void pump() { m_scheduler.handleFrame(m_timers.now()); }
    // Runs a frame at the current time and returns the picture.
    [[nodiscard]] QImage render();
    // Moves the clock to `time` from its start, then renders.
    [[nodiscard]] QImage renderAt(std::chrono::milliseconds time);

    [[nodiscard]] reactive::VirtualTimerService& timers() { return m_timers; }
    [[nodiscard]] FrameScheduler& scheduler() { return m_scheduler; }
    [[nodiscard]] ViewRoot& root() { return m_root; }

private:
    reactive::VirtualTimerService m_timers;
    FrameScheduler m_scheduler;
    ViewRoot m_root;
};

} // namespace toolkit
