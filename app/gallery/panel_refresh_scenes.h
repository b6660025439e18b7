#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kPanelRefreshSceneSize(956, 356);

// Two panel lists under the pull-to-refresh indicator, once pulled (see pullThePanelLists): the
// first held mid-pull, the second let go and refreshing; and a snack bar in its messenger.
[[nodiscard]] toolkit::ComponentPtr panelRefreshScene();
// Lets the second list go past the arming pull and holds the first one short of it.
void pullThePanelLists(toolkit::HeadlessView& view);

} // namespace ui::gallery
