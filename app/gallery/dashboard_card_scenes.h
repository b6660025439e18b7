#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The speed cards over a minute of samples beside both forms of the outbound mode, Global
// chosen.
[[nodiscard]] toolkit::ComponentPtr speedModeScene();
inline constexpr QSizeF kSpeedModeSceneSize{32 + 1000, 32 + 520};

// The core status button disconnected, connecting and connected, with its label and as the
// narrow layout's icons.
[[nodiscard]] toolkit::ComponentPtr coreStatusScene();
inline constexpr QSizeF kCoreStatusSceneSize{32 + 680, 32 + 160};

// The update's narrow card and wide button while a download is a third done, and once it is
// ready to install.
[[nodiscard]] toolkit::ComponentPtr updateStatusScene();
inline constexpr QSizeF kUpdateStatusSceneSize{32 + 800, 32 + 420};

// The traffic takeover card, its tiles in two densities with and without their badge, and the
// VPN card and tile, the system proxy on at port 7890.
[[nodiscard]] toolkit::ComponentPtr takeoverScene();
inline constexpr QSizeF kTakeoverSceneSize{32 + 860, 32 + 420};

// The intranet IP card in the three densities, LAN access allowed in one; the address being
// looked up and no network.
[[nodiscard]] toolkit::ComponentPtr intranetIpScene();
inline constexpr QSizeF kIntranetIpSceneSize{32 + 1040, 32 + 480};

// The current outbound card stopped, running with its quality report, failed and suspended as
// the narrow list shows it, probing and running in the wide grid's two densities, and stopped
// and running where the kit's glass is on.
[[nodiscard]] toolkit::ComponentPtr outboundScene();
inline constexpr QSizeF kOutboundSceneSize{32 + 1080 + 24 + 500, 32 + 660};

// The service status card narrow, in one column, and wide in two densities: an answer in
// 123 ms, a blocked service, one being checked and one timed out.
[[nodiscard]] toolkit::ComponentPtr serviceStatusScene();
inline constexpr QSizeF kServiceStatusSceneSize{32 + 420 + 24 + 420 + 48, 32 + 460};

} // namespace ui::gallery
