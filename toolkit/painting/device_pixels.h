#pragma once

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <optional>

namespace toolkit {

// How far, in device pixels, an edge may lie from a whole pixel and still count as on it: the
// mapping of a coordinate that was whole rounds it off by less.
inline constexpr double kOnPixel = 1.0 / 256;

// Whether a coordinate in device pixels lies on a whole pixel.
[[nodiscard]] inline bool onWholePixel(double value)
{
    return std::abs(value - std::round(value)) < kOnPixel;
}

// The world transform under which the painter's coordinates are its device's pixels: what it
// puts between them undone (a pixel ratio, a widget's place in its window). Absent where that
// cannot be undone.
[[nodiscard]] inline std::optional<QTransform> devicePixelWorld(const QPainter& painter)
{
    bool invertible = false;
    const QTransform world = painter.worldTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QTransform base = (world * painter.deviceTransform()).inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    return base;
}

} // namespace toolkit
