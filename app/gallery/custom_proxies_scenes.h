#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kCustomProxiesSceneGap = 16;
// A wide window and three narrow ones side by side.
inline constexpr QSizeF kCustomProxiesSceneSize(16 + 1280 + 3 * (16 + 600) + 16, 720 + 32);

// The custom proxies page: a list with a refused proxy, a selection, a search and no proxy at
// all.
[[nodiscard]] toolkit::ComponentPtr customProxiesScene();
void selectAndSearchTheProxies(toolkit::HeadlessView& view);

// A wide window and four narrow ones side by side.
inline constexpr QSizeF kProxyEditorSceneSize(16 + 1280 + 4 * (16 + 600) + 16, 720 + 32);

// The proxy editor's sheet: a new proxy, a stored vmess proxy, an easytier one, a new one whose
// empty name was refused on Save, and a stored ss proxy's link dialog after an unreadable link.
[[nodiscard]] toolkit::ComponentPtr proxyEditorScene();
void openTheProxyEditors(toolkit::HeadlessView& view);

} // namespace ui::gallery
