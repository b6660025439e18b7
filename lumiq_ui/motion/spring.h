#pragma once

#include "lumiq_ui/motion/frame_clock.h"

#include "toolkit/physics/spring_description.h"
#include "toolkit/physics/spring_simulation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

// A value that moves towards a target along a damped spring and can be retargeted at any
// moment without losing its velocity. Listeners hear every change of the value. The spring
// belongs to the component whose clock made it; destroying it stops its ticker first.
class Spring final {
public:
    using ListenerId = std::size_t;

    explicit Spring(FrameClock& clock, double value = 0.0, double rest = 0.001);
    ~Spring();
    Spring(const Spring&) = delete;
    Spring& operator=(const Spring&) = delete;

    // Starts a simulation from the current value and velocity; always restarts, even towards
    // the current destination (callers that must not restart compare with destination()).
    void animateTo(const toolkit::SpringDescription& spring, double target);
    // Stops any motion at `value`.
    void jumpTo(double value);

    [[nodiscard]] double value() const { return m_value; }
    // Where the spring will come to rest: the target while moving, else the value.
    [[nodiscard]] double destination() const { return m_simulation ? m_target : m_value; }
    [[nodiscard]] bool isAnimating() const { return m_simulation.has_value(); }
    [[nodiscard]] double velocity() const;
    [[nodiscard]] double acceleration() const;

    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);

private:
    void tick(std::chrono::microseconds elapsed);
    void notify();

    double m_rest;
    double m_value;
    double m_target = 0.0;
    std::optional<toolkit::SpringSimulation> m_simulation;
    std::optional<toolkit::SpringDescription> m_description;
    double m_elapsed = 0.0;
    double m_start = 0.0;
    std::vector<std::pair<ListenerId, std::function<void()>>> m_listeners;
    ListenerId m_nextListener = 0;
    std::unique_ptr<FrameTicker> m_ticker;
};

} // namespace lumiq
