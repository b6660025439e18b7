#pragma once

#include "app/models/settings/window_props.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace common {

struct DisplayArea {
    // The visible area in logical pixels, and the display's scale factor.
    QRectF visible;
    std::optional<double> scaleFactor;
};

inline constexpr QSizeF kInitialWindowSize(1280, 800);
inline constexpr QSizeF kMinimumWindowSize(1000, 680);

// The stored size when both sides are positive, else the initial size.
[[nodiscard]] QSizeF initialWindowSize(const models::WindowProps& props);

// `size` within `area`, each side the smaller of the two but no smaller than `minimum` where the
// area has room for it: a size stored under a larger display or a smaller scale still opens with
// the caption buttons on the screen.
[[nodiscard]] QSizeF fittedWindowSize(QSizeF size, QSizeF minimum, QSizeF area);
// The top left that keeps a window of `size` inside `area`, moved as little as it takes; a window
// larger than the area keeps its top left corner on it.
[[nodiscard]] QPointF keptInArea(QPointF topLeft, QSizeF size, const QRectF& area);

// Where to put a window whose geometry was stored, in logical pixels of the current display
// scale devicePixelRatio; none when no position was stored or it lies on no current display,
// in which case the window is centred.
[[nodiscard]] std::optional<QPointF>
restoredWindowPosition(const models::WindowProps& props, const std::vector<DisplayArea>& displays,
                       double devicePixelRatio);

} // namespace common
