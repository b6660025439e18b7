#pragma once

#include "toolkit/widgets/component.h"

#include <QByteArray>
#include <QSizeF>

#include <string>

namespace ui::gallery {

// The scenes' icons: a round badge of one colour with a bar turned by `mark`, as SVG and as a
// "data:" address; each mark gives an address of its own.
[[nodiscard]] QByteArray sceneIconSvg(const char* fill, int mark = 0);
[[nodiscard]] std::string sceneIconAddress(const char* fill, int mark = 0);

// A grid of labelled icons with one selected and labels cut to their line, light on a page.
[[nodiscard]] toolkit::ComponentPtr iconGridScene();
// A remote icon without an address, after a load without bytes, as a raster and as a vector.
[[nodiscard]] toolkit::ComponentPtr remoteIconScene();

inline constexpr QSizeF kIconGridSceneSize(420, 260);
inline constexpr QSizeF kRemoteIconSceneSize(360, 120);

} // namespace ui::gallery
