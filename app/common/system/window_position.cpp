/*
 * Works out where and how large the main window opens from its stored geometry. Sizes and
 * positions are handled per axis by small lambdas, so width and height follow one rule. The
 * restored position is compared with the displays in physical pixels, since window and display may
 * carry different scales.
 */
#include "app/common/system/window_position.h"

#include <algorithm>

namespace common {

namespace {

// The default differs from the initial window height on purpose: a stored position without
// a size is checked against a slightly taller window.
constexpr double kCheckedWidth = 1280;
constexpr double kCheckedHeight = 880;

} // namespace

QSizeF initialWindowSize(const models::WindowProps& props)
{
    return props.width > 0 && props.height > 0 ? QSizeF(props.width, props.height)
                                               : kInitialWindowSize;
}

QSizeF fittedWindowSize(QSizeF size, QSizeF minimum, QSizeF area)
{
    // The minimum is capped by the room too, so it never pushes a side beyond the area: stored
    // 1600, minimum 1000 and room 900 give 900, while stored 500 with room 1366 gives 1000.
    const auto side = [](double stored, double least, double room) {
        return std::max(std::min(stored, room), std::min(least, room));
    };
    return {side(size.width(), minimum.width(), area.width()),
            side(size.height(), minimum.height(), area.height())};
}

QPointF keptInArea(QPointF topLeft, QSizeF size, const QRectF& area)
{
    // The outer max lets the near edge win when the window is longer than the span. Start 1500,
    // length 1280 in 0 to 1920 gives 640.
    const auto along = [](double start, double length, double from, double span) {
        return std::max(from, std::min(start, from + span - length));
    };
    return {along(topLeft.x(), size.width(), area.left(), area.width()),
            along(topLeft.y(), size.height(), area.top(), area.height())};
}

std::optional<QPointF> restoredWindowPosition(const models::WindowProps& props,
                                              const std::vector<DisplayArea>& displays,
                                              double devicePixelRatio)
{
    if (!props.top || !props.left)
        return std::nullopt;
    // Stored coordinates are logical at the scale they were saved under: left 100 at 1.5 is 150
    // physical, returned as 75 when the ratio is now 2.
    const double scale = props.scale.value_or(devicePixelRatio);
    const QPointF topLeft(*props.left * scale, *props.top * scale);
    const bool sized = props.width > 0 && props.height > 0;
    const QPointF size =
        sized ? QPointF(props.width, props.height) : QPointF(kCheckedWidth, kCheckedHeight);
    const QPointF bottomRight = topLeft + size * scale;
    for (const DisplayArea& display : displays) {
        const double factor = display.scaleFactor.value_or(1);
        const QRectF area(display.visible.topLeft() * factor, display.visible.size() * factor);
        // One of these two corners on a display is enough.
        if (area.contains(topLeft) || area.contains(bottomRight))
            return topLeft / devicePixelRatio;
    }
    return std::nullopt;
}

} // namespace common
