#pragma once

namespace toolkit {

// A damped spring: mass, stiffness and damping coefficient.
struct SpringDescription {
    double mass = 1.0;
    double stiffness = 0.0;
    double damping = 0.0;

    // The spring that settles in about `duration` seconds with the given bounce (-1 to 1):
    // mass 1, stiffness 4π²/duration², damping ratio 1 − bounce for a positive bounce and
    // 1 / (1 + bounce) otherwise, so bounce 0 is critically damped.
    [[nodiscard]] static SpringDescription withDurationAndBounce(double duration,
                                                                 double bounce = 0.0);

    // Damping over the critical damping 2√(mass·stiffness).
    [[nodiscard]] double dampingRatio() const;

    bool operator==(const SpringDescription&) const = default;
};

} // namespace toolkit
