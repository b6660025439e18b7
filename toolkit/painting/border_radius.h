#pragma once

#include <QRectF>

#include <algorithm>

namespace toolkit {

// Circular corner radii, clockwise from the top left.
struct BorderRadius {
    double topLeft = 0.0;
    double topRight = 0.0;
    double bottomRight = 0.0;
    double bottomLeft = 0.0;

    [[nodiscard]] static constexpr BorderRadius circular(double radius)
    {
        return {radius, radius, radius, radius};
    }

    // Each radius shrunk so that neighbouring corners never overlap in the rectangle; the same
    // factor applies to all corners so the shape keeps its proportions.
    [[nodiscard]] BorderRadius clampedTo(const QRectF& rect) const
    {
        const auto fit = [](double length, double a, double b) {
            return a + b > length && a + b > 0 ? length / (a + b) : 1.0;
        };
        const double factor = std::min({fit(rect.width(), topLeft, topRight),
                                        fit(rect.width(), bottomLeft, bottomRight),
                                        fit(rect.height(), topLeft, bottomLeft),
                                        fit(rect.height(), topRight, bottomRight), 1.0});
        return {topLeft * factor, topRight * factor, bottomRight * factor, bottomLeft * factor};
    }
    [[nodiscard]] BorderRadius inflated(double delta) const
    {
        const auto grow = [delta](double r) { return std::max(0.0, r + delta); };
        return {grow(topLeft), grow(topRight), grow(bottomRight), grow(bottomLeft)};
    }

    bool operator==(const BorderRadius&) const = default;
};

[[nodiscard]] inline BorderRadius lerpValue(const BorderRadius& a, const BorderRadius& b, double t)
{
    return {a.topLeft + (b.topLeft - a.topLeft) * t, a.topRight + (b.topRight - a.topRight) * t,
            a.bottomRight + (b.bottomRight - a.bottomRight) * t,
            a.bottomLeft + (b.bottomLeft - a.bottomLeft) * t};
}

} // namespace toolkit
