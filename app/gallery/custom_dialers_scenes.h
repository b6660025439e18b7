#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kCustomDialersSceneGap = 16;
// A wide window and three narrow ones side by side.
inline constexpr QSizeF kCustomDialersSceneSize(16 + 1280 + 3 * (kCustomDialersSceneGap + 600) + 16,
                                                720 + 32);

// The dialer links of a custom profile over a database: a proxy without a dialer, one dialing
// through a group, one whose dialer is gone and one whose dialer leads back to it, both marked.
// In a wide and a narrow window with the choice of the group-dialing proxy open, a narrow
// window at rest, and a narrow window of a profile listing no stored proxy.
[[nodiscard]] toolkit::ComponentPtr customDialersScene();
void openADialerChoice(toolkit::HeadlessView& view);

} // namespace ui::gallery
