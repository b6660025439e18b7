/*
 * Builds complete colour schemes from one seed colour. The seed becomes a hue, chroma and tone, a
 * dynamic scheme derives its palettes, and a table of roles copies the solved colours into the
 * scheme's fields. The content path then fills the fields the table marks as its own, with a
 * capped container palette, quieter neutrals and, for some styles, an accent close to the seed;
 * the fidelity path takes the whole table. Warning and success colours come from fixed palettes
 * that do not depend on the seed.
 */
#include "lumiq_ui/hct/color_scheme.h"

#include "lumiq_ui/hct/dynamic_scheme.h"
#include "lumiq_ui/hct/hct.h"
#include "lumiq_ui/hct/material_dynamic_colors.h"
#include "lumiq_ui/hct/tonal_palette.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumiq {
namespace {

namespace roles = material_dynamic_colors;

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kDefaultSeed = 0xFF6750A4;

const TonalPalette& warningPalette()
{
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const TonalPalette palette = TonalPalette::fromHct(Hct::fromInt(0xFFFF9800));
    return palette;
}

const TonalPalette& successPalette()
{
    static const TonalPalette palette = TonalPalette::fromHct(Hct::fromInt(0xFF4CAF50));
    return palette;
}

// The accent and the colour of content on it, chosen together because the second depends on the
// tone of the first.
struct Accent {
    Argb primary;
    Argb onPrimary;
};

// Vivid and tinted schemes keep the seed itself as the accent where its tone allows, and
// otherwise move it just far enough in tone to stay legible.
Accent accentFromSeed(Argb seed, const Hct& source, bool dark)
{
    const double tone = source.tone();
    // In a light scheme tone 20 rises to 35 and 80 falls to 60. In a dark one 40 becomes 50, 60
    // becomes 63 and 90 becomes 75.
    const double target = dark ? std::clamp(tone + 3.0, 50.0, 75.0) : std::clamp(tone, 35.0, 60.0);
    // std::clamp returns a value within the bounds unchanged, so the exact comparison works and
    // the seed is then returned bit for bit, with no round trip through Hct.
    const Argb primary =
        target == tone ? seed : Hct::from(source.hue(), source.chroma(), target).toInt();
    // Light targets end at 60, so light accents carry white. A dark accent above 60, such as 73
    // from a seed of tone 70, takes the very dark tone 10 of the seed's palette instead.
    const Argb onPrimary = target <= 60.0 ? kWhite : TonalPalette::fromHct(source).tone(10);
    return {primary, onPrimary};
}

// Near-grey neutrals: the role's tone on its palette's hue with the chroma held down.
struct QuietNeutral {
    // Held by reference, so the scheme must outlive this object.
    const DynamicScheme& scheme;
    // When set, it replaces the chroma outright: neither the palette's chroma nor the caps count.
    std::optional<double> neutralChroma;

