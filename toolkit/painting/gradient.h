#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/color.h"

#include <QBrush>

#include <numbers>
#include <variant>
#include <vector>

namespace toolkit {

// Colours spread between two points of the box. Without stops the colours are evenly spaced.
struct LinearGradient {
    Alignment begin = Alignment::centerLeft;
    Alignment end = Alignment::centerRight;
    std::vector<Color> colors;
    std::vector<double> stops;

    bool operator==(const LinearGradient&) const = default;
};

// Colours swept around a centre, clockwise from the start angle to the end angle (radians from
// the positive x axis).
struct SweepGradient {
    Alignment center = Alignment::center;
    double startAngle = 0.0;
    double endAngle = 2 * std::numbers::pi;
    std::vector<Color> colors;
    std::vector<double> stops;

    bool operator==(const SweepGradient&) const = default;
};

using Gradient = std::variant<LinearGradient, SweepGradient>;

// The brush that paints the gradient over the rectangle.
[[nodiscard]] QBrush gradientBrush(const Gradient& gradient, const QRectF& rect);

} // namespace toolkit
