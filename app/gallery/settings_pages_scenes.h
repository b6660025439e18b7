#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The settings pages that open the collection editors: the advanced configuration page on a
// wide window (1280 × 720), the network page with its bypass domains and TUN entries and the
// general page with its hosts row on a phone's (600 × 720).
[[nodiscard]] toolkit::ComponentPtr settingsPagesScene();

inline constexpr double kSettingsPagesSceneGap = 16;
inline constexpr QSizeF kSettingsPagesSceneSize(32 + 1280 + 2 * (kSettingsPagesSceneGap + 600),
                                                32 + 720);

} // namespace ui::gallery
