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

// A wide window and seven narrow ones side by side.
inline constexpr QSizeF kProxyEditorSceneSize(16 + 1280 + 7 * (16 + 600) + 16, 720 + 32);

// The proxy editor's sheet: a new proxy, a stored vmess proxy with WebSocket options, an easytier
// one, a new one whose empty name was refused on Save, a stored ss proxy's link dialog after an
// unreadable link, the "Add setting" sheet, and the pages of a map and of a list field.
[[nodiscard]] toolkit::ComponentPtr proxyEditorScene();
void openTheProxyEditors(toolkit::HeadlessView& view);

} // namespace ui::gallery
