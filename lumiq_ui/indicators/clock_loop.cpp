/*
 * Turns the scheduler's clock into a repeating phase from 0 to 1. While the ticker is active, the
 * value is worked out from the clock at each read and frames merely announce it; otherwise the
 * phase stored at construction or at the last stop is returned. Starting and stopping hand the
 * phase over between the two.
 */
#include "lumiq_ui/indicators/clock_loop.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/ticker_mode.h"

#include <cmath>

namespace lumiq {

ClockLoop::ClockLoop(toolkit::BuildContext& context, std::chrono::milliseconds period)
    : m_scheduler(context.scheduler()), m_period(std::max(period, std::chrono::milliseconds(1))),
      m_ticker(toolkit::TickerMode::createTicker(
          context, [this](toolkit::FrameTime) { m_listeners.notify(); }))
{
    m_stoppedAt = phaseAt(now());
}

std::chrono::milliseconds ClockLoop::now() const
{
    return m_scheduler.timers().now();
}

double ClockLoop::phaseAt(std::chrono::milliseconds time) const
{
    // Dropping the whole cycles makes the wrap: with a period of 1000 ms and an origin of 4750,
    // time 5900 is 1.15 cycles and gives 0.15.
    const double cycles =
        static_cast<double>((time - m_origin).count()) / static_cast<double>(m_period.count());
    return cycles - std::floor(cycles);
}

double ClockLoop::value() const
{
    return m_ticker->isActive() ? phaseAt(now()) : m_stoppedAt;
}

toolkit::AnimationStatus ClockLoop::status() const
{
    return m_ticker->isActive() ? toolkit::AnimationStatus::Forward
                                : toolkit::AnimationStatus::Dismissed;
}

void ClockLoop::start()
{
    if (m_ticker->isActive())
        return;
    // Go on from where the loop stood.
    const auto offset = std::chrono::milliseconds(
        std::llround(m_stoppedAt * static_cast<double>(m_period.count())));
    // Stopped at 0.25 of 1000 ms and started at 5000, the origin becomes 4750, so the first value
    // is 0.25 again.
    m_origin = now() - offset;
    m_ticker->start();
    m_statusListeners.notify();
}

void ClockLoop::stop()
{
    if (!m_ticker->isActive())
        return;
    // Stored before the listeners run, since value() returns it once the ticker is inactive.
    m_stoppedAt = phaseAt(now());
    m_ticker->stop();
    m_statusListeners.notify();
}

toolkit::ListenerId ClockLoop::addListener(std::function<void()> listener)
{
    return m_listeners.add(std::move(listener));
}

void ClockLoop::removeListener(toolkit::ListenerId id)
{
    m_listeners.remove(id);
}

toolkit::ListenerId ClockLoop::addStatusListener(std::function<void()> listener)
{
    return m_statusListeners.add(std::move(listener));
}

void ClockLoop::removeStatusListener(toolkit::ListenerId id)
{
    m_statusListeners.remove(id);
}

} // namespace lumiq
