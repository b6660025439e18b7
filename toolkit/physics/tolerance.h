#pragma once

namespace toolkit {

// How close a simulation must come to its end before it counts as done.
struct Tolerance {
    static constexpr double kDefault = 0.001;

    double distance = kDefault;
    double time = kDefault;
    double velocity = kDefault;

    bool operator==(const Tolerance&) const = default;
};

} // namespace toolkit