    Argb operator()(const DynamicColor& role, double lightCap, double darkCap,
                    std::optional<double> darkTone = std::nullopt) const
    {
        const TonalPalette& palette = role.palette(scheme);
        const double cap = scheme.isDark() ? darkCap : lightCap;
        // Without an override, a palette chroma of 6 under a cap of 3 gives 3, while one of 2
        // stays 2.
        const double chroma = neutralChroma.value_or(std::min(palette.chroma(), cap));
        // darkTone has no effect in a light scheme, which uses the role's own tone.
        const double tone = scheme.isDark() && darkTone ? *darkTone : role.getTone(scheme);
        return Hct::from(palette.hue(), chroma, tone).toInt();
    }
};

// Where a role of the dynamic colour table goes in a scheme.
struct TableRole {
    // A pointer to member, so that one loop can write every field the table names.
    Argb ColorScheme::*slot;
    const DynamicColor& (*role)();
    // The content scheme solves it its own way: its accent and container, the neutrals it
    // quiets, its text on dark surfaces.
    bool contentSolvesItself = false;
};

// Each row marked true must also be assigned in ColorScheme::fromSeed, which skips it here.
// Marking another row without adding that assignment would leave its field at its initial value.
const TableRole kTableRoles[] = {
    {&ColorScheme::surface, roles::surface, true},
    {&ColorScheme::surfaceDim, roles::surfaceDim, true},
    {&ColorScheme::surfaceBright, roles::surfaceBright, true},
    {&ColorScheme::surfaceContainerLowest, roles::surfaceContainerLowest, true},
    {&ColorScheme::surfaceContainerLow, roles::surfaceContainerLow, true},
    {&ColorScheme::surfaceContainer, roles::surfaceContainer, true},
    {&ColorScheme::surfaceContainerHigh, roles::surfaceContainerHigh, true},
    {&ColorScheme::surfaceContainerHighest, roles::surfaceContainerHighest, true},
    {&ColorScheme::onSurface, roles::onSurface, true},
    {&ColorScheme::onSurfaceVariant, roles::onSurfaceVariant},
    {&ColorScheme::inverseSurface, roles::inverseSurface},
    {&ColorScheme::inverseOnSurface, roles::inverseOnSurface},
    {&ColorScheme::outline, roles::outline},
    {&ColorScheme::outlineVariant, roles::outlineVariant, true},
    {&ColorScheme::shadow, roles::shadow},
    {&ColorScheme::scrim, roles::scrim},
    {&ColorScheme::primary, roles::primary, true},
    {&ColorScheme::onPrimary, roles::onPrimary, true},
    {&ColorScheme::primaryContainer, roles::primaryContainer, true},
    {&ColorScheme::inversePrimary, roles::inversePrimary},
    {&ColorScheme::primaryFixed, roles::primaryFixed},
    {&ColorScheme::primaryFixedDim, roles::primaryFixedDim},
    {&ColorScheme::onPrimaryFixed, roles::onPrimaryFixed},
    {&ColorScheme::onPrimaryFixedVariant, roles::onPrimaryFixedVariant},
    {&ColorScheme::secondary, roles::secondary},
    {&ColorScheme::onSecondary, roles::onSecondary},
    {&ColorScheme::secondaryContainer, roles::secondaryContainer},
    {&ColorScheme::onSecondaryContainer, roles::onSecondaryContainer},
    {&ColorScheme::secondaryFixed, roles::secondaryFixed},
    {&ColorScheme::secondaryFixedDim, roles::secondaryFixedDim},
    {&ColorScheme::onSecondaryFixed, roles::onSecondaryFixed},
    {&ColorScheme::onSecondaryFixedVariant, roles::onSecondaryFixedVariant},
    {&ColorScheme::tertiary, roles::tertiary},
    {&ColorScheme::onTertiary, roles::onTertiary},
    {&ColorScheme::tertiaryContainer, roles::tertiaryContainer},
    {&ColorScheme::onTertiaryContainer, roles::onTertiaryContainer},
    {&ColorScheme::tertiaryFixed, roles::tertiaryFixed},
    {&ColorScheme::tertiaryFixedDim, roles::tertiaryFixedDim},
    {&ColorScheme::onTertiaryFixed, roles::onTertiaryFixed},
    {&ColorScheme::onTertiaryFixedVariant, roles::onTertiaryFixedVariant},
    {&ColorScheme::error, roles::error},
    {&ColorScheme::onError, roles::onError},
    {&ColorScheme::errorContainer, roles::errorContainer},
    {&ColorScheme::onErrorContainer, roles::onErrorContainer},
};

// Which of the table's roles a scheme takes as the table solves them.
enum class TakenRoles { Every, AllButTheContentSchemeOwn };

// The roles as the dynamic colour table solves them for the scheme; the surface tint follows
// the primary.
ColorScheme schemeFromRoles(const DynamicScheme& scheme, Brightness brightness, TakenRoles taken)
{
    ColorScheme s;
    s.brightness = brightness;
    for (const TableRole& entry : kTableRoles) {
        if (taken == TakenRoles::Every || !entry.contentSolvesItself)
            s.*entry.slot = entry.role().getArgb(scheme);
    }
    // Correct only if the primary has been taken from the table; a caller that skips it must set
    // the tint again.
    s.surfaceTint = s.primary;
    return s;
}

} // namespace

