#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kCustomProvidersSceneGap = 16;
// A wide window and two narrow ones side by side.
inline constexpr QSizeF
    kExternalResourcesSceneSize(16 + 1280 + 2 * (kCustomProvidersSceneGap + 600) + 16, 720 + 32);
// A wide window and three narrow ones side by side.
inline constexpr QSizeF
    kProxyProviderOptionsSceneSize(16 + 1280 + 3 * (kCustomProvidersSceneGap + 600) + 16, 720 + 32);

// The external resources of a custom profile over a database, in a wide and a narrow window: a
// subscription's proxies, the proxies of a provider named like another custom profile (marked),
// a stored rule set never downloaded and one no stored provider carries (marked); and a window
// of a profile naming none.
[[nodiscard]] toolkit::ComponentPtr externalResourcesScene();
void letTheResourcesArrive(toolkit::HeadlessView& view);

// The settings of the subscription's proxies, opened from that page: in a wide and a narrow
// window, then over the "Add setting" sheet and over the IP version sheet.
[[nodiscard]] toolkit::ComponentPtr proxyProviderOptionsScene();
void openTheProxyProviderOptions(toolkit::HeadlessView& view);

} // namespace ui::gallery
