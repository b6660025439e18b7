#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kPanelSettingsEmbeddedWindow(960, 720);
inline constexpr QSizeF kPanelSettingsPushedWindow(420, 720);
inline constexpr double kPanelSettingsStatesWidth = 460;
inline constexpr double kPanelSettingsGap = 16;
inline constexpr QSizeF kPanelSettingsSceneSize(32 + 960 + 16 + 420 + 16 + 460, 32 + 720);

// The panel's settings embedded in a wide window and pushed in a narrow one, and the
// crash-report row in each of its states.
[[nodiscard]] toolkit::ComponentPtr panelSettingsScene();

} // namespace ui::gallery