ColorScheme ColorScheme::fromSeed(Brightness brightness, Argb seed, ColorStyle style)
{
    const bool dark = brightness == Brightness::Dark;
    const Hct source = Hct::fromInt(seed);
    const DynamicScheme scheme = DynamicScheme::forVariant(source, dark, style);
    // A palette chroma of 80 is held to 48, and one of 30 stays 30.
    const TonalPalette containerPalette(scheme.primaryPalette().hue(),
                                        std::min(scheme.primaryPalette().chroma(), 48.0));
    // Stays empty except for the tinted style, where a source chroma of 48 gives 8 and one of 72
    // stops at 10.
    std::optional<double> neutralChroma;
    if (style == ColorStyle::Tinted)
        neutralChroma = std::min(source.chroma() / 6.0, 10.0);
    const QuietNeutral quiet{scheme, neutralChroma};

    const auto role = [&](const DynamicColor& color) { return color.getArgb(scheme); };

    ColorScheme s = schemeFromRoles(scheme, brightness, TakenRoles::AllButTheContentSchemeOwn);
    // These two styles derive the accent from the seed's own tone; the others take both colours
    // from the role table, so that they still match each other.
    if (style == ColorStyle::Vivid || style == ColorStyle::Tinted) {
        const Accent accent = accentFromSeed(seed, source, dark);
        s.primary = accent.primary;
        s.onPrimary = accent.onPrimary;
    } else {
        s.primary = role(roles::primary());
        s.onPrimary = role(roles::onPrimary());
    }
    // Container and content swap tones 90 and 30 between light and dark, which keeps them 60 tones
    // apart in both.
    s.primaryContainer = containerPalette.tone(dark ? 30 : 90);
    s.onPrimaryContainer = containerPalette.tone(dark ? 90 : 30);
    // Dark text takes a fixed tone 97 from the neutral palette, while light text keeps the tone of
    // its role.
    s.onSurface = dark ? scheme.neutralPalette().tone(97) : role(roles::onSurface());

    // Dark containers step up in equal steps of 6 from surfaceContainer (15, 21, 27) instead
    // of the role tones 12, 17 and 22.
    s.surface = quiet(roles::surface(), 1.5, 3);
    // The two numbers are the chroma caps for light and dark: this role is held closer to grey in
    // light than the containers are.
    s.surfaceBright = quiet(roles::surfaceBright(), 1.5, 3);
    s.surfaceDim = quiet(roles::surfaceDim(), 3, 3);
    s.surfaceContainerLowest = quiet(roles::surfaceContainerLowest(), 3, 3);
    s.surfaceContainerLow = quiet(roles::surfaceContainerLow(), 3, 3);
    s.surfaceContainer = quiet(roles::surfaceContainer(), 3, 3, 15);
    s.surfaceContainerHigh = quiet(roles::surfaceContainerHigh(), 3, 3, 21);
    s.surfaceContainerHighest = quiet(roles::surfaceContainerHighest(), 3, 3, 27);
    s.outlineVariant = quiet(roles::outlineVariant(), 4, 4);
    // Repeated because schemeFromRoles copied the primary before it was set here.
    s.surfaceTint = s.primary;
    return s;
}

Argb ColorScheme::paletteTone(const TonalPalette& palette, int lightTone, int darkTone) const
{
    // The tones are whole L*-like steps from 0 for black to 100 for white, so each pair of callers
    // below mirrors light and dark.
    return palette.tone(isDark() ? darkTone : lightTone);
}

Argb ColorScheme::warning() const
{
    return paletteTone(warningPalette(), 40, 80);
}

Argb ColorScheme::warningContainer() const
{
    // The container uses tones 90 and 30 and its content 30 and 90, so the two stay 60 apart
    // whichever brightness applies.
    return paletteTone(warningPalette(), 90, 30);
}

Argb ColorScheme::onWarningContainer() const
{
    return paletteTone(warningPalette(), 30, 90);
}

Argb ColorScheme::success() const
{
    return paletteTone(successPalette(), 40, 80);
}

Argb ColorScheme::successContainer() const
{
    return paletteTone(successPalette(), 90, 30);
}

Argb ColorScheme::onSuccessContainer() const
{
    return paletteTone(successPalette(), 30, 90);
}

Argb ColorScheme::controlFill() const
{
    return isDark() ? surfaceContainerLow : surfaceContainerHighest;
}

Argb ColorScheme::selectionTint() const
{
    // Rounds to an alpha of 89 in dark (0.35 × 255 = 89.25) and 51 in light.
    const auto alpha = Argb(std::lround((isDark() ? 0.35 : 0.2) * 255));
    // The primary's own alpha is masked off first; otherwise its bits would merge with the new
    // ones.
    return (alpha << 24) | (primary & 0x00FFFFFFu);
}

ColorScheme fidelitySchemeFromSeed(Brightness brightness, Argb seed)
{
    const DynamicScheme scheme = DynamicScheme::forVariant(
        Hct::fromInt(seed), brightness == Brightness::Dark, Variant::Fidelity);
    // Every role is taken, so the surface tint already follows the final primary.
    ColorScheme s = schemeFromRoles(scheme, brightness, TakenRoles::Every);
    // The role table has no on-primary-container; the palette's far tone reads on either
    // container tone.
    s.onPrimaryContainer = scheme.primaryPalette().tone(brightness == Brightness::Dark ? 90 : 10);
    return s;
}

const ColorScheme& defaultSchemeFor(Brightness brightness)
{
    static std::optional<ColorScheme> light;
    static std::optional<ColorScheme> dark;
    // Each brightness has its own slot, filled on first request and not replaced afterwards, so
    // references handed out earlier keep pointing at the same scheme.
    std::optional<ColorScheme>& slot = brightness == Brightness::Dark ? dark : light;
    if (!slot)
        slot = ColorScheme::fromSeed(brightness, kDefaultSeed, ColorStyle::Soft);
    return *slot;
}

Argb shiftTone(Argb colour, double delta)
{
    const Hct hct = Hct::fromInt(colour);
    // The shift stops at black and white: tone 95 moved by 10 ends at 100, and tone 5 moved by −10
    // ends at 0.
    return Hct::from(hct.hue(), hct.chroma(), std::clamp(hct.tone() + delta, 0.0, 100.0)).toInt();
}

} // namespace lumiq
