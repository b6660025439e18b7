#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// A list editor page of rules with row menus: in sort mode on a wide window (1280 × 720), with
// an active search on a phone's (600 × 720), and with a row's context menu open on another.
[[nodiscard]] toolkit::ComponentPtr listEditorPageScene();
void sortSearchAndOpenAMenu(toolkit::HeadlessView& view);

inline constexpr double kListEditorPageSceneGap = 16;
inline constexpr QSizeF kListEditorPageSceneSize(32 + 1280 + 2 * (kListEditorPageSceneGap + 600),
                                                 32 + 720);

} // namespace ui::gallery
