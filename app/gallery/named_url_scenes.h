#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The named link form: one link with a name and an age secret key (wide, 1280 × 720), and the
// batch mode with its preview and the issues of its lines (a phone's, 600 × 720).
[[nodiscard]] toolkit::ComponentPtr namedUrlFormScene();
void pasteABatch(toolkit::HeadlessView& view);

inline constexpr double kNamedUrlSceneGap = 16;
inline constexpr QSizeF kNamedUrlScenesSize(32 + 1280 + kNamedUrlSceneGap + 600, 32 + 720);

} // namespace ui::gallery
