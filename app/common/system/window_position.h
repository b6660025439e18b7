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

// Where to put a window whose geometry was stored, in logical pixels of the current display
// scale devicePixelRatio; none when no position was stored or it lies on no current display,
// in which case the window is centred.
[[nodiscard]] std::optional<QPointF>
restoredWindowPosition(const models::WindowProps& props, const std::vector<DisplayArea>& displays,
                       double devicePixelRatio);

} // namespace common
