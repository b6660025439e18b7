#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kCustomProfileSceneGap = 16;
// Two wide windows and a narrow one side by side.
inline constexpr QSizeF
    kCustomProfileSceneSize(16 + 2 * 1280 + 2 * kCustomProfileSceneGap + 600 + 16, 720 + 32);
// A wide window and a narrow one side by side.
inline constexpr QSizeF kProfilePairSceneSize(16 + 1280 + kCustomProfileSceneGap + 600 + 16,
                                              720 + 32);

// The custom profile page over a database: a new empty profile, and one with groups, rules,
// NTP switched on and a dialer link to a proxy that is gone, under its issues banner (wide and
// narrow).
[[nodiscard]] toolkit::ComponentPtr customProfileScene();
void letTheCustomProfilesLoad(toolkit::HeadlessView& view);
// An empty custom profile importing a configuration its server never sends (wide and narrow).
[[nodiscard]] toolkit::ComponentPtr customProfileImportingScene();
void startTheImports(toolkit::HeadlessView& view);
// The More page of that profile: its dialer link marked, NTP on, the sniffer off, two TUN
// settings.
[[nodiscard]] toolkit::ComponentPtr morePageScene();
void openTheMorePages(toolkit::HeadlessView& view);

} // namespace ui::gallery
