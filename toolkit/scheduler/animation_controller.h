#pragma once

#include "toolkit/physics/simulation.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/scheduler/ticker.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

class Curve;

enum class AnimationDirection { Forward, Reverse };

struct AnimationControllerOptions {
    std::chrono::milliseconds duration{0};
    std::optional<std::chrono::milliseconds> reverseDuration;
    double lowerBound = 0.0;
    double upperBound = 1.0;
    double value = 0.0;
    // The time the controller reads for the ticker's elapsed time; the elapsed time itself
    // when none (a route may start its motion a frame ahead).
    std::function<std::chrono::microseconds(FrameTime elapsed)> elapsedTime;
};

// Drives a value between its bounds on the frame scheduler: towards a target over a duration
// with a curve, or by a physical simulation. Each frame sets the value, notifies the value
// listeners, and the status listeners when the status changes. A zero duration jumps at once.
class AnimationController final : public Animation<double> {
public:
    // A controller built through a place in the tree (ticker_mode.h) follows its ticker mode.
    AnimationController(FrameScheduler& scheduler, AnimationControllerOptions options = {},
                        std::shared_ptr<TickerEnabled> tickerEnabled = nullptr);

    [[nodiscard]] double value() const override { return m_value; }
    [[nodiscard]] AnimationStatus status() const override { return m_status; }
    [[nodiscard]] AnimationDirection direction() const { return m_direction; }
    // Units per second: the simulation's own velocity, or the change over the last frame.
    [[nodiscard]] double velocity() const;
    [[nodiscard]] bool isRunning() const { return m_ticker.isActive(); }
    [[nodiscard]] Ticker& ticker() { return m_ticker; }

    [[nodiscard]] std::chrono::milliseconds duration() const { return m_options.duration; }
    void setDuration(std::chrono::milliseconds duration) { m_options.duration = duration; }
    void setReverseDuration(std::optional<std::chrono::milliseconds> duration)
    {
        m_options.reverseDuration = duration;
    }

    // Stops any motion and jumps to the value (clamped), as if dismissed or completed there.
    void setValue(double value);
    void reset() { setValue(m_options.lowerBound); }
    // Stops any motion and holds the value (clamped) as a finger would: between the bounds the
    // status stays running in the current direction, so the value never counts as settled.
    void holdValue(double value);

    void forward(std::optional<double> from = std::nullopt);
    void reverse(std::optional<double> from = std::nullopt);
    // Runs to the target over the given duration (the remaining share of the full duration when
    // none is given) along the curve.
    void animateTo(double target, std::optional<std::chrono::milliseconds> duration = std::nullopt,
                   const Curve* curve = nullptr);
    void animateBack(double target,
                     std::optional<std::chrono::milliseconds> duration = std::nullopt,
                     const Curve* curve = nullptr);
    // Follows the simulation from now until it is done; the value is clamped to the bounds.
    // The direction (and so the status while it runs) is the simulation's initial one unless
    // given: a run towards the lower bound may start with a velocity away from it.
    void animateWith(std::shared_ptr<const Simulation> simulation,
                     std::optional<AnimationDirection> direction = std::nullopt);
    void stop();

    [[nodiscard]] ListenerId addListener(std::function<void()> listener) override;
    void removeListener(ListenerId id) override;
    [[nodiscard]] ListenerId addStatusListener(std::function<void()> listener) override;
    void removeStatusListener(ListenerId id) override;

private:
    void animateToward(double target, std::optional<std::chrono::milliseconds> duration,
                       const Curve* curve, AnimationDirection direction);
    void start(std::shared_ptr<const Simulation> simulation);
    void tick(FrameTime elapsed);
    void settleStatus();
    void setStatus(AnimationStatus status);

    AnimationControllerOptions m_options;
    Ticker m_ticker;
    std::shared_ptr<const Simulation> m_simulation;
    double m_value;
    double m_lastElapsedSeconds = 0.0;
    AnimationStatus m_status = AnimationStatus::Dismissed;
    AnimationDirection m_direction = AnimationDirection::Forward;
    ListenerList m_listeners;
    ListenerList m_statusListeners;
};

} // namespace toolkit
