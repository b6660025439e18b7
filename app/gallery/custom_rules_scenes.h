#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kCustomRulesSceneGap = 16;
// A wide window and three narrow ones side by side.
inline constexpr QSizeF kCustomRulesSceneSize(16 + 1280 + 3 * (kCustomRulesSceneGap + 600) + 16,
                                              720 + 32);

// A custom profile's rules over a database: a wide window where a rule naming no group of the
// profile carries its issue marker, a phone's with two rules selected, one searching, and one
// with no rule at all.
[[nodiscard]] toolkit::ComponentPtr customRulesScene();
void selectAndSearchTheCustomRules(toolkit::HeadlessView& view);

} // namespace ui::gallery
