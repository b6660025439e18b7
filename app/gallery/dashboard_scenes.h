#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The dashboard as the program opens on it, in a wide window and in a narrow one.
[[nodiscard]] toolkit::ComponentPtr dashboardWideScene();
[[nodiscard]] toolkit::ComponentPtr dashboardNarrowScene();
inline constexpr QSizeF kDashboardWideSceneSize{32 + 1280, 32 + 720};
inline constexpr QSizeF kDashboardNarrowSceneSize{32 + 600, 32 + 720};

// The cards' chrome: headers in each density, chips of each tone, a segmented row, blocks,
// and switch rows with and without their badge in an outlined card.
[[nodiscard]] toolkit::ComponentPtr dashboardChromeScene();
inline constexpr QSizeF kDashboardChromeSceneSize{32 + 1100, 32 + 460};

} // namespace ui::gallery
