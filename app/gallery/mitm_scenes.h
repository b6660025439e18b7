#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The hex dump of a partly recorded body: 16 bytes to a row on a wide window, 8 on a narrow
// one, under the note that only its start was kept.
[[nodiscard]] toolkit::ComponentPtr hexDumpScene();
inline constexpr QSizeF kHexDumpSceneSize{32 + 640 + 24 + 360, 32 + 480};

} // namespace ui::gallery
