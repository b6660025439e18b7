/*
 * Adds or removes a separate distance at each side of a rectangle, and blends two such sets of
 * distances.
 */
#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace toolkit {

// Offsets from the four edges of a box, in logical pixels.
struct EdgeInsets {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    [[nodiscard]] static constexpr EdgeInsets all(double value)
    {
        return {value, value, value, value};
    }
    [[nodiscard]] static constexpr EdgeInsets symmetric(double horizontal, double vertical)
    {
        // Values go in field order, left, top, right, bottom; reordering the fields would mix up
        // the axes.
        return {horizontal, vertical, horizontal, vertical};
    }

    [[nodiscard]] double horizontal() const { return left + right; }
    [[nodiscard]] double vertical() const { return top + bottom; }
    // Nothing is clamped: left and right of 6 turn a width of 10 into -2.
    [[nodiscard]] QRectF deflate(const QRectF& rect) const
    {
        return rect.adjusted(left, top, -right, -bottom);
    }
    [[nodiscard]] QRectF inflate(const QRectF& rect) const
    {
        return rect.adjusted(-left, -top, right, bottom);
    }

    bool operator==(const EdgeInsets&) const = default;
};

// `t` outside 0 to 1 extrapolates: 4 towards 8 gives 10 at 1.5.
[[nodiscard]] inline EdgeInsets lerpValue(const EdgeInsets& a, const EdgeInsets& b, double t)
{
    return {a.left + (b.left - a.left) * t, a.top + (b.top - a.top) * t,
            a.right + (b.right - a.right) * t, a.bottom + (b.bottom - a.bottom) * t};
}

} // namespace toolkit
