#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The logs page: routing, dial-error, tagged and plain lines at every level in a wide window
// and a narrow one, and a narrow window with no lines yet.
[[nodiscard]] toolkit::ComponentPtr logsScene();
inline constexpr QSizeF kLogsSceneSize{32 + 1280 + 16 + 600 + 16 + 600, 32 + 720};

} // namespace ui::gallery
