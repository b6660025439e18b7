/*
 * Turns a gradient description into a QBrush laid out in the given rectangle's coordinates. The
 * variant's alternative picks the builder, and both builders place their colours by one shared
 * stop rule.
 */
#include "toolkit/painting/gradient.h"

#include <QConicalGradient>
#include <QLinearGradient>

#include <cmath>

namespace toolkit {

namespace {

double stopAt(const std::vector<double>& stops, std::size_t index, std::size_t count)
{
    if (index < stops.size())
        return stops[index];
    // Colours beyond the listed stops fall back to even spacing: three give 0, 0.5 and 1. A lone
    // colour sits at 0, avoiding division by zero.
    return count > 1 ? double(index) / double(count - 1) : 0.0;
}

QBrush linearBrush(const LinearGradient& gradient, const QRectF& rect)
{
    QLinearGradient brush(gradient.begin.within(rect), gradient.end.within(rect));
    for (std::size_t i = 0; i < gradient.colors.size(); ++i)
        brush.setColorAt(stopAt(gradient.stops, i, gradient.colors.size()),
                         gradient.colors[i].toQColor());
    return QBrush(brush);
}

// A conical gradient runs counter-clockwise over a full turn from its start angle in degrees;
// the sweep runs clockwise over its own span, so each stop is mapped onto that turn.
QBrush sweepBrush(const SweepGradient& gradient, const QRectF& rect)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    QConicalGradient brush(gradient.center.within(rect),
                           -gradient.startAngle * 180 / std::numbers::pi);
    const double span = (gradient.endAngle - gradient.startAngle) / kTurn;
    for (std::size_t i = 0; i < gradient.colors.size(); ++i) {
        const double along = stopAt(gradient.stops, i, gradient.colors.size()) * span;
        // With a quarter-turn span, a stop at 0.5 gives 0.125 along, hence position 0.875.
        const double position = along <= 0.0 ? 0.0 : 1.0 - std::min(along, 1.0);
        brush.setColorAt(position, gradient.colors[i].toQColor());
        // The start ray is both ends of Qt's turn. In a full sweep the last colour then replaces
        // the first at 0.
        if (along <= 0.0)
            brush.setColorAt(1.0, gradient.colors[i].toQColor());
    }
    return QBrush(brush);
}

} // namespace

QBrush gradientBrush(const Gradient& gradient, const QRectF& rect)
{
    if (const auto* linear = std::get_if<LinearGradient>(&gradient))
        return linearBrush(*linear, rect);
    // A third alternative in the variant would make this throw.
    return sweepBrush(std::get<SweepGradient>(gradient), rect);
}

} // namespace toolkit
