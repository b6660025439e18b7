#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kConfigPagesSceneGap = 16;
// A wide window and a narrow one side by side.
inline constexpr QSizeF kConfigPagesSceneSize(16 + 1280 + kConfigPagesSceneGap + 600 + 16,
                                              720 + 32);

// The scripts page over a database: local and remote scripts, one of them syncing; the narrow
// window opens the add menu.
[[nodiscard]] toolkit::ComponentPtr scriptsScene();
void openTheScriptsAddMenu(toolkit::HeadlessView& view);

// The named filters: the wide window lists them, the narrow one searches them.
[[nodiscard]] toolkit::ComponentPtr filtersScene();
void searchTheFilters(toolkit::HeadlessView& view);

// A filter's form submitted: the wide window waits for the core's check, the narrow one shows
// the core's message on the expression's row.
[[nodiscard]] toolkit::ComponentPtr filterFormScene();
void submitTheFilterForms(toolkit::HeadlessView& view);

// The icon sets, remote and local.
[[nodiscard]] toolkit::ComponentPtr iconSetsScene();

// A set's icons: the wide window searches them, the narrow one shows a deleted set.
[[nodiscard]] toolkit::ComponentPtr iconSetPreviewScene();
void searchTheIconSetPreview(toolkit::HeadlessView& view);

} // namespace ui::gallery
