#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// Proxy cards in their three sizes: selected, pinned in an automatic group, waiting for a test
// slot, under test, timed out, slow and never tested.
[[nodiscard]] toolkit::ComponentPtr proxyCardsScene();
inline constexpr QSizeF kProxyCardsSceneSize{32 + 32 + 3 * 200 + 2 * 12, 32 + 940};

// The list layout of a desktop window: groups in two lanes, a selector of 2,000 proxies and an
// automatic group and another selector unfolded, headers pinned over their rows (the act
// scrolls there).
[[nodiscard]] toolkit::ComponentPtr proxiesListScene();
inline constexpr QSizeF kProxiesListSceneSize{1280, 720};
void scrollTheProxiesList(toolkit::HeadlessView& view);

// The tab layout of a narrow window: nine groups overflow the strip, which centres the current
// one, fades at its end and offers the menu of groups; the fallback group's cards in a grid.
[[nodiscard]] toolkit::ComponentPtr proxiesTabsScene();
inline constexpr QSizeF kProxiesTabsSceneSize{600, 720};

// The dashboard's groups cards: the full card with five groups, one timed out, and stopped with
// none; the summary card with its icon stack on the desktop and the phone, and without groups.
[[nodiscard]] toolkit::ComponentPtr proxyGroupsCardsScene();
inline constexpr QSizeF kProxyGroupsCardsSceneSize{2 * 32 + 420 + 24 + 300,
                                                   2 * 32 + 300 + 24 + 240};

// The list without groups (direct mode) and with a search that matches nothing.
[[nodiscard]] toolkit::ComponentPtr proxiesListEmptyScene();
inline constexpr QSizeF kProxiesListEmptySceneSize{2 * 480 + 16, 420};

} // namespace ui::gallery
