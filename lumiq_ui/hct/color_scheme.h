#pragma once

#include "lumiq_ui/hct/argb.h"
#include "lumiq_ui/hct/brightness.h"
#include "lumiq_ui/hct/color_style.h"

namespace lumiq {

class TonalPalette;

// The kit's colours: a brightness and 46 roles named after the dynamic colour roles that
// produce them. A plain value: change a role by copying the scheme and assigning it.
struct ColorScheme {
    Brightness brightness = Brightness::Light;
    Argb primary = 0;
    Argb onPrimary = 0;
    Argb primaryContainer = 0;
    Argb onPrimaryContainer = 0;
    Argb primaryFixed = 0;
    Argb primaryFixedDim = 0;
    Argb onPrimaryFixed = 0;
    Argb onPrimaryFixedVariant = 0;
    Argb secondary = 0;
    Argb onSecondary = 0;
    Argb secondaryContainer = 0;
    Argb onSecondaryContainer = 0;
    Argb secondaryFixed = 0;
    Argb secondaryFixedDim = 0;
    Argb onSecondaryFixed = 0;
    Argb onSecondaryFixedVariant = 0;
    Argb tertiary = 0;
    Argb onTertiary = 0;
    Argb tertiaryContainer = 0;
    Argb onTertiaryContainer = 0;
    Argb tertiaryFixed = 0;
    Argb tertiaryFixedDim = 0;
    Argb onTertiaryFixed = 0;
    Argb onTertiaryFixedVariant = 0;
    Argb error = 0;
    Argb onError = 0;
    Argb errorContainer = 0;
    Argb onErrorContainer = 0;
    Argb surface = 0;
    Argb onSurface = 0;
    Argb surfaceDim = 0;
    Argb surfaceBright = 0;
    Argb surfaceContainerLowest = 0;
    Argb surfaceContainerLow = 0;
    Argb surfaceContainer = 0;
    Argb surfaceContainerHigh = 0;
    Argb surfaceContainerHighest = 0;
    Argb onSurfaceVariant = 0;
    Argb outline = 0;
    Argb outlineVariant = 0;
    Argb shadow = 0;
    Argb scrim = 0;
    Argb inverseSurface = 0;
    Argb inverseOnSurface = 0;
    Argb inversePrimary = 0;
    Argb surfaceTint = 0;

    // Derives every role from one seed colour. Never fails; each call makes a new scheme, so
    // callers that compare schemes by object keep the result.
    [[nodiscard]] static ColorScheme fromSeed(Brightness brightness, Argb seed,
                                              ColorStyle style = ColorStyle::Vivid);

    [[nodiscard]] bool isDark() const { return brightness == Brightness::Dark; }

    // The palette's colour at the tone for this scheme's brightness; always opaque.
    [[nodiscard]] Argb paletteTone(const TonalPalette& palette, int lightTone, int darkTone) const;

    // Status colours; they follow the brightness only, never the seed.
    [[nodiscard]] Argb warning() const;
    [[nodiscard]] Argb warningContainer() const;
    [[nodiscard]] Argb onWarningContainer() const;
    [[nodiscard]] Argb success() const;
    [[nodiscard]] Argb successContainer() const;
    [[nodiscard]] Argb onSuccessContainer() const;

    // The neutral fill of controls.
    [[nodiscard]] Argb controlFill() const;
    // The colour of selected text: the primary colour, seen through more in a light scheme.
    [[nodiscard]] Argb selectionTint() const;

    bool operator==(const ColorScheme&) const = default;
};

// Every role exactly as the dynamic colour roles solve it for the seed's fidelity variant,
// without the kit's own adjustments (seed accent, quiet neutrals): the base that a brand theme
// overrides role by role.
[[nodiscard]] ColorScheme fidelitySchemeFromSeed(Brightness brightness, Argb seed);

// The scheme of a theme made without one: seed 0xFF6750A4, style soft. Built once per
// brightness and then always the same object.
[[nodiscard]] const ColorScheme& defaultSchemeFor(Brightness brightness);

// The colour with the same hue and chroma at its tone plus `delta` (clamped to 0-100). Opaque;
// the chroma drops where the new tone cannot carry it.
[[nodiscard]] Argb shiftTone(Argb colour, double delta);

} // namespace lumiq
