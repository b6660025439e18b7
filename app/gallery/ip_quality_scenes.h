#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The IP quality sheet with a residential VPN report, while its first lookup runs, and once
// every service has failed, each with its reason.
[[nodiscard]] toolkit::ComponentPtr ipQualityScene();
inline constexpr QSizeF kIpQualitySceneSize{32 + 3 * 400 + 2 * 24, 32 + 720};

} // namespace ui::gallery
