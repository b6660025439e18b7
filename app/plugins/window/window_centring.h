#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace plugins {

// One display as the screen information reports it, in logical pixels.
struct ScreenDisplay {
    QSizeF size;
    // The part not taken by task bars and docks; none when the platform does not say.
    std::optional<QPointF> visiblePosition;
    std::optional<QSizeF> visibleSize;
};

struct ScreenLayout {
    ScreenDisplay primary;
    std::vector<ScreenDisplay> displays;
    QPointF cursor;
};

// The part of a display a window may take: its visible part, else the whole display at the
// origin.
[[nodiscard]] QRectF visibleArea(const ScreenDisplay& display);
// The display under the cursor, the primary display when none is. A display's rectangle for
// that test starts at its visible position and has its full size; one without a visible
// position never matches.
[[nodiscard]] const ScreenDisplay& displayUnderCursor(const ScreenLayout& screens);
// The visible area that holds the point, else the primary display's.
[[nodiscard]] QRectF visibleAreaHolding(const ScreenLayout& screens, QPointF point);

// Where a window of `windowSize` goes to sit centred in the visible part of the display under
// the cursor.
[[nodiscard]] QPointF centredWindowPosition(const ScreenLayout& screens, QSizeF windowSize);

} // namespace plugins
