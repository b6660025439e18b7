/*
 * Maps a level and the scheme's brightness to one of the scheme's surface colours. Inset alone
 * takes the same role in light and dark.
 */
#include "lumiq_ui/theme/surface_level.h"

#include "lumiq_ui/hct/color_scheme.h"

namespace lumiq {

Argb colorIn(SurfaceLevel level, const ColorScheme& scheme)
{
    const bool dark = scheme.isDark();
    switch (level) {
    case SurfaceLevel::Page:
        return dark ? scheme.surface : scheme.surfaceContainer;
    case SurfaceLevel::Card:
        return dark ? scheme.surfaceContainer : scheme.surfaceBright;
    case SurfaceLevel::Block:
        return dark ? scheme.surfaceContainerHigh : scheme.surfaceContainer;
    case SurfaceLevel::Inset:
        return scheme.surfaceContainerHighest;
    }
    // Reached only by a value outside the enum, which gets the Inset colour.
    return scheme.surfaceContainerHighest;
}

} // namespace lumiq
