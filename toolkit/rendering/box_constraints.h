/*
 * Holds the width and height limits for laying out a child and derives new limits from them. The
 * operations return new values and leave the original unchanged, so they can be chained.
 * constrain() copes with a minimum above its maximum, but enforce() and tighten() hand their
 * limits straight to std::clamp, which requires them in order.
 */
#pragma once

#include "toolkit/painting/edge_insets.h"

#include <QSizeF>

#include <algorithm>
#include <limits>
#include <optional>

namespace toolkit {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The sizes a parent allows a child: min ≤ width ≤ max and min ≤ height ≤ max. Max values may
// be infinite (unbounded); min values are finite.
struct BoxConstraints {
    double minWidth = 0.0;
    double maxWidth = kInfinity;
    double minHeight = 0.0;
    double maxHeight = kInfinity;

    [[nodiscard]] static BoxConstraints tight(QSizeF size)
    {
        return {size.width(), size.width(), size.height(), size.height()};
    }
    [[nodiscard]] static BoxConstraints loose(QSizeF size)
    {
        return {0.0, size.width(), 0.0, size.height()};
    }
    // Tight in the given dimensions, unconstrained in the others.
    [[nodiscard]] static BoxConstraints tightFor(std::optional<double> width,
                                                 std::optional<double> height)
    {
        // A missing dimension spans 0 to infinity: a width of 50 alone gives 50 to 50 by 0 to
        // infinity.
        return {width.value_or(0.0), width.value_or(kInfinity), height.value_or(0.0),
                height.value_or(kInfinity)};
    }

    [[nodiscard]] bool hasTightWidth() const { return minWidth >= maxWidth; }
    [[nodiscard]] bool hasTightHeight() const { return minHeight >= maxHeight; }
    [[nodiscard]] bool isTight() const { return hasTightWidth() && hasTightHeight(); }
    [[nodiscard]] bool hasBoundedWidth() const { return maxWidth < kInfinity; }
    [[nodiscard]] bool hasBoundedHeight() const { return maxHeight < kInfinity; }

    [[nodiscard]] double constrainWidth(double width) const
    {
        // The upper bound is raised to the minimum because std::clamp needs ordered bounds. The
        // minimum therefore wins when limits cross: 80 to 50 yields 80 for any width.
        return std::clamp(width, minWidth, std::max(minWidth, maxWidth));
    }
    [[nodiscard]] double constrainHeight(double height) const
    {
        return std::clamp(height, minHeight, std::max(minHeight, maxHeight));
    }
    [[nodiscard]] QSizeF constrain(QSizeF size) const
    {
        return {constrainWidth(size.width()), constrainHeight(size.height())};
    }
    [[nodiscard]] QSizeF smallest() const { return {minWidth, minHeight}; }
    // A dimension without a finite maximum comes back infinite, so check hasBoundedWidth() or
    // hasBoundedHeight() before using the result as a real size.
    [[nodiscard]] QSizeF biggest() const
    {
        return {constrainWidth(kInfinity), constrainHeight(kInfinity)};
    }

    [[nodiscard]] BoxConstraints loosen() const { return {0.0, maxWidth, 0.0, maxHeight}; }
    // These constraints shrunk by the insets on every side, never below zero.
    [[nodiscard]] BoxConstraints deflate(const EdgeInsets& insets) const
    {
        const double h = insets.horizontal();
        const double v = insets.vertical();
        const double minW = std::max(0.0, minWidth - h);
        const double minH = std::max(0.0, minHeight - v);
        // Taking the larger of both keeps the range ordered. With 30 of horizontal insets, 20 to
        // 100 becomes 0 to 70, and 20 to 25 becomes 0 to 0; an infinite maximum stays infinite.
        return {minW, std::max(minW, maxWidth - h), minH, std::max(minH, maxHeight - v)};
    }
    // The given constraints clamped into these ones.
    [[nodiscard]] BoxConstraints enforce(const BoxConstraints& other) const
    {
        // Ranges that do not overlap collapse onto the nearer limit: within 100 to 200, 50 to 150
        // becomes 100 to 150, while 0 to 50 becomes 100 to 100.
        return {std::clamp(other.minWidth, minWidth, maxWidth),
                std::clamp(other.maxWidth, minWidth, maxWidth),
                std::clamp(other.minHeight, minHeight, maxHeight),
                std::clamp(other.maxHeight, minHeight, maxHeight)};
    }
    [[nodiscard]] BoxConstraints tighten(std::optional<double> width,
                                         std::optional<double> height) const
    {
        BoxConstraints result = *this;
        // A width outside the range gives way to it: 300 within 0 to 200 becomes tight at 200.
        if (width)
            result.minWidth = result.maxWidth = std::clamp(*width, minWidth, maxWidth);
        if (height)
            result.minHeight = result.maxHeight = std::clamp(*height, minHeight, maxHeight);
        return result;
    }

    bool operator==(const BoxConstraints&) const = default;
};

} // namespace toolkit
