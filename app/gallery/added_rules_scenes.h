#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kAddedRulesSceneGap = 16;
// A wide window and three narrow ones side by side.
inline constexpr QSizeF kAddedRulesSceneSize(16 + 1280 + 3 * (kAddedRulesSceneGap + 600) + 16,
                                             720 + 32);

// The global added rules over a database: a wide window of rules whose targets take their
// colours, a phone's with two rules selected, one searching, and one with no rule at all.
[[nodiscard]] toolkit::ComponentPtr addedRulesScene();
void selectAndSearchTheRules(toolkit::HeadlessView& view);

} // namespace ui::gallery
