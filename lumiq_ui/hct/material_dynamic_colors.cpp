/*
 * Defines the colour roles as function-local DynamicColor objects, each tying a palette, a tone
 * function and options to its name. The helpers build those parts as closures that are handed a
 * scheme, so one role object serves light, dark, monochrome and content schemes alike. Roles refer
 * to each other through function pointers, because pairs such as primary and primaryContainer name
 * each other. Accents are measured against highestSurface, and the text roles on an accent against
 * that accent.
 */
#include "lumiq_ui/hct/material_dynamic_colors.h"

#include "lumiq_ui/hct/dislike.h"
#include "lumiq_ui/hct/dynamic_scheme.h"
#include "lumiq_ui/hct/tonal_palette.h"

#include <algorithm>
#include <cmath>

namespace lumiq::material_dynamic_colors {
namespace {

using Scheme = DynamicScheme;
using Options = DynamicColor::Options;
using Role = const DynamicColor& (*)();

bool isMonochrome(const Scheme& s)
{
    return s.variant() == Variant::Monochrome;
}

// Fidelity schemes keep their palettes' chroma in the same way as content schemes.
bool isContent(const Scheme& s)
{
    return s.variant() == Variant::Content || s.variant() == Variant::Fidelity;
}

// The six palette accessors share one signature, so a role can name its palette as a plain
// function and get it from whichever scheme is passed in.
const TonalPalette& neutral(const Scheme& s)
{
    return s.neutralPalette();
}
const TonalPalette& neutralVariant(const Scheme& s)
{
    return s.neutralVariantPalette();
}
const TonalPalette& primaryPalette(const Scheme& s)
{
    return s.primaryPalette();
}
const TonalPalette& secondaryPalette(const Scheme& s)
{
    return s.secondaryPalette();
}
const TonalPalette& tertiaryPalette(const Scheme& s)
{
    return s.tertiaryPalette();
}
const TonalPalette& errorPalette(const Scheme& s)
{
    return s.errorPalette();
}

// Light and dark tones, with separate tones in monochrome schemes.
DynamicColor::ToneFunction tones(double light, double dark, double monoLight, double monoDark)
{
    // Copies the four numbers, as the closure outlives this call. tones(40, 80, 0, 100) gives 80
    // in a dark scheme, but 100 if that scheme is monochrome.
    return [=](const Scheme& s) {
        if (isMonochrome(s))
            return s.isDark() ? monoDark : monoLight;
        return s.isDark() ? dark : light;
    };
}

DynamicColor::ToneFunction tones(double light, double dark)
{
    return tones(light, dark, light, dark);
}

// Keeps the function pointer and calls it only when the background is asked for, so naming a role
// here doesn't create it.
DynamicColor::BackgroundFunction on(Role role)
{
    return [role](const Scheme&) -> const DynamicColor& { return role(); };
}

DynamicColor::BackgroundFunction onHighestSurface()
{
    return [](const Scheme& s) -> const DynamicColor& { return highestSurface(s); };
}

// a() and b() must be called inside the closure. A role passes itself to its own pair, and calling
// it here would re-enter the initialisation of its static object, which is undefined behaviour.
DynamicColor::PairFunction pair(Role a, Role b, TonePolarity polarity, bool stayTogether)
{
    return [a, b, polarity, stayTogether](const Scheme&) {
        return ToneDeltaPair{&a(), &b(), 10.0, polarity, stayTogether};
    };
}

Options surfaceOptions()
{
    Options options;
    options.isBackground = true;
    return options;
}

Options foreground(DynamicColor::BackgroundFunction background, double contrast)
{
    Options options;
    options.background = std::move(background);
    options.contrast = contrast;
    return options;
}

Options foreground(Role first, Role second, double contrast)
{
    Options options = foreground(on(first), contrast);
    options.secondBackground = on(second);
    return options;
}

// An accent plays both parts: it is a foreground against the highest surface and a background for
// the role drawn on it.
Options accent(double contrast, DynamicColor::PairFunction toneDeltaPair)
{
    Options options = foreground(onHighestSurface(), contrast);
    options.isBackground = true;
    options.toneDeltaPair = std::move(toneDeltaPair);
    return options;
}

// In content schemes the secondary container keeps as much of its palette's chroma as it
// can: walk the tone away from the start until the chroma stops improving.
double secondaryContainerContentTone(const Scheme& s)
{
    const TonalPalette& palette = s.secondaryPalette();
    const double target = palette.chroma();
    // A dark scheme climbs from 30 and a light one descends from 90, the container tones used by
    // schemes that are neither content nor monochrome.
    const double step = s.isDark() ? 1.0 : -1.0;
    double tone = s.isDark() ? 30.0 : 90.0;
    Hct closest = Hct::from(palette.hue(), target, tone);
    double peak = closest.chroma();
    // Tones past either end are greys, whose chroma 0 is below any peak, so the walk ends.
    while (closest.chroma() < target) {
        tone += step;
        const Hct candidate = Hct::from(palette.hue(), target, tone);
        // Stops once the chroma falls below the best seen or comes within 0.4 of the target. For a
        // target of 40 in a dark scheme, chromas of 35, 36 and 35.5 at tones 30, 31 and 32 stop
        // the walk at 32.
        if (peak > candidate.chroma() || std::abs(candidate.chroma() - target) < 0.4)
            break;
        if (std::abs(candidate.chroma() - target) < std::abs(closest.chroma() - target))
            closest = candidate;
        peak = std::max(peak, candidate.chroma());
    }
    // This is the tone of the last step, not that of `closest`. If the starting colour already
    // reaches the target, the loop is skipped and the start tone is returned.
    return tone;
}

} // namespace

// Among the surface and surfaceContainer tones below, 24 is the highest in dark schemes and 87 the
// lowest in light ones. They lie nearest to the usual accent tones, 80 and 40, so contrast reached
// here is no smaller on the other surfaces.
const DynamicColor& highestSurface(const DynamicScheme& scheme)
{
    return scheme.isDark() ? surfaceBright() : surfaceDim();
}

// Defines one role function whose static object is built on the first call. #role makes the
// function's name the colour's name, so renaming a role changes that string as well. The variadic
// part lets commas inside a lambda body pass through.
#define LUMIQ_ROLE(role, ...)                                                                      \
    const DynamicColor& role()                                                                     \
    {                                                                                              \
        static const DynamicColor color(#role, __VA_ARGS__);                                       \
        return color;                                                                              \
    }

// The container tones run from 100 (Lowest) down to 90 (Highest) in light schemes and from 4 up to
// 22 in dark ones. The contrast asked for drops from 7 for onSurface through 4.5 for
// onSurfaceVariant and 3 for outline to 1 for outlineVariant.
LUMIQ_ROLE(surface, neutral, tones(98, 6), surfaceOptions())
LUMIQ_ROLE(surfaceDim, neutral, tones(87, 6), surfaceOptions())
LUMIQ_ROLE(surfaceBright, neutral, tones(98, 24), surfaceOptions())
LUMIQ_ROLE(surfaceContainerLowest, neutral, tones(100, 4), surfaceOptions())
LUMIQ_ROLE(surfaceContainerLow, neutral, tones(96, 10), surfaceOptions())
LUMIQ_ROLE(surfaceContainer, neutral, tones(94, 12), surfaceOptions())
LUMIQ_ROLE(surfaceContainerHigh, neutral, tones(92, 17), surfaceOptions())
LUMIQ_ROLE(surfaceContainerHighest, neutral, tones(90, 22), surfaceOptions())
LUMIQ_ROLE(onSurface, neutral, tones(10, 90), foreground(onHighestSurface(), 7))
LUMIQ_ROLE(onSurfaceVariant, neutralVariant, tones(30, 80), foreground(onHighestSurface(), 4.5))
LUMIQ_ROLE(inverseSurface, neutral, tones(20, 90), {})
LUMIQ_ROLE(inverseOnSurface, neutral, tones(95, 20), foreground(on(inverseSurface), 7))
LUMIQ_ROLE(outline, neutralVariant, tones(50, 60), foreground(onHighestSurface(), 3))
LUMIQ_ROLE(outlineVariant, neutralVariant, tones(80, 30), foreground(onHighestSurface(), 1))
LUMIQ_ROLE(shadow, neutral, tones(0, 0), {})
LUMIQ_ROLE(scrim, neutral, tones(0, 0), {})

LUMIQ_ROLE(primary, primaryPalette, tones(40, 80, 0, 100),
           accent(4.5, pair(primaryContainer, primary, TonePolarity::Nearer, false)))
LUMIQ_ROLE(onPrimary, primaryPalette, tones(100, 20, 90, 10), foreground(on(primary), 7))
LUMIQ_ROLE(
    primaryContainer, primaryPalette,
    [](const Scheme& s) {
        // Content schemes take the source colour's own tone, in light and dark alike, instead of a
        // fixed container tone.
        if (isContent(s))
            return s.sourceColorHct().tone();
        return tones(90, 30, 25, 85)(s);
    },
    accent(1, pair(primaryContainer, primary, TonePolarity::Nearer, false)))
LUMIQ_ROLE(inversePrimary, primaryPalette, tones(80, 40), foreground(on(inverseSurface), 4.5))
LUMIQ_ROLE(primaryFixed, primaryPalette, tones(90, 90, 40, 40),
           accent(1, pair(primaryFixed, primaryFixedDim, TonePolarity::Lighter, true)))
LUMIQ_ROLE(primaryFixedDim, primaryPalette, tones(80, 80, 30, 30),
           accent(1, pair(primaryFixed, primaryFixedDim, TonePolarity::Lighter, true)))
LUMIQ_ROLE(onPrimaryFixed, primaryPalette, tones(10, 10, 100, 100),
           foreground(primaryFixedDim, primaryFixed, 7))
LUMIQ_ROLE(onPrimaryFixedVariant, primaryPalette, tones(30, 30, 90, 90),
           foreground(primaryFixedDim, primaryFixed, 4.5))

LUMIQ_ROLE(secondary, secondaryPalette, tones(40, 80),
           accent(4.5, pair(secondaryContainer, secondary, TonePolarity::Nearer, false)))
LUMIQ_ROLE(onSecondary, secondaryPalette, tones(100, 20, 100, 10), foreground(on(secondary), 7))
LUMIQ_ROLE(
    secondaryContainer, secondaryPalette,
    [](const Scheme& s) {
        if (isContent(s))
            return secondaryContainerContentTone(s);
        return tones(90, 30, 85, 30)(s);
    },
    accent(1, pair(secondaryContainer, secondary, TonePolarity::Nearer, false)))
LUMIQ_ROLE(
    onSecondaryContainer, secondaryPalette,
    [](const Scheme& s) {
        // A content container's tone varies with the palette, so no fixed foreground tone would
        // suit; this one is worked out from the container for a ratio of 4.5.
        if (isContent(s))
            return DynamicColor::foregroundTone(secondaryContainer().tone(s), 4.5);
        return tones(30, 90, 10, 90)(s);
    },
    foreground(on(secondaryContainer), 4.5))
LUMIQ_ROLE(secondaryFixed, secondaryPalette, tones(90, 90, 80, 80),
           accent(1, pair(secondaryFixed, secondaryFixedDim, TonePolarity::Lighter, true)))
LUMIQ_ROLE(secondaryFixedDim, secondaryPalette, tones(80, 80, 70, 70),
           accent(1, pair(secondaryFixed, secondaryFixedDim, TonePolarity::Lighter, true)))
LUMIQ_ROLE(onSecondaryFixed, secondaryPalette, tones(10, 10),
           foreground(secondaryFixedDim, secondaryFixed, 7))
LUMIQ_ROLE(onSecondaryFixedVariant, secondaryPalette, tones(30, 30, 25, 25),
           foreground(secondaryFixedDim, secondaryFixed, 4.5))

LUMIQ_ROLE(tertiary, tertiaryPalette, tones(40, 80, 25, 90),
           accent(4.5, pair(tertiaryContainer, tertiary, TonePolarity::Nearer, false)))
LUMIQ_ROLE(onTertiary, tertiaryPalette, tones(100, 20, 90, 10), foreground(on(tertiary), 7))
LUMIQ_ROLE(
    tertiaryContainer, tertiaryPalette,
    [](const Scheme& s) {
        // The palette's colour at the source tone goes through fixIfDisliked, and only the tone of
        // the result is kept.
        if (isContent(s))
            return fixIfDisliked(s.tertiaryPalette().getHct(s.sourceColorHct().tone())).tone();
        return tones(90, 30, 49, 60)(s);
    },
    accent(1, pair(tertiaryContainer, tertiary, TonePolarity::Nearer, false)))
LUMIQ_ROLE(
    onTertiaryContainer, tertiaryPalette,
    [](const Scheme& s) {
        if (isContent(s))
            return DynamicColor::foregroundTone(tertiaryContainer().tone(s), 4.5);
        // Monochrome containers have middling tones, 49 in light and 60 in dark, so the text goes
        // to the extremes: white (100) on 49 and black (0) on 60.
        return tones(30, 90, 100, 0)(s);
    },
    foreground(on(tertiaryContainer), 4.5))
LUMIQ_ROLE(tertiaryFixed, tertiaryPalette, tones(90, 90, 40, 40),
           accent(1, pair(tertiaryFixed, tertiaryFixedDim, TonePolarity::Lighter, true)))
LUMIQ_ROLE(tertiaryFixedDim, tertiaryPalette, tones(80, 80, 30, 30),
           accent(1, pair(tertiaryFixed, tertiaryFixedDim, TonePolarity::Lighter, true)))
LUMIQ_ROLE(onTertiaryFixed, tertiaryPalette, tones(10, 10, 100, 100),
           foreground(tertiaryFixedDim, tertiaryFixed, 7))
LUMIQ_ROLE(onTertiaryFixedVariant, tertiaryPalette, tones(30, 30, 90, 90),
           foreground(tertiaryFixedDim, tertiaryFixed, 4.5))

LUMIQ_ROLE(error, errorPalette, tones(40, 80),
           accent(4.5, pair(errorContainer, error, TonePolarity::Nearer, false)))
LUMIQ_ROLE(onError, errorPalette, tones(100, 20), foreground(on(error), 7))
LUMIQ_ROLE(errorContainer, errorPalette, tones(90, 30),
           accent(1, pair(errorContainer, error, TonePolarity::Nearer, false)))
LUMIQ_ROLE(onErrorContainer, errorPalette, tones(30, 90, 10, 90),
           foreground(on(errorContainer), 4.5))

#undef LUMIQ_ROLE

} // namespace lumiq::material_dynamic_colors
