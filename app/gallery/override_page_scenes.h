#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The DNS override pages: the overlay's with no entry on a wide window (1280 × 720), and a
// custom profile's with entries in three groups, one with a description footer, on a phone's
// (600 × 720).
[[nodiscard]] toolkit::ComponentPtr overridePageScene();

// The overlay's add sheet over its empty DNS page, as a side sheet on the wide window and a
// bottom sheet on the phone's.
[[nodiscard]] toolkit::ComponentPtr overrideAddSheetScene();
// Presses both pages' add buttons.
void openTheAddSheets(toolkit::HeadlessView& view);
// When the sheets have risen, counted from the scene's start.
inline constexpr int kOverrideAddSheetShown = 2000;

inline constexpr double kOverridePageSceneGap = 16;
inline constexpr QSizeF kOverridePageSceneSize(32 + 1280 + kOverridePageSceneGap + 600, 32 + 720);

} // namespace ui::gallery
