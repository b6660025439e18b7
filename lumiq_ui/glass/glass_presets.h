#pragma once

#include "lumiq_ui/glass/liquid_glass_style.h"

#include <optional>

namespace lumiq {

struct ColorScheme;

// The kit's named glass looks, each for the scheme's brightness (dark, or light for any other).
// They are free functions over the scheme so that the colour engine knows nothing of glass.

// Bars, button groups, menus and anchored popups.
[[nodiscard]] LiquidGlassStyle chromeGlassStyle(const ColorScheme& scheme);
// Popups and menus.
[[nodiscard]] LiquidGlassStyle popupGlassStyle(const ColorScheme& scheme);
// Alert dialogs: the popup look, blurred further.
[[nodiscard]] LiquidGlassStyle dialogGlassStyle(const ColorScheme& scheme);
// Switch thumbs and other clear glass over content.
[[nodiscard]] LiquidGlassStyle clearGlassStyle(const ColorScheme& scheme);
// The navigation dock's lens.
[[nodiscard]] LiquidGlassStyle lensGlassStyle(const ColorScheme& scheme);
// Glass filled with an accent colour (toggles, tonal buttons).
[[nodiscard]] LiquidGlassStyle tintedGlassStyle(const ColorScheme& scheme, toolkit::Color accent);
// Banners; without an accent a neutral tint of the scheme.
[[nodiscard]] LiquidGlassStyle bannerGlassStyle(const ColorScheme& scheme,
                                                std::optional<toolkit::Color> accent = {});
// The navigation dock and goo surfaces.
[[nodiscard]] LiquidGlassStyle dockGlassStyle(const ColorScheme& scheme);

// The opaque base of dark glass tints: the scheme's surfaceContainer raised 7 in tone. Kept in
// a small cache, since every dark preset asks for it on every build.
[[nodiscard]] toolkit::Color darkGlassTint(const ColorScheme& scheme);

} // namespace lumiq
