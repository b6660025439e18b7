#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The profile card at the three densities: a subscription's meter, the applied configuration's
// figures, figures still being counted, and no profile.
inline constexpr QSizeF kProfilesCardSceneSize(32 + 16 + 3 * (320 + 16), 32 + 16 + 4 * (180 + 16));
[[nodiscard]] toolkit::ComponentPtr profilesCardScene();

// The profile detail sheet: a subscription with its counts and the core's providers, and a
// local profile whose configuration is still being counted.
inline constexpr QSizeF kProfileDetailSceneSize(16 + 2 * (420 + 16), 820 + 32);
[[nodiscard]] toolkit::ComponentPtr profileDetailScene();

} // namespace ui::gallery
