/*
 * Keeps recent positions in a ring buffer and fits one line per axis through the newest unbroken
 * run of them. Nothing is computed until velocity is called, which walks back from the latest
 * sample.
 */
#include "toolkit/gestures/velocity_tracker.h"

#include <cmath>
#include <vector>

namespace toolkit {

namespace {

constexpr std::chrono::milliseconds kHorizon{100};
constexpr std::chrono::milliseconds kAssumePointerStopped{40};

// The slope of the least-squares line through (t, v), per second.
double slope(const std::vector<double>& times, const std::vector<double>& values)
{
    const double n = double(times.size());
    double sumT = 0, sumV = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        sumT += times[i];
        sumV += values[i];
    }
    const double meanT = sumT / n, meanV = sumV / n;
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        covariance += (times[i] - meanT) * (values[i] - meanV);
        variance += (times[i] - meanT) * (times[i] - meanT);
    }
    // Times are in milliseconds, hence the factor 1000: positions 0, 5 and 10 at 0, 10 and 20 ms
    // give 100 / 200 * 1000 = 500 pixels per second. Samples that all share one time have no
    // variance and give zero instead of a division by zero.
    return variance > 0 ? covariance / variance * 1000.0 : 0.0;
}

} // namespace

double Velocity::speed() const
{
    return std::hypot(pixelsPerSecond.x(), pixelsPerSecond.y());
}

Velocity Velocity::clamped(double minimum, double maximum) const
{
    const double current = speed();
    if (current < minimum || current == 0)
        return {};
    if (current <= maximum)
        return *this;
    // Both axes shrink by the same factor: (300, 400) has speed 500, and a maximum of 200 makes it
    // (120, 160).
    return {pixelsPerSecond * (maximum / current)};
}

void VelocityTracker::addPosition(std::chrono::milliseconds time, QPointF position)
{
    m_samples[m_next] = {time, position};
    m_next = (m_next + 1) % kCapacity;
    m_count = std::min(m_count + 1, kCapacity);
}

Velocity VelocityTracker::velocity() const
{
    const auto at = [this](std::size_t age) -> const Sample& {
        // Age 0 is the newest sample. Adding kCapacity first keeps the unsigned sum from wrapping:
        // with m_next at 0, age 0 reads slot 19.
        return m_samples[(m_next + kCapacity - 1 - age) % kCapacity];
    };
    std::vector<double> times, xs, ys;
    for (std::size_t age = 0; age < m_count; ++age) {
        const Sample& sample = at(age);
        if (at(0).time - sample.time > kHorizon)
            break;
        // The pause is measured between neighbouring samples, and everything older than it is left
        // out.
        if (age > 0 && at(age - 1).time - sample.time >= kAssumePointerStopped)
            break;
        times.push_back(double(sample.time.count()));
        xs.push_back(sample.position.x());
        ys.push_back(sample.position.y());
    }
    if (times.size() < 2)
        return {};
    return {QPointF(slope(times, xs), slope(times, ys))};
}

} // namespace toolkit
