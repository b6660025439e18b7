/*
 * Moves a bounded value by sampling a simulation at the ticker's elapsed time. The forward,
 * reverse and animate-to calls meet in animateToward, which either jumps to the target or wraps
 * the run in an InterpolationSimulation; animateWith brings its own simulation, and both paths go
 * through start. From then on each tick samples the simulation and stores the clamped result,
 * until the simulation is done and the status settles.
 */
#include "toolkit/scheduler/animation_controller.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/interpolation_simulation.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// The floating-point duration keeps the fraction, so 16 ms becomes 0.016 rather than 0.
double toSeconds(FrameTime time)
{
    return std::chrono::duration<double>(time).count();
}

} // namespace

// The ticker's callback captures this, which stays valid because the non-copyable Ticker member
// keeps the controller from being copied or moved.
AnimationController::AnimationController(FrameScheduler& scheduler,
                                         AnimationControllerOptions options,
                                         std::shared_ptr<TickerEnabled> tickerEnabled)
    : m_options(options),
      m_ticker(
          scheduler, [this](FrameTime elapsed) { tick(elapsed); }, std::move(tickerEnabled)),
      m_value(std::clamp(options.value, options.lowerBound, options.upperBound))
{
    // An initial value strictly between the bounds settles as Completed, because the direction
    // starts as Forward.
    settleStatus();
}

double AnimationController::velocity() const
{
    if (!isRunning() || !m_simulation)
        return 0.0;
    // Sampled at the time of the last tick, or at 0 when none has come since start.
    return m_simulation->dx(m_lastElapsedSeconds);
}

void AnimationController::setValue(double value)
{
    // Stopping first drops the simulation, so no later tick of the old run can overwrite the value
    // set here.
    stop();
    m_value = std::clamp(value, m_options.lowerBound, m_options.upperBound);
    // Value listeners are told even when the clamped value equals the old one, unlike in tick.
    m_listeners.notify();
    settleStatus();
}

void AnimationController::holdValue(double value)
{
    stop();
    m_value = std::clamp(value, m_options.lowerBound, m_options.upperBound);
    m_listeners.notify();
    // The ticker is stopped here, so isRunning() is false while the status still reads Forward or
    // Reverse.
    if (m_value > m_options.lowerBound && m_value < m_options.upperBound)
        setStatus(m_direction == AnimationDirection::Forward ? AnimationStatus::Forward
                                                             : AnimationStatus::Reverse);
    else
        settleStatus();
}

void AnimationController::forward(std::optional<double> from)
{
    // Set before animateToward runs, because the remaining share of the duration is measured from
    // m_value.
    if (from)
        m_value = std::clamp(*from, m_options.lowerBound, m_options.upperBound);
    animateToward(m_options.upperBound, std::nullopt, nullptr, AnimationDirection::Forward);
}

void AnimationController::reverse(std::optional<double> from)
{
    if (from)
        m_value = std::clamp(*from, m_options.lowerBound, m_options.upperBound);
    animateToward(m_options.lowerBound, std::nullopt, nullptr, AnimationDirection::Reverse);
}

void AnimationController::animateTo(double target,
                                    std::optional<std::chrono::milliseconds> duration,
                                    const Curve* curve)
{
    animateToward(target, duration, curve, AnimationDirection::Forward);
}

void AnimationController::animateBack(double target,
                                      std::optional<std::chrono::milliseconds> duration,
                                      const Curve* curve)
{
    animateToward(target, duration, curve, AnimationDirection::Reverse);
}

