#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/scheduler/ticker.h"

#include <chrono>
#include <memory>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// A value that runs from 0 to 1 over a period and wraps, for as long as it is started. It is
// read off the scheduler's clock rather than counted from its own start: a loop that was never
// stopped shows the clock's phase in its period, so every loop of one period moves in step
// wherever and whenever it was made (and repeats exactly on a virtual clock). A stopped loop
// keeps its value and, started again, goes on from it.
class ClockLoop final : public toolkit::Animation<double> {
public:
    ClockLoop(toolkit::BuildContext& context, std::chrono::milliseconds period);

    [[nodiscard]] double value() const override;
    [[nodiscard]] toolkit::AnimationStatus status() const override;
    [[nodiscard]] bool isRunning() const { return m_ticker->isActive(); }
    [[nodiscard]] std::chrono::milliseconds period() const { return m_period; }
    // The clock's time now, as the loop reads it.
    [[nodiscard]] std::chrono::milliseconds now() const;

    void start();
    void stop();

    [[nodiscard]] toolkit::ListenerId addListener(std::function<void()> listener) override;
    void removeListener(toolkit::ListenerId id) override;
    [[nodiscard]] toolkit::ListenerId addStatusListener(std::function<void()> listener) override;
    void removeStatusListener(toolkit::ListenerId id) override;

private:
    [[nodiscard]] double phaseAt(std::chrono::milliseconds time) const;

    toolkit::FrameScheduler& m_scheduler;
    std::chrono::milliseconds m_period;
    // The clock time at which the loop stands at 0.
    std::chrono::milliseconds m_origin{0};
    // Kept while stopped.
    double m_stoppedAt = 0.0;
    std::unique_ptr<toolkit::Ticker> m_ticker;
    toolkit::ListenerList m_listeners;
    toolkit::ListenerList m_statusListeners;
};

} // namespace lumiq
