#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// A wide window (1280 × 720) beside a phone's (600 × 720), in the gallery's margin of 16.
inline constexpr QSizeF kMaintenanceScenesSize(32 + 1280 + 16 + 600, 32 + 720);

// The about page at rest (wide) and while an update check runs (narrow).
[[nodiscard]] toolkit::ComponentPtr aboutToolsScene();
// The update offer over the about page: a release with an embedded changelog (wide) and one
// with plain notes (narrow).
[[nodiscard]] toolkit::ComponentPtr updateOfferScene();
void offerTheUpdates(toolkit::HeadlessView& view);
// The developer page of a stable run that cannot update itself (wide), and of a pre-release
// run that can, with every row (narrow).
[[nodiscard]] toolkit::ComponentPtr developerScene();
// The hot-key page with bound, unbound and refused rows (wide), and the recorder opened for a
// bound action over it (narrow).
[[nodiscard]] toolkit::ComponentPtr hotkeysScene();
void recordAHotKey(toolkit::HeadlessView& view);

} // namespace ui::gallery
