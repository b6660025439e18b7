#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The service status sheet with checked, refused, probing and unchecked services and their exit
// addresses, and the management page with the last services switched off.
[[nodiscard]] toolkit::ComponentPtr serviceSheetsScene();
inline constexpr QSizeF kServiceSheetsSceneSize{32 + 2 * 400 + 24, 32 + 720};

} // namespace ui::gallery
