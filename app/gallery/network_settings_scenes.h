#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr double kNetworkSettingsSceneGap = 16;
inline constexpr QSizeF kNetworkSettingsSceneSize(32 + 1280 + 2 * (kNetworkSettingsSceneGap + 600),
                                                  32 + 720);

// The network settings page with TUN on, a custom outbound interface and two TUN entries: its
// top on a wide window (1280 × 720) and a phone's (600 × 720), then on a second phone window
// the TUN and Outbound groups, once scrolled there.
[[nodiscard]] toolkit::ComponentPtr networkSettingsScene();
void scrollTheNetworkPage(toolkit::HeadlessView& view);

} // namespace ui::gallery
