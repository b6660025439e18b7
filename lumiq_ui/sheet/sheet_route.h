#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace lumiq {

// What the sheet model needs of the route that shows the sheet: its detents, its entrance
// animation (0 hidden, 1 shown) and the springs that move it.
class SheetRoute {
public:
    using ListenerId = std::size_t;

    virtual ~SheetRoute() = default;

    // Resting heights as ascending fractions of the viewport height; never empty.
    [[nodiscard]] virtual std::vector<double> detents() const = 0;
    [[nodiscard]] virtual bool fitsContent() const = 0;

    [[nodiscard]] virtual double animationValue() const = 0;
    // The animation runs in reverse: the route is being popped.
    [[nodiscard]] virtual bool isPopping() const = 0;
    // Stops the animation at `value`.
    virtual void setAnimationValue(double value) = 0;
    // Springs the animation to 1, critically damped, from `velocity` in animation units per
    // second.
    virtual void springToShown(double velocity) = 0;
    // Dismisses the route, its closing spring starting from `velocity`.
    virtual void dismissWithVelocity(double velocity) = 0;

    virtual ListenerId addAnimationListener(std::function<void()> listener) = 0;
    virtual void removeAnimationListener(ListenerId id) = 0;
};

} // namespace lumiq