void AnimationController::animateToward(double target,
                                        std::optional<std::chrono::milliseconds> duration,
                                        const Curve* curve, AnimationDirection direction)
{
    m_direction = direction;
    // Clamped before the share is computed, so a target outside the bounds cannot stretch the run
    // beyond the full duration.
    target = std::clamp(target, m_options.lowerBound, m_options.upperBound);
    if (!duration) {
        // Only the remaining share of the full run is left to go.
        const auto full = direction == AnimationDirection::Reverse && m_options.reverseDuration
                              ? *m_options.reverseDuration
                              : m_options.duration;
        const double range = m_options.upperBound - m_options.lowerBound;
        // With bounds 0 and 1, a duration of 300 ms and a value of 0.25, a run to 1 has a share of
        // 0.75 and takes 225 ms. Equal bounds give a share of 0 instead of a division by zero,
        // which leads to the jump below.
        const double share = range > 0 ? std::abs(target - m_value) / range : 0.0;
        duration = std::chrono::milliseconds(std::llround(full.count() * share));
    }
    const double seconds = std::chrono::duration<double>(*duration).count();
    // A run without time or distance never starts the ticker. The status still settles by the new
    // direction: animateBack to 0.5 from 0.5 ends as Dismissed.
    if (seconds <= 0.0 || target == m_value) {
        stop();
        if (m_value != target) {
            m_value = target;
            m_listeners.notify();
        }
        settleStatus();
        return;
    }
    // The simulation keeps only a reference to the curve, so a curve passed in must outlive the
    // run.
    start(std::make_shared<InterpolationSimulation>(m_value, target, seconds,
                                                    curve ? *curve : curves::linear()));
}

void AnimationController::animateWith(std::shared_ptr<const Simulation> simulation,
                                      std::optional<AnimationDirection> direction)
{
    // Read before the simulation is moved into start. An initial velocity of zero counts as
    // Forward.
    m_direction = direction                 ? *direction
                  : simulation->dx(0.0) < 0 ? AnimationDirection::Reverse
                                            : AnimationDirection::Forward;
    start(std::move(simulation));
}

void AnimationController::start(std::shared_ptr<const Simulation> simulation)
{
    m_simulation = std::move(simulation);
    m_lastElapsedSeconds = 0.0;
    // Ticker::start ends a run still in progress, so a new run replaces the old one without the
    // status settling in between.
    m_ticker.start();
    setStatus(m_direction == AnimationDirection::Forward ? AnimationStatus::Forward
                                                         : AnimationStatus::Reverse);
}

void AnimationController::stop()
{
    // Value and status stay as they are: after a bare stop() midway, the status still reads as
    // running until something settles it.
    m_ticker.stop();
    m_simulation.reset();
}

void AnimationController::tick(FrameTime elapsed)
{
    m_lastElapsedSeconds =
        m_options.elapsedTime
            ? std::chrono::duration<double>(m_options.elapsedTime(elapsed)).count()
            : toSeconds(elapsed);
    const double next = std::clamp(m_simulation->x(m_lastElapsedSeconds), m_options.lowerBound,
                                   m_options.upperBound);
    // Read before stop(), which resets m_simulation. Stopping ahead of the notification lets value
    // listeners see isRunning() as false on the last value.
    const bool done = m_simulation->isDone(m_lastElapsedSeconds);
    if (done)
        stop();
    if (next != m_value) {
        m_value = next;
        m_listeners.notify();
    }
    if (done)
        settleStatus();
}

void AnimationController::settleStatus()
{
    // The bounds are tested before the direction, so a forward run that ends on the lower bound is
    // Dismissed. Between them the direction decides: resting at 0.5 is Completed after a forward
    // run and Dismissed after a reverse one.
    if (m_value <= m_options.lowerBound)
        setStatus(AnimationStatus::Dismissed);
    else if (m_value >= m_options.upperBound)
        setStatus(AnimationStatus::Completed);
    else
        setStatus(m_direction == AnimationDirection::Forward ? AnimationStatus::Completed
                                                             : AnimationStatus::Dismissed);
}

void AnimationController::setStatus(AnimationStatus status)
{
    if (status == m_status)
        return;
    // Stored before notifying, so listeners that call status() read the new one.
    m_status = status;
    m_statusListeners.notify();
}

ListenerId AnimationController::addListener(std::function<void()> listener)
{
    return m_listeners.add(std::move(listener));
}

void AnimationController::removeListener(ListenerId id)
{
    m_listeners.remove(id);
}

ListenerId AnimationController::addStatusListener(std::function<void()> listener)
{
    return m_statusListeners.add(std::move(listener));
}

void AnimationController::removeStatusListener(ListenerId id)
{
    m_statusListeners.remove(id);
}

} // namespace toolkit
