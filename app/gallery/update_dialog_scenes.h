#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kUpdateDialogWideSize(1280, 720);
inline constexpr QSizeF kUpdateDialogNarrowSize(600, 720);

// The update dialog's offer, its forced offer and the mirror choice, side by side.
[[nodiscard]] toolkit::ComponentPtr updateDialogScene();
// The download at 37 %, a failed download and the browser hand-over.
[[nodiscard]] toolkit::ComponentPtr updateDialogProgressScene();
// The offer alone on a narrow window.
[[nodiscard]] toolkit::ComponentPtr updateDialogNarrowScene();

} // namespace ui::gallery
