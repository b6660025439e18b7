/*
 * Picks a display by cursor or point and computes where a window sits centred in its visible area.
 */
#include "app/plugins/window/window_centring.h"

namespace plugins {
namespace {

bool isUnderCursor(const ScreenDisplay& display, QPointF cursor)
{
    if (!display.visiblePosition)
        return false;
    const QPointF origin = *display.visiblePosition;
    // Left and top edges belong to the display, right and bottom ones to its neighbour.
    return cursor.x() >= origin.x() && cursor.y() >= origin.y() &&
           cursor.x() < origin.x() + display.size.width() &&
           cursor.y() < origin.y() + display.size.height();
}

} // namespace

QRectF visibleArea(const ScreenDisplay& display)
{
    // Position and size fall back separately, so one may be reported and the other not.
    return {display.visiblePosition.value_or(QPointF(0, 0)),
            display.visibleSize.value_or(display.size)};
}

// The reference points into screens, which must outlive its use.
const ScreenDisplay& displayUnderCursor(const ScreenLayout& screens)
{
    for (const ScreenDisplay& display : screens.displays)
        if (isUnderCursor(display, screens.cursor))
            return display;
    return screens.primary;
}

QRectF visibleAreaHolding(const ScreenLayout& screens, QPointF point)
{
    for (const ScreenDisplay& display : screens.displays)
        if (const QRectF area = visibleArea(display); area.contains(point))
            return area;
    return visibleArea(screens.primary);
}

QPointF centredWindowPosition(const ScreenLayout& screens, QSizeF windowSize)
{
    // For an area of 1920 by 1040 at the origin, an 800 by 600 window goes to (560, 220). A window
    // wider than the area overhangs equally on both sides.
    const QRectF area = visibleArea(displayUnderCursor(screens));
    return {area.left() + (area.width() - windowSize.width()) / 2,
            area.top() + (area.height() - windowSize.height()) / 2};
}

} // namespace plugins
