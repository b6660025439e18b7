#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// Proxy cards in their three sizes: selected, pinned in an automatic group, waiting for a test
// slot, under test, timed out, slow and never tested.
[[nodiscard]] toolkit::ComponentPtr proxyCardsScene();
inline constexpr QSizeF kProxyCardsSceneSize{32 + 32 + 3 * 200 + 2 * 12, 32 + 940};

} // namespace ui::gallery
