#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The dashboard's table card on each of its feeds, the running connections, recent requests
// and DNS queries, and with the core stopped.
[[nodiscard]] toolkit::ComponentPtr connectionsTableCardScene();
void chooseTheTableFeeds(toolkit::HeadlessView& view);
inline constexpr QSizeF kConnectionsTableCardSceneSize{32 + 2 * 900 + 24, 32 + 2 * 320 + 24};

// The statistics card with the core running and stopped, wide and narrow.
[[nodiscard]] toolkit::ComponentPtr connectionStatsScene();
inline constexpr QSizeF kConnectionStatsSceneSize{32 + 420 + 24 + 340, 32 + 2 * 96 + 24};

} // namespace ui::gallery
