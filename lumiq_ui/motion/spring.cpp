/*
 * Runs one value along a damped spring, frame by frame. animateTo() builds a simulation, the
 * ticker feeds its time to tick(), and tick() samples it and tells the listeners. m_elapsed counts
 * from the ticker's start and m_start marks where the current simulation began, so their
 * difference is the simulation's own time.
 */
#include "lumiq_ui/motion/spring.h"

#include <cmath>

namespace lumiq {

Spring::Spring(FrameClock& clock, double value, double rest)
    : m_rest(rest), m_value(value),
      m_ticker(clock.createTicker([this](std::chrono::microseconds elapsed) { tick(elapsed); }))
{}

Spring::~Spring()
{
    // The ticker's callback captures `this`, so it has to be silent before the other members go.
    m_ticker->stop();
    m_ticker.reset();
    m_listeners.clear();
}

void Spring::animateTo(const toolkit::SpringDescription& spring, double target)
{
    // Read before emplace() replaces the old simulation, which is what the velocity comes from.
    const double startVelocity = velocity();
    // The velocity tolerance is the rest distance times the natural frequency: stiffness 100, mass
    // 1 and rest 0.001 give 10 · 0.001 = 0.01 per second.
    const toolkit::Tolerance tolerance{m_rest, 0.001,
                                       std::sqrt(spring.stiffness / spring.mass) * m_rest};
    m_simulation.emplace(spring, m_value, target, startVelocity, tolerance);
    m_description = spring;
    m_target = target;
    if (!m_ticker->isTicking()) {
        m_start = 0.0;
        m_elapsed = 0.0;
        m_ticker->start();
    } else {
        // The new simulation's clock begins at the current frame.
        m_start = m_elapsed;
    }
}

void Spring::jumpTo(double value)
{
    m_simulation.reset();
    m_description.reset();
    m_ticker->stop();
    m_value = value;
    notify();
}

double Spring::velocity() const
{
    return m_simulation ? m_simulation->dx(m_elapsed - m_start) : 0.0;
}

double Spring::acceleration() const
{
    if (!m_simulation || !m_description)
        return 0.0;
    // Newton's law for the spring: pull towards the target minus damping, divided by mass.
    return (m_description->stiffness * (m_target - m_value) - m_description->damping * velocity()) /
           m_description->mass;
}

Spring::ListenerId Spring::addListener(std::function<void()> listener)
{
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void Spring::removeListener(ListenerId id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void Spring::tick(std::chrono::microseconds elapsed)
{
    m_elapsed = double(elapsed.count()) / 1e6;
    const double t = m_elapsed - m_start;
    if (!m_simulation)
        return;
    // A finished simulation may still be a tolerance away, so the value is set to the target
    // itself. The state is cleared before notify(), which lets a listener see the spring at rest
    // and start it again.
    if (m_simulation->isDone(t)) {
        m_value = m_target;
        m_simulation.reset();
        m_description.reset();
        m_ticker->stop();
    } else {
        m_value = m_simulation->x(t);
    }
    notify();
}

void Spring::notify()
{
    // A listener may retarget this spring or add listeners; iterate over a snapshot.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners)
        listener();
}

} // namespace lumiq
