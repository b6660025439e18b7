/*
 * Builds colour schemes from seeds and checks their roles by turning the colours back into hue,
 * chroma and tone. Tones are compared with a tolerance, because a colour holds eight bits a
 * channel and seldom lands exactly on the tone asked for. Where a colour must be passed through
 * untouched or come from a known palette, whole values are compared instead. The fidelity schemes,
 * the shared default schemes, equality and shiftTone are covered in the same manner.
 */
#include "lumiq_ui/hct/analogous_hue.h"
#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/hct/hct.h"
#include "lumiq_ui/hct/tonal_palette.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumiq {
namespace {

constexpr Argb kWhite = 0xFFFFFFFF;

// A seed of the given tone with a clearly chromatic hue.
Argb seedOfTone(double tone, double chroma = 40, double hue = 250)
{
    // The result is a real sRGB colour, so its tone and chroma can be slightly off the request,
    // and a chroma outside the gamut comes back lower. Tests that need exact figures measure the
    // seed again.
    return Hct::from(hue, chroma, tone).toInt();
}

double toneOf(Argb argb)
{
    return Hct::fromInt(argb).tone();
}

double chromaOf(Argb argb)
{
    return Hct::fromInt(argb).chroma();
}

TEST(ColorScheme, VividAccentStaysNearTheSeed)
{
    struct Case {
        const char* name;
        Brightness brightness;
        double seedTone;
        // Compared with a tolerance of 0.6, and not read at all for a row whose seed is kept
        // unchanged.
        double primaryTone;
        bool whiteOnPrimary;
    };
    const Case cases[] = {
        {"light, tone 50 keeps the seed", Brightness::Light, 50, 50, true},
        {"light, tone 70 drops to 60", Brightness::Light, 70, 60, true},
        {"light, tone 20 rises to 35", Brightness::Light, 20, 35, true},
        {"dark, tone 40 rises to 50", Brightness::Dark, 40, 50, true},
        {"dark, tone 60 lifts by 3", Brightness::Dark, 60, 63, false},
        {"dark, tone 80 caps at 75", Brightness::Dark, 80, 75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Argb seed = seedOfTone(c.seedTone);
        const ColorScheme scheme = ColorScheme::fromSeed(c.brightness, seed);
        // Measured rather than copied from the table, so that the range test below works on the
        // tone the scheme really receives.
        const double seedTone = toneOf(seed);
        // A light scheme uses a seed of tone 35 to 60 as its primary bit for bit, hence the exact
        // comparison. Outside that range the tone is clamped, 70 to 60 and 20 to 35. A dark scheme
        // adds 3 and then clamps to 50 to 75: 40 gives 43 and ends at 50, 60 gives 63, 80 gives 83
        // and ends at 75.
        const bool keepsSeed =
            c.brightness == Brightness::Light && seedTone >= 35 && seedTone <= 60;
        if (keepsSeed)
            EXPECT_EQ(scheme.primary, seed);
        else
            EXPECT_NEAR(toneOf(scheme.primary), c.primaryTone, 0.6);
        // Changing the tone may not change the hue; the two degrees absorb channel rounding.
        EXPECT_NEAR(Hct::fromInt(scheme.primary).hue(), Hct::fromInt(seed).hue(), 2.0);
        if (c.whiteOnPrimary) {
            EXPECT_EQ(scheme.onPrimary, kWhite);
        } else {
            const Hct source = Hct::fromInt(seed);
            // Above a primary tone of 50 the dark rows switch from white text to tone 10 of a
            // palette with the seed's measured hue and chroma. Exact equality holds only if the
            // scheme builds its palette from those same two numbers.
            EXPECT_EQ(scheme.onPrimary, TonalPalette(source.hue(), source.chroma()).tone(10));
        }
        EXPECT_EQ(scheme.surfaceTint, scheme.primary);
    }
}

TEST(ColorScheme, SeedAlphaIsKeptWhenTheSeedIsTheAccent)
{
    // Swaps the opaque alpha for 0x80. Tone 50 lies in the range where a light scheme keeps the
    // seed, so the alpha must come through as well.
    const Argb seed = (seedOfTone(50) & 0x00FFFFFF) | 0x80000000;
    EXPECT_EQ(ColorScheme::fromSeed(Brightness::Light, seed).primary, seed);
}

TEST(ColorScheme, SoftAndMonochromeTakeTheAccentFromTheRoles)
{
    const ColorScheme mono =
        ColorScheme::fromSeed(Brightness::Light, seedOfTone(50), ColorStyle::Monochrome);
    EXPECT_EQ(mono.primary, 0xFF000000u);
    const ColorScheme soft =
        ColorScheme::fromSeed(Brightness::Light, seedOfTone(50), ColorStyle::Soft);
    // The same seed under the default style would stay at tone 50, so 40 shows that the seed is
    // not used directly here.
    EXPECT_NEAR(toneOf(soft.primary), 40, 0.6);
    EXPECT_NEAR(toneOf(soft.onPrimary), 100, 0.01);
}

TEST(ColorScheme, DarkContainersStepUpBySix)
{
    for (ColorStyle style : {ColorStyle::Vivid, ColorStyle::Soft, ColorStyle::Monochrome}) {
        SCOPED_TRACE(int(style));
        const ColorScheme dark = ColorScheme::fromSeed(Brightness::Dark, 0xFF6750A4, style);
        // A dark Soft scheme's surfaceContainer role has tone 12, yet the scheme must hold 15
        // here, so the containers are set apart from the role tones. From there the steps are 15,
        // 21 and 27, the same for the three styles.
        EXPECT_NEAR(toneOf(dark.surfaceContainer), 15, 0.6);
        EXPECT_NEAR(toneOf(dark.surfaceContainerHigh), 21, 0.6);
        EXPECT_NEAR(toneOf(dark.surfaceContainerHighest), 27, 0.6);
        EXPECT_NEAR(toneOf(dark.surface), 6, 0.6);
        EXPECT_NEAR(toneOf(dark.onSurface), 97, 0.6);
    }
    // The light scheme has no such adjustment: its container tone of 94 is the one the role itself
    // gives.
    const ColorScheme light = ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4);
    EXPECT_NEAR(toneOf(light.surfaceContainer), 94, 0.6);
    EXPECT_NEAR(toneOf(light.surface), 98, 0.6);
}

TEST(ColorScheme, NeutralSurfacesStayNearlyGrey)
{
    struct Case {
        const char* name;
        ColorStyle style;
        double seedChroma;
        double surfaceChroma;
    };
    // Tinted: min(source chroma / 6, 10); otherwise capped at 1.5 (light surface) or 3.
    const Case cases[] = {
        {"tinted, chroma 90", ColorStyle::Tinted, 90, 10},
        {"tinted, chroma 30", ColorStyle::Tinted, 30, 5},
        {"vivid caps", ColorStyle::Vivid, 90, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Argb seed = Hct::from(140, c.seedChroma, 50).toInt();
        // The requested chroma may lie outside the gamut at this hue and tone, so the chroma
        // actually reached feeds the formula.
        const double seedChroma = Hct::fromInt(seed).chroma();
        const double expected =
            c.style == ColorStyle::Tinted ? std::min(seedChroma / 6, 10.0) : c.surfaceChroma;
        // Guards the table itself. For the first row the measured chroma must be at least 57,
        // since 57 / 6 is 9.5; for the second it must lie between 27 and 33.
        ASSERT_NEAR(expected, c.surfaceChroma, 0.5);
        const ColorScheme scheme = ColorScheme::fromSeed(Brightness::Light, seed, c.style);
        EXPECT_NEAR(chromaOf(scheme.surface), expected, 0.6);
        if (c.style == ColorStyle::Tinted) {
            EXPECT_NEAR(chromaOf(scheme.surfaceContainerHighest), expected, 0.6);
        }
    }
}

TEST(ColorScheme, GreySeedGivesGreySurfacesAndAccent)
{
    // sRGB greys carry a little CAM16 chroma (white has about 2.9), so "grey" means no
    // more colourful than that.
    const Argb seed = 0xFF777777;
    for (Brightness b : {Brightness::Light, Brightness::Dark}) {
        const ColorScheme scheme = ColorScheme::fromSeed(b, seed);
        // The accent may not gain colour from a grey seed, in either brightness; 0.1 allows for
        // rounding.
        EXPECT_LE(chromaOf(scheme.primary), chromaOf(seed) + 0.1);
        for (Argb colour : {scheme.surface, scheme.surfaceContainer, scheme.surfaceContainerHighest,
                            scheme.primaryContainer}) {
            EXPECT_LE(chromaOf(colour), 3.0) << std::hex << colour;
        }
    }
    // This grey has a tone of about 50, inside the range a light scheme keeps, so it comes back
    // unchanged.
    EXPECT_EQ(ColorScheme::fromSeed(Brightness::Light, seed).primary, seed);
}

TEST(ColorScheme, PrimaryContainerChromaIsCapped)
{
    const Argb saturated = 0xFF0000FF;
    // The cap is 48. A seed below it would pass the checks that follow without ever reaching the
    // cap.
    ASSERT_GT(chromaOf(saturated), 48);
    for (Brightness b : {Brightness::Light, Brightness::Dark}) {
        const ColorScheme scheme = ColorScheme::fromSeed(b, saturated);
        EXPECT_LE(chromaOf(scheme.primaryContainer), 48.5);
        // Container and text swap tones between the brightnesses: 90 under 30 in light, 30 under
        // 90 in dark.
        EXPECT_NEAR(toneOf(scheme.primaryContainer), b == Brightness::Dark ? 30 : 90, 0.6);
        EXPECT_NEAR(toneOf(scheme.onPrimaryContainer), b == Brightness::Dark ? 90 : 30, 0.6);
    }
}

TEST(ColorScheme, DefaultSchemeIsBuiltOncePerBrightness)
{
    // Must stay a reference: the checks below compare addresses, and a copy would have an address
    // of its own.
    const ColorScheme& light = defaultSchemeFor(Brightness::Light);
    EXPECT_EQ(&light, &defaultSchemeFor(Brightness::Light));
    EXPECT_NE(&light, &defaultSchemeFor(Brightness::Dark));
    // The default scheme uses the Soft style, which has to be named because fromSeed does not
    // default to it.
    EXPECT_EQ(light, ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4, ColorStyle::Soft));
    EXPECT_EQ(defaultSchemeFor(Brightness::Dark).brightness, Brightness::Dark);
}

TEST(ColorScheme, EqualityIncludesBrightness)
{
    ColorScheme a = ColorScheme::fromSeed(Brightness::Light, 0xFF336699);
    ColorScheme b = a;
    EXPECT_EQ(a, b);
    b.brightness = Brightness::Dark;
    EXPECT_NE(a, b);
    // Resets the copy, so that outline is the sole difference in the last check and brightness
    // cannot account for the result.
    b = a;
    b.outline = 0xFF000001;
    EXPECT_NE(a, b);
}

TEST(ColorScheme, StatusColoursFollowBrightnessNotSeed)
{
    // Warning and success colours come from these two fixed palettes. Two unrelated seeds are run
    // through the loop to show that neither affects them.
    const TonalPalette orange = TonalPalette::fromHct(Hct::fromInt(0xFFFF9800));
    const TonalPalette green = TonalPalette::fromHct(Hct::fromInt(0xFF4CAF50));
    for (Argb seed : {0xFF6750A4u, 0xFF00AA00u}) {
        const ColorScheme light = ColorScheme::fromSeed(Brightness::Light, seed);
        const ColorScheme dark = ColorScheme::fromSeed(Brightness::Dark, seed);
        EXPECT_EQ(light.warning(), orange.tone(40));
        EXPECT_EQ(dark.warning(), orange.tone(80));
        EXPECT_EQ(light.warningContainer(), orange.tone(90));
        EXPECT_EQ(dark.onWarningContainer(), orange.tone(90));
        EXPECT_EQ(light.success(), green.tone(40));
        EXPECT_EQ(dark.successContainer(), green.tone(30));
        EXPECT_EQ(light.onSuccessContainer(), green.tone(30));
        // The source of the control fill depends on brightness: the highest container in light,
        // the low one in dark.
        EXPECT_EQ(light.controlFill(), light.surfaceContainerHighest);
        EXPECT_EQ(dark.controlFill(), dark.surfaceContainerLow);
        // The tint is the primary with its alpha replaced: 0x33 is 51 of 255, or 20 %, in light,
        // and 0x59 is 89 of 255, about 35 %, in dark.
        EXPECT_EQ(light.selectionTint(), (0x33u << 24) | (light.primary & 0xFFFFFFu));
        EXPECT_EQ(dark.selectionTint(), (0x59u << 24) | (dark.primary & 0xFFFFFFu));
    }
}

TEST(ShiftTone, MovesToneKeepsHueAndDropsAlpha)
{
    const Argb colour = (Hct::from(30, 20, 40).toInt() & 0x00FFFFFF) | 0x80000000;
    const Argb lifted = shiftTone(colour, 7);
    EXPECT_EQ(alphaOf(lifted), 0xFF);
    // The starting tone is read from the opaque form of the colour, about 40, so the result should
    // be near 47.
    EXPECT_NEAR(toneOf(lifted), toneOf(colour | 0xFF000000) + 7, 0.6);
    EXPECT_NEAR(Hct::fromInt(lifted).hue(), 30, 2.0);
    // Shifts past the ends are clamped: 40 + 200 stops at tone 100, and 40 - 200 stops at 0.
    EXPECT_EQ(shiftTone(colour, 200), kWhite);
    EXPECT_EQ(shiftTone(colour, -200), 0xFF000000u);
}

// The fidelity accent sits across the wheel from the seed, where the content accent is its
// neighbour; both keep the seed's own hue and chroma for the primary palette.
TEST(ColorScheme, FidelityTertiaryIsTheSeedsComplement)
{
    struct Case {
        const char* name;
        Argb seed;
    };
    const Case cases[] = {
        {"warm red", 0xFFD92E1A},
        {"cool blue", 0xFF2563EB},
        {"green", 0xFF16A34A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Hct seed = Hct::fromInt(c.seed);
        const auto hueDistance = [&](Argb colour) {
            // Hue is an angle, so the shorter way round counts: 350 and 10 differ by 340, which
            // becomes 20.
            const double d = std::abs(Hct::fromInt(colour).hue() - seed.hue());
            return std::min(d, 360.0 - d);
        };
        for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
            const ColorScheme fidelity = fidelitySchemeFromSeed(brightness, c.seed);
            EXPECT_GT(hueDistance(fidelity.tertiary), 90.0);
            EXPECT_LT(hueDistance(fidelity.primary), 6.0);
            EXPECT_EQ(fidelity.brightness, brightness);
        }
        // The complement's relative temperature is the seed's mirrored: taking it twice comes
        // back near the seed's hue.
        const Hct twice = complementHue(complementHue(seed));
        // Wrapped in the same way as hueDistance, since the round trip may end on the other side
        // of 0.
        const double back = std::abs(twice.hue() - seed.hue());
        EXPECT_LT(std::min(back, 360.0 - back), 30.0);
    }
}

TEST(ColorScheme, FidelityDarkAndLightDifferInSurface)
{
    const ColorScheme light = fidelitySchemeFromSeed(Brightness::Light, 0xFFD92E1A);
    const ColorScheme dark = fidelitySchemeFromSeed(Brightness::Dark, 0xFFD92E1A);
    EXPECT_GT(toneOf(light.surface), 90.0);
    EXPECT_LT(toneOf(dark.surface), 10.0);
    EXPECT_GT(toneOf(dark.onSurface), 85.0);
}

} // namespace
} // namespace lumiq
