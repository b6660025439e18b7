#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kSupportRecoveryWideSize(1280, 720);
inline constexpr QSizeF kSupportRecoveryNarrowSize(600, 720);

// The support chat's recovery dialog without a web view beside the one for a missing web-view
// runtime, over the dimmed panel page.
[[nodiscard]] toolkit::ComponentPtr supportRecoveryScene();
// The runtime's dialog, with its four choices, on a narrow window.
[[nodiscard]] toolkit::ComponentPtr supportRecoveryNarrowScene();

} // namespace ui::gallery
