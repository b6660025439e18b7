#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// A grid of labelled icons with one selected and labels cut to their line, light on a page.
[[nodiscard]] toolkit::ComponentPtr iconGridScene();
// A remote icon without an address, after a load without bytes, as a raster and as a vector.
[[nodiscard]] toolkit::ComponentPtr remoteIconScene();

inline constexpr QSizeF kIconGridSceneSize(420, 260);
inline constexpr QSizeF kRemoteIconSceneSize(360, 120);

} // namespace ui::gallery
