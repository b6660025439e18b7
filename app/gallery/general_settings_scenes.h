#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

#include <string>

namespace ui::gallery {

inline constexpr double kGeneralSettingsSceneGap = 16;
inline constexpr QSizeF kGeneralSettingsSceneSize(32 + 1280 + 2 * (kGeneralSettingsSceneGap + 600),
                                                  32 + 720);

// The general settings page with the external controller and authentication on, a chosen user
// agent and two override entries: its top on a wide window (1280 × 720), then on two phone
// windows (600 × 720) the Inbound group and the Core and Logs groups, once scrolled there.
[[nodiscard]] toolkit::ComponentPtr generalSettingsScene();
void scrollTheGeneralPages(toolkit::HeadlessView& view);
// One window of that page, speaking the locale a setting names.
[[nodiscard]] toolkit::ComponentPtr generalSettingsWindow(QSizeF size, std::string locale);

inline constexpr QSizeF kPortFormSceneSize(32 + 1280 + kGeneralSettingsSceneGap + 600, 32 + 720);

// The port form with four invalid entries (the mixed port at 0, two equal ports, one below
// the range), on a wide window and a phone's.
[[nodiscard]] toolkit::ComponentPtr portFormScene();

inline constexpr QSizeF kAdvancedConfigSceneSize(32 + 1280 + kGeneralSettingsSceneGap + 600,
                                                 32 + 720);

// The advanced configuration page's eight rows, on a wide window and a phone's.
[[nodiscard]] toolkit::ComponentPtr advancedConfigScene();

// The user agents page with a chosen text that the stored list lacks, shown last and checked,
// on a wide window; and with "Default" chosen on a phone's.
[[nodiscard]] toolkit::ComponentPtr userAgentsScene();

// The on-demand page: a wide window with networks listed and the permission not given, a
// phone's with it granted and two networks selected, and a phone's with no network.
[[nodiscard]] toolkit::ComponentPtr onDemandScene();
void selectTwoNetworks(toolkit::HeadlessView& view);

} // namespace ui::gallery
