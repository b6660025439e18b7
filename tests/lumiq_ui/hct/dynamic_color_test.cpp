/*
 * Checks the palettes a DynamicScheme derives from its source colour, and the tones that the
 * colour roles pick from them. A scheme fixes source, variant and brightness; a role such as
 * roles::primary() is then asked for its tone or colour in that scheme, and may move to keep its
 * distance or contrast from another role. Palettes are shared between schemes and role colours are
 * expected to be stable over repeated calls, so object identity and second lookups are tested too.
 */
#include "lumiq_ui/hct/dislike.h"
#include "lumiq_ui/hct/dynamic_scheme.h"
#include "lumiq_ui/hct/material_dynamic_colors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq {
namespace {

namespace roles = material_dynamic_colors;

// The request goes through an integer colour and back, so the scheme's source has the coordinates
// of a real colour. Its tone can be a fraction off the argument, which matters to tests with a
// tolerance of 1e-9.
DynamicScheme schemeFromTone(double tone, bool dark, ColorStyle style, double hue = 200)
{
    return DynamicScheme::forVariant(Hct::fromInt(Hct::from(hue, 30, tone).toInt()), dark, style);
}

TEST(DynamicScheme, PalettesFollowTheVariant)
{
    const Hct source = Hct::fromInt(0xFF6750A4);
    const DynamicScheme spot = DynamicScheme::forVariant(source, false, ColorStyle::Soft);
    EXPECT_EQ(spot.variant(), Variant::TonalSpot);
    EXPECT_EQ(spot.primaryPalette().chroma(), 36);
    EXPECT_EQ(spot.secondaryPalette().chroma(), 16);
    // The hue is turned by 60 degrees and wrapped, so a source hue of 330 would give 30 rather
    // than 390.
    EXPECT_NEAR(spot.tertiaryPalette().hue(), std::fmod(source.hue() + 60, 360), 1e-9);
    EXPECT_EQ(spot.neutralVariantPalette().chroma(), 8);
    EXPECT_EQ(spot.errorPalette().hue(), 25);
    EXPECT_EQ(spot.errorPalette().chroma(), 84);

    const DynamicScheme content = DynamicScheme::forVariant(source, false, ColorStyle::Tinted);
    EXPECT_EQ(content.variant(), Variant::Content);
    EXPECT_EQ(content.primaryPalette().chroma(), source.chroma());
    // The larger of the two wins: a chroma of 48 gives max(16, 24) = 24, a chroma of 80 gives
    // max(48, 40) = 48. They meet at 64.
    EXPECT_NEAR(content.secondaryPalette().chroma(),
                std::max(source.chroma() - 32, source.chroma() / 2), 1e-9);
    EXPECT_NEAR(content.neutralPalette().chroma(), source.chroma() / 8, 1e-9);
}

TEST(DynamicScheme, LightAndDarkOfOneSeedSharePalettes)
{
    const Hct source = Hct::fromInt(0xFF3366AA);
    const DynamicScheme light = DynamicScheme::forVariant(source, false, ColorStyle::Vivid);
    const DynamicScheme dark = DynamicScheme::forVariant(source, true, ColorStyle::Vivid);
    // Compares addresses, not contents: two schemes of one source and style use the same palette
    // object whatever their brightness. The error palette is not shared this way, and another
    // style has its own primary palette.
    EXPECT_EQ(&light.tertiaryPalette(), &dark.tertiaryPalette());
    EXPECT_NE(&light.errorPalette(), &dark.errorPalette());
    const DynamicScheme other = DynamicScheme::forVariant(source, true, ColorStyle::Soft);
    EXPECT_NE(&other.primaryPalette(), &dark.primaryPalette());
}

TEST(DynamicColor, ContainerInTheMuddyBandMovesAndPushesItsAccent)
{
    struct Case {
        const char* name;
        double sourceTone;
        double container;
        double primary;
    };
    // Light content schemes put the container at the source tone; 50-59 cannot carry text,
    // so it drops to 49 and the accent keeps 10 tones below it.
    const Case cases[] = {
        {"tone 55", 55, 49, 39},
        {"tone 45", 45, 45, 35},
        {"tone 90", 90, 90, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DynamicScheme scheme = schemeFromTone(c.sourceTone, false, ColorStyle::Vivid);
        // Keeps the rounding of the source tone small enough for each row to stay in the band it
        // is meant to test.
        ASSERT_NEAR(scheme.sourceColorHct().tone(), c.sourceTone, 0.5);
        // A container that follows the source has its measured tone, say 45.1 rather than 45, and
        // the narrow tolerance would reject the table's number. A moved container sits at exactly
        // 49.
        const double expectedContainer =
            c.container == c.sourceTone ? scheme.sourceColorHct().tone() : c.container;
        EXPECT_NEAR(roles::primaryContainer().getTone(scheme), expectedContainer, 1e-9);
        // The value 35 marks the row where the accent is pushed to 10 below the measured
        // container. With the container at 90 the accent is already 50 tones away and stays at 40.
        const double expectedPrimary = c.primary == 35 ? expectedContainer - 10 : c.primary;
        EXPECT_NEAR(roles::primary().getTone(scheme), expectedPrimary, 1e-9);
    }
}

TEST(DynamicColor, RolesKeepTheirContrastAgainstTheirBackground)
{
    for (bool dark : {false, true}) {
        for (ColorStyle style : {ColorStyle::Vivid, ColorStyle::Soft, ColorStyle::Monochrome}) {
            SCOPED_TRACE(::testing::Message() << "dark " << dark << " style " << int(style));
            const DynamicScheme scheme = schemeFromTone(48, dark, style, 30);
            // Works out the ratio from the tones without calling the contrast functions, so the
            // two can't share a mistake. Tone 100 gives a luminance of 1 and tone 50 about 0.184,
            // hence 105 / 23.4, or about 4.48.
            const auto ratio = [&](const DynamicColor& a, const DynamicColor& b) {
                const double ya = std::pow((a.getTone(scheme) + 16) / 116, 3);
                const double yb = std::pow((b.getTone(scheme) + 16) / 116, 3);
                return (std::max(ya, yb) * 100 + 5) / (std::min(ya, yb) * 100 + 5);
            };
            // Where 7 cannot be reached, the foreground goes as far as it can.
            if (ratio(roles::onPrimary(), roles::primary()) < 7 - 0.05) {
                const double tone = roles::onPrimary().getTone(scheme);
                EXPECT_TRUE(tone == 0.0 || tone == 100.0) << tone;
            }
            // The surface to compare with is chosen for the scheme, so dark and light may be
            // measured against different ones. The 0.05 here and below is slack for rounding.
            EXPECT_GE(ratio(roles::onSurface(), roles::highestSurface(scheme)), 7 - 0.05);
            EXPECT_GE(ratio(roles::onErrorContainer(), roles::errorContainer()), 4.5 - 0.05);
            EXPECT_GE(ratio(roles::onSecondaryContainer(), roles::secondaryContainer()),
                      4.5 - 0.05);
        }
    }
}

TEST(DynamicColor, StandardTonesWithoutConstraints)
{
    const DynamicScheme light = schemeFromTone(50, false, ColorStyle::Soft);
    const DynamicScheme dark = schemeFromTone(50, true, ColorStyle::Soft);
    // Exact equality works because these tones are plain constants that no contrast rule has had
    // to move.
    EXPECT_EQ(roles::surfaceContainer().getTone(light), 94);
    EXPECT_EQ(roles::surfaceContainer().getTone(dark), 12);
    EXPECT_EQ(roles::primary().getTone(light), 40);
    EXPECT_EQ(roles::primary().getTone(dark), 80);
    EXPECT_EQ(roles::primaryContainer().getTone(light), 90);
    EXPECT_EQ(roles::onPrimary().getTone(light), 100);
    EXPECT_EQ(roles::shadow().getTone(dark), 0);
}

TEST(DynamicColor, DislikedTertiaryContainerIsLiftedToTone70)
{
    int found = 0;
    for (int hue = 0; hue < 360; hue += 3) {
        const DynamicScheme scheme = schemeFromTone(45, false, ColorStyle::Vivid, hue);
        // Looks at the colour the container would have if it simply took the source tone; hues
        // where that colour is not disliked are skipped.
        const Hct atSource = scheme.tertiaryPalette().getHct(scheme.sourceColorHct().tone());
        if (!isDisliked(atSource))
            continue;
        ++found;
        SCOPED_TRACE(hue);
        EXPECT_NEAR(roles::tertiaryContainer().getTone(scheme), 70, 0.5);
    }
    // Without this the test would pass when no hue in the 120 tried was disliked and the loop had
    // checked nothing.
    EXPECT_GT(found, 0);
}

TEST(DynamicColor, CachedAnswersEqualFreshOnes)
{
    std::vector<DynamicScheme> schemes;
    // Seven schemes that differ in tone (20 to 80), hue (0 to 240) and, alternately, brightness,
    // so that an answer handed to the wrong scheme is likely to show.
    for (int i = 0; i < 7; ++i)
        schemes.push_back(schemeFromTone(20 + 10 * i, i % 2 == 1, ColorStyle::Soft, 40 * i));
    std::vector<Argb> first;
    for (const DynamicScheme& scheme : schemes)
        first.push_back(roles::secondary().getArgb(scheme));
    // The second round starts after all seven schemes have been asked once, so a result remembered
    // from another scheme would appear as a mismatch.
    for (std::size_t i = 0; i < schemes.size(); ++i)
        EXPECT_EQ(roles::secondary().getArgb(schemes[i]), first[i]);
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        // Goes from tone to palette directly instead of through getArgb, which shows that the
        // repeated answers are right and not merely consistent.
        const Hct direct =
            schemes[i].secondaryPalette().getHct(roles::secondary().getTone(schemes[i]));
        EXPECT_EQ(direct.toInt(), first[i]);
    }
}

} // namespace
} // namespace lumiq
