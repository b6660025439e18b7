/*
 * Mixes two colour schemes into the one that lies at t between them, for showing a gradual change
 * of theme. The ends and equal schemes are returned as they are; in between, a copy of the nearer
 * scheme is taken and its colour roles are overwritten one by one through the same helper. Nothing
 * is kept between calls, and neither input is changed.
 */
#include "app/views/theme_preview/color_scheme_tween.h"

#include "toolkit/painting/color.h"

namespace theme_preview {
namespace {

// The schemes store packed colours, so each is wrapped in a toolkit colour for the mixing and
// packed again afterwards.
lumiq::Argb lerpRole(lumiq::Argb begin, lumiq::Argb end, double t)
{
    return toolkit::Color::lerp(toolkit::Color(begin), toolkit::Color(end), t).argb();
}

} // namespace

lumiq::ColorScheme lerpColorScheme(const lumiq::ColorScheme& begin, const lumiq::ColorScheme& end,
                                   double t)
{
    // Gives the end scheme exactly, without rounding from the mixing, and spares the work when
    // there is nothing to mix. A t above 1 is held at the end, as one below 0 is held at the
    // beginning by the next check.
    if (begin == end || t >= 1)
        return end;
    if (t <= 0)
        return begin;
    // Anything not overwritten below comes whole from one side and so switches at the middle: t
    // 0.49 takes it from begin, t 0.5 already from end. A colour role added to the scheme needs
    // its own line here, or it would jump at that point instead of blending.
    lumiq::ColorScheme mixed = t < 0.5 ? begin : end;
    // Each line reads from begin and end, never from mixed, so the order of the lines doesn't
    // matter.
    mixed.primary = lerpRole(begin.primary, end.primary, t);
    mixed.onPrimary = lerpRole(begin.onPrimary, end.onPrimary, t);
    mixed.primaryContainer = lerpRole(begin.primaryContainer, end.primaryContainer, t);
    mixed.onPrimaryContainer = lerpRole(begin.onPrimaryContainer, end.onPrimaryContainer, t);
    mixed.primaryFixed = lerpRole(begin.primaryFixed, end.primaryFixed, t);
    mixed.primaryFixedDim = lerpRole(begin.primaryFixedDim, end.primaryFixedDim, t);
    mixed.onPrimaryFixed = lerpRole(begin.onPrimaryFixed, end.onPrimaryFixed, t);
    mixed.onPrimaryFixedVariant =
        lerpRole(begin.onPrimaryFixedVariant, end.onPrimaryFixedVariant, t);
    mixed.secondary = lerpRole(begin.secondary, end.secondary, t);
    mixed.onSecondary = lerpRole(begin.onSecondary, end.onSecondary, t);
    mixed.secondaryContainer = lerpRole(begin.secondaryContainer, end.secondaryContainer, t);
    mixed.onSecondaryContainer = lerpRole(begin.onSecondaryContainer, end.onSecondaryContainer, t);
    mixed.secondaryFixed = lerpRole(begin.secondaryFixed, end.secondaryFixed, t);
    mixed.secondaryFixedDim = lerpRole(begin.secondaryFixedDim, end.secondaryFixedDim, t);
    mixed.onSecondaryFixed = lerpRole(begin.onSecondaryFixed, end.onSecondaryFixed, t);
    mixed.onSecondaryFixedVariant =
        lerpRole(begin.onSecondaryFixedVariant, end.onSecondaryFixedVariant, t);
    mixed.tertiary = lerpRole(begin.tertiary, end.tertiary, t);
    mixed.onTertiary = lerpRole(begin.onTertiary, end.onTertiary, t);
    mixed.tertiaryContainer = lerpRole(begin.tertiaryContainer, end.tertiaryContainer, t);
    mixed.onTertiaryContainer = lerpRole(begin.onTertiaryContainer, end.onTertiaryContainer, t);
    mixed.tertiaryFixed = lerpRole(begin.tertiaryFixed, end.tertiaryFixed, t);
    mixed.tertiaryFixedDim = lerpRole(begin.tertiaryFixedDim, end.tertiaryFixedDim, t);
    mixed.onTertiaryFixed = lerpRole(begin.onTertiaryFixed, end.onTertiaryFixed, t);
    mixed.onTertiaryFixedVariant =
        lerpRole(begin.onTertiaryFixedVariant, end.onTertiaryFixedVariant, t);
    mixed.error = lerpRole(begin.error, end.error, t);
    mixed.onError = lerpRole(begin.onError, end.onError, t);
    mixed.errorContainer = lerpRole(begin.errorContainer, end.errorContainer, t);
    mixed.onErrorContainer = lerpRole(begin.onErrorContainer, end.onErrorContainer, t);
    // Surfaces and the colours drawn on them are mixed with the same t, so they move in step.
    mixed.surface = lerpRole(begin.surface, end.surface, t);
    mixed.onSurface = lerpRole(begin.onSurface, end.onSurface, t);
    mixed.surfaceDim = lerpRole(begin.surfaceDim, end.surfaceDim, t);
    mixed.surfaceBright = lerpRole(begin.surfaceBright, end.surfaceBright, t);
    mixed.surfaceContainerLowest =
        lerpRole(begin.surfaceContainerLowest, end.surfaceContainerLowest, t);
    mixed.surfaceContainerLow = lerpRole(begin.surfaceContainerLow, end.surfaceContainerLow, t);
    mixed.surfaceContainer = lerpRole(begin.surfaceContainer, end.surfaceContainer, t);
    mixed.surfaceContainerHigh = lerpRole(begin.surfaceContainerHigh, end.surfaceContainerHigh, t);
    mixed.surfaceContainerHighest =
        lerpRole(begin.surfaceContainerHighest, end.surfaceContainerHighest, t);
    mixed.onSurfaceVariant = lerpRole(begin.onSurfaceVariant, end.onSurfaceVariant, t);
    mixed.outline = lerpRole(begin.outline, end.outline, t);
    mixed.outlineVariant = lerpRole(begin.outlineVariant, end.outlineVariant, t);
    mixed.shadow = lerpRole(begin.shadow, end.shadow, t);
    mixed.scrim = lerpRole(begin.scrim, end.scrim, t);
    mixed.inverseSurface = lerpRole(begin.inverseSurface, end.inverseSurface, t);
    mixed.inverseOnSurface = lerpRole(begin.inverseOnSurface, end.inverseOnSurface, t);
    mixed.inversePrimary = lerpRole(begin.inversePrimary, end.inversePrimary, t);
    mixed.surfaceTint = lerpRole(begin.surfaceTint, end.surfaceTint, t);
    return mixed;
}

} // namespace theme_preview
