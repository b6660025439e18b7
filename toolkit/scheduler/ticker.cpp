#include "toolkit/scheduler/ticker.h"

namespace toolkit {

Ticker::Ticker(FrameScheduler& scheduler, TickCallback onTick)
    : m_scheduler(scheduler), m_onTick(std::move(onTick))
{}

Ticker::~Ticker()
{
    stop();
}

void Ticker::start()
{
    stop();
    m_active = true;
    m_startTime.reset();
    scheduleTick();
}

void Ticker::stop()
{
    m_active = false;
    if (m_callbackId)
        m_scheduler.cancelFrameCallback(*m_callbackId);
    m_callbackId.reset();
}

void Ticker::scheduleTick()
{
    m_callbackId = m_scheduler.scheduleFrameCallback([this](FrameTime stamp) { tick(stamp); });
}

void Ticker::tick(FrameTime timeStamp)
{
    m_callbackId.reset();
    if (!m_startTime)
        m_startTime = timeStamp;
    // Schedule before calling back so that a callback that stops the ticker cancels it.
    scheduleTick();
    m_onTick(timeStamp - *m_startTime);
}

} // namespace toolkit
