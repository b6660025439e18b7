#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kResourcesSceneGap = 16;
// Three phone-wide windows side by side.
inline constexpr QSizeF kResourcesSceneSize(16 + 3 * (600 + 16), 940 + 32);

// The resources page: its sections with an updating geo row, files of every age and size, the
// interval dialog and the geo URL dialog.
[[nodiscard]] toolkit::ComponentPtr resourcesScene();
void openTheResourceDialogs(toolkit::HeadlessView& view);

} // namespace ui::gallery
