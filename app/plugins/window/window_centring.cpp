#include "app/plugins/window/window_centring.h"

#include <QRectF>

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

QPointF centredWindowPosition(const ScreenLayout& screens, QSizeF windowSize)
{
    const ScreenDisplay* chosen = &screens.primary;
    for (const ScreenDisplay& display : screens.displays) {
        if (isUnderCursor(display, screens.cursor)) {
            chosen = &display;
            break;
        }
    }
    const QSizeF area = chosen->visibleSize.value_or(chosen->size);
    const QPointF origin = chosen->visiblePosition.value_or(QPointF(0, 0));
    return {origin.x() + (area.width() - windowSize.width()) / 2,
            origin.y() + (area.height() - windowSize.height()) / 2};
}

} // namespace plugins
