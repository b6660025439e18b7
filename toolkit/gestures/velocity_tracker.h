#pragma once

#include <QPointF>

#include <array>
#include <chrono>

namespace toolkit {

// A speed in logical pixels per second.
struct Velocity {
    QPointF pixelsPerSecond;

    [[nodiscard]] double speed() const;
    // The same direction with the speed held between the bounds; below `minimum` it is zero.
    [[nodiscard]] Velocity clamped(double minimum, double maximum) const;

    bool operator==(const Velocity&) const = default;
};

// Estimates a pointer's velocity from its recent positions: a least-squares line through the
// samples of the last 100 ms, cut at any pause of 40 ms or more, since a pointer that paused has
// stopped whatever it did before.
class VelocityTracker final {
public:
    void addPosition(std::chrono::milliseconds time, QPointF position);
    [[nodiscard]] Velocity velocity() const;
    void reset() { m_count = 0; }

private:
    struct Sample {
        std::chrono::milliseconds time{0};
        QPointF position;
    };
    static constexpr std::size_t kCapacity = 20;

    std::array<Sample, kCapacity> m_samples{};
    std::size_t m_next = 0;
    std::size_t m_count = 0;
};

} // namespace toolkit
