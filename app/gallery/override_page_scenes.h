#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The DNS override pages: the overlay's with no entry on a wide window (1280 × 720), and a
// custom profile's with its problem above entries in three groups, one with a description
// footer, on a phone's (600 × 720).
[[nodiscard]] toolkit::ComponentPtr overridePageScene();

// A custom profile's NTP page with its problem above the entries on the wide window, and its
// sniffer page, options then protocols, on the phone's.
[[nodiscard]] toolkit::ComponentPtr overrideProfilePagesScene();

// A custom profile's TUN page, its own entries winning over the overlay's, on both windows; the
// stored GSO entry it does not offer stays unseen.
[[nodiscard]] toolkit::ComponentPtr overrideTunPageScene();

// A sniffed protocol's page, its ports and override choice, on both windows.
[[nodiscard]] toolkit::ComponentPtr sniffProtocolScene();
// Opens the TLS entry of both sniffer pages.
void openTheSniffedProtocols(toolkit::HeadlessView& view);
// When the protocol pages have come in, counted from the scene's start.
inline constexpr int kSniffProtocolShown = 2000;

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
