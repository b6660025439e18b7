/*
 * Turns one-shot frame callbacks into a repeating tick by requesting the next one as each arrives.
 * Starting, stopping and muting schedule or cancel that request, and starting and stopping also
 * maintain the scheduler's count of active tickers.
 */
#include "toolkit/scheduler/ticker.h"

namespace toolkit {

Ticker::Ticker(FrameScheduler& scheduler, TickCallback onTick,
               std::shared_ptr<TickerEnabled> enabled)
    : m_scheduler(scheduler), m_onTick(std::move(onTick))
{
    setEnabledSource(std::move(enabled));
}

Ticker::~Ticker()
{
    stop();
}

void Ticker::setEnabledSource(std::shared_ptr<TickerEnabled> enabled)
{
    // Dropped before m_enabled is replaced, while the old notifier is still held.
    m_enabledSubscription.reset();
    m_enabled = std::move(enabled);
    if (m_enabled) {
        m_enabledSubscription = ListenerSubscription(*m_enabled, [this] { updateMuted(); });
    }
    updateMuted();
}

void Ticker::setHeld(bool held)
{
    m_held = held;
    updateMuted();
}

void Ticker::updateMuted()
{
    setMuted(m_held || (m_enabled && !m_enabled->value()));
}

void Ticker::start()
{
    stop();
    m_active = true;
    m_startTime.reset();
    m_scheduler.tickerStarted();
    if (!m_muted)
        scheduleTick();
}

void Ticker::stop()
{
    // Guarded so that repeated stops, including the one inside start(), lower the count once per
    // run.
    if (m_active)
        m_scheduler.tickerStopped();
    m_active = false;
    cancelTick();
}

void Ticker::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    if (m_muted)
        cancelTick();
    else if (m_active)
        scheduleTick();
}

void Ticker::scheduleTick()
{
    m_callbackId = m_scheduler.scheduleFrameCallback([this](FrameTime stamp) { tick(stamp); });
}

void Ticker::cancelTick()
{
    if (m_callbackId)
        m_scheduler.cancelFrameCallback(*m_callbackId);
    m_callbackId.reset();
}

void Ticker::tick(FrameTime timeStamp)
{
    m_callbackId.reset();
    // The first tick reports 0: frames stamped 1000 and 1016 give 0 and 16.
    if (!m_startTime)
        m_startTime = timeStamp;
    // Schedule before calling back so that a callback that stops the ticker cancels it.
    scheduleTick();
    m_onTick(timeStamp - *m_startTime);
}

} // namespace toolkit
