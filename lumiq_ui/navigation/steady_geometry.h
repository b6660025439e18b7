#pragma once

#include <utility>

namespace lumiq {

// Runs `measure` with the kit's route transitions left out of the paint transforms they report,
// so that a box is measured where its page places it at rest rather than where the moving page
// shows it now. Restores the previous setting afterwards, also when `measure` throws.
template <typename F>
auto measureSteadyGeometry(F&& measure) -> decltype(measure());

// Whether a steady measurement is running: route transitions then report no transform of their
// own.
[[nodiscard]] bool isMeasuringSteadyGeometry();

namespace detail {
bool exchangeSteadyGeometry(bool steady);
} // namespace detail

template <typename F>
auto measureSteadyGeometry(F&& measure) -> decltype(measure())
{
    struct Restore {
        bool previous;
        ~Restore() { detail::exchangeSteadyGeometry(previous); }
    } restore{detail::exchangeSteadyGeometry(true)};
    return std::forward<F>(measure)();
}

} // namespace lumiq
