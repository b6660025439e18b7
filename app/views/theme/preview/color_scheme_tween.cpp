/*
 * Blends two colour schemes role by role. The table of member pointers lets a single loop handle
 * all listed roles, while anything outside the table is taken whole from the nearer end.
 */
#include "app/views/theme/preview/color_scheme_tween.h"

#include "toolkit/painting/color.h"

#include <array>

namespace views::theme {
namespace {

// Goes through toolkit::Color for the mixing and back to the packed form in which the scheme
// stores its roles.
lumiq::Argb lerpRole(lumiq::Argb begin, lumiq::Argb end, double t)
{
    return toolkit::Color::lerp(toolkit::Color(begin), toolkit::Color(end), t).argb();
}

// Every colour role of a scheme; the brightness is not one.
constexpr std::array kTweenedSchemeRoles{
    &lumiq::ColorScheme::primary,
    &lumiq::ColorScheme::onPrimary,
    &lumiq::ColorScheme::primaryContainer,
    &lumiq::ColorScheme::onPrimaryContainer,
    &lumiq::ColorScheme::primaryFixed,
    &lumiq::ColorScheme::primaryFixedDim,
    &lumiq::ColorScheme::onPrimaryFixed,
    &lumiq::ColorScheme::onPrimaryFixedVariant,
    &lumiq::ColorScheme::secondary,
    &lumiq::ColorScheme::onSecondary,
    &lumiq::ColorScheme::secondaryContainer,
    &lumiq::ColorScheme::onSecondaryContainer,
    &lumiq::ColorScheme::secondaryFixed,
    &lumiq::ColorScheme::secondaryFixedDim,
    &lumiq::ColorScheme::onSecondaryFixed,
    &lumiq::ColorScheme::onSecondaryFixedVariant,
    &lumiq::ColorScheme::tertiary,
    &lumiq::ColorScheme::onTertiary,
    &lumiq::ColorScheme::tertiaryContainer,
    &lumiq::ColorScheme::onTertiaryContainer,
    &lumiq::ColorScheme::tertiaryFixed,
    &lumiq::ColorScheme::tertiaryFixedDim,
    &lumiq::ColorScheme::onTertiaryFixed,
    &lumiq::ColorScheme::onTertiaryFixedVariant,
    &lumiq::ColorScheme::error,
    &lumiq::ColorScheme::onError,
    &lumiq::ColorScheme::errorContainer,
    &lumiq::ColorScheme::onErrorContainer,
    &lumiq::ColorScheme::surface,
    &lumiq::ColorScheme::onSurface,
    &lumiq::ColorScheme::surfaceDim,
    &lumiq::ColorScheme::surfaceBright,
    &lumiq::ColorScheme::surfaceContainerLowest,
    &lumiq::ColorScheme::surfaceContainerLow,
    &lumiq::ColorScheme::surfaceContainer,
    &lumiq::ColorScheme::surfaceContainerHigh,
    &lumiq::ColorScheme::surfaceContainerHighest,
    &lumiq::ColorScheme::onSurfaceVariant,
    &lumiq::ColorScheme::outline,
    &lumiq::ColorScheme::outlineVariant,
    &lumiq::ColorScheme::shadow,
    &lumiq::ColorScheme::scrim,
    &lumiq::ColorScheme::inverseSurface,
    &lumiq::ColorScheme::inverseOnSurface,
    &lumiq::ColorScheme::inversePrimary,
    &lumiq::ColorScheme::surfaceTint,
};

} // namespace

lumiq::ColorScheme lerpColorScheme(const lumiq::ColorScheme& begin, const lumiq::ColorScheme& end,
                                   double t)
{
    // Equal ends need no mixing, and from 1 upwards the end is returned untouched, so an animation
    // that overshoots to 1.2 does not push colours past it.
    if (begin == end || t >= 1)
        return end;
    // Likewise for 0 and below: the start comes back exactly, without a trip through the mixing.
    if (t <= 0)
        return begin;
    // This copy settles the brightness, which the loop does not touch: at 0.49 it is the start's,
    // at 0.5 the end's.
    lumiq::ColorScheme mixed = t < 0.5 ? begin : end;
    // A role missing from the table would keep the copied value and jump at half way instead of
    // blending, so a new scheme role has to be added there too.
    for (lumiq::Argb lumiq::ColorScheme::*role : kTweenedSchemeRoles)
        mixed.*role = lerpRole(begin.*role, end.*role, t);
    return mixed;
}

} // namespace views::theme
