#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kFindPanelSceneSize(1040, 360);

// The code editor's find panel: wide with a current match, narrow (stacked), in replace mode,
// and with a query that matches nothing.
[[nodiscard]] toolkit::ComponentPtr findPanelScene();

} // namespace ui::gallery
