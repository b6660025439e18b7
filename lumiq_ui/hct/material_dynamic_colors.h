/*
 * Declares one accessor per colour role, grouped by family, plus a helper that picks the reference
 * surface. A role accessor takes no scheme and returns the same object on every call, so callers
 * may keep the reference. Differences between light, dark and monochrome appear only when that
 * object is resolved against a scheme.
 */
#pragma once

#include "lumiq_ui/hct/dynamic_color.h"

// The colour roles of the kit's colour scheme, each created on first use and kept for the
// process. Tones and contrast ratios are those of the standard-contrast design roles.
namespace lumiq::material_dynamic_colors {

// surfaceBright in a dark scheme, surfaceDim in a light one: what accents must stand out from.
[[nodiscard]] const DynamicColor& highestSurface(const DynamicScheme& scheme);

// In light schemes this shares its base tone with surfaceBright (98), in dark ones with surfaceDim
// (6).
[[nodiscard]] const DynamicColor& surface();
[[nodiscard]] const DynamicColor& surfaceDim();
[[nodiscard]] const DynamicColor& surfaceBright();
[[nodiscard]] const DynamicColor& surfaceContainerLowest();
[[nodiscard]] const DynamicColor& surfaceContainerLow();
[[nodiscard]] const DynamicColor& surfaceContainer();
[[nodiscard]] const DynamicColor& surfaceContainerHigh();
[[nodiscard]] const DynamicColor& surfaceContainerHighest();
[[nodiscard]] const DynamicColor& onSurface();
[[nodiscard]] const DynamicColor& onSurfaceVariant();
// Runs against the scheme: tone 20 in light and 90 in dark.
[[nodiscard]] const DynamicColor& inverseSurface();
[[nodiscard]] const DynamicColor& inverseOnSurface();
[[nodiscard]] const DynamicColor& outline();
[[nodiscard]] const DynamicColor& outlineVariant();
[[nodiscard]] const DynamicColor& shadow();
[[nodiscard]] const DynamicColor& scrim();

[[nodiscard]] const DynamicColor& primary();
[[nodiscard]] const DynamicColor& onPrimary();
[[nodiscard]] const DynamicColor& primaryContainer();
[[nodiscard]] const DynamicColor& inversePrimary();
// The fixed roles have the same base tone in light and dark schemes; only monochrome changes it,
// here from 90 to 40.
[[nodiscard]] const DynamicColor& primaryFixed();
[[nodiscard]] const DynamicColor& primaryFixedDim();
// Has both primaryFixedDim and primaryFixed as backgrounds, so one text colour can serve either.
[[nodiscard]] const DynamicColor& onPrimaryFixed();
[[nodiscard]] const DynamicColor& onPrimaryFixedVariant();

[[nodiscard]] const DynamicColor& secondary();
[[nodiscard]] const DynamicColor& onSecondary();
[[nodiscard]] const DynamicColor& secondaryContainer();
[[nodiscard]] const DynamicColor& onSecondaryContainer();
[[nodiscard]] const DynamicColor& secondaryFixed();
[[nodiscard]] const DynamicColor& secondaryFixedDim();
[[nodiscard]] const DynamicColor& onSecondaryFixed();
[[nodiscard]] const DynamicColor& onSecondaryFixedVariant();

[[nodiscard]] const DynamicColor& tertiary();
[[nodiscard]] const DynamicColor& onTertiary();
[[nodiscard]] const DynamicColor& tertiaryContainer();
[[nodiscard]] const DynamicColor& onTertiaryContainer();
[[nodiscard]] const DynamicColor& tertiaryFixed();
[[nodiscard]] const DynamicColor& tertiaryFixedDim();
[[nodiscard]] const DynamicColor& onTertiaryFixed();
[[nodiscard]] const DynamicColor& onTertiaryFixedVariant();

// error, onError and errorContainer have no separate monochrome tones; onErrorContainer goes from
// 30 to 10 in a light monochrome scheme.
[[nodiscard]] const DynamicColor& error();
[[nodiscard]] const DynamicColor& onError();
[[nodiscard]] const DynamicColor& errorContainer();
[[nodiscard]] const DynamicColor& onErrorContainer();

} // namespace lumiq::material_dynamic_colors
