#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The dashboard as the program opens on it, in a wide window and in a narrow one.
[[nodiscard]] toolkit::ComponentPtr dashboardWideScene();
[[nodiscard]] toolkit::ComponentPtr dashboardNarrowScene();
inline constexpr QSizeF kDashboardWideSceneSize{32 + 1280, 32 + 720};
inline constexpr QSizeF kDashboardNarrowSceneSize{32 + 600, 32 + 720};

// The narrow page being edited: its cards at the middle of their sway, and a card just added
// on its way in.
[[nodiscard]] toolkit::ComponentPtr dashboardEditorScene();
void editTheDashboard(toolkit::HeadlessView& view);
inline constexpr int kDashboardEditorShownAt = 2816;

// The cards' chrome: headers in each density, chips of each tone, a segmented row, blocks,
// and switch rows with and without their badge in an outlined card.
[[nodiscard]] toolkit::ComponentPtr dashboardChromeScene();
inline constexpr QSizeF kDashboardChromeSceneSize{32 + 1100, 32 + 460};

} // namespace ui::gallery
