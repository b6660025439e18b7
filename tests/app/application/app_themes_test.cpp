/*
 * Tries elevatedDarkScheme() and AppThemes::themeFor() on a light and a dark scheme grown from the
 * same seed colour. The first test compares surface roles and their tones, the second looks at the
 * last fallback font for several locale lists, and the third repeats calls to tell a reused theme
 * from a new one.
 */
#include "app/application/app_themes.h"

#include "lumiq_ui/hct/hct.h"

#include <gtest/gtest.h>

namespace application {
namespace {

const lumiq::ColorScheme kDark = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Dark, 0xFF3366CC);
const lumiq::ColorScheme kLight =
    lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF3366CC);

// Tone is the lightness in HCT, from 0 for black to 100 for white, so a step between two surfaces
// becomes a single number.
double tone(lumiq::Argb colour)
{
    return lumiq::Hct::fromInt(colour).tone();
}

TEST(ElevatedDarkScheme, RaisesEverySurfaceOneStepAndLeavesLightSchemesAlone)
{
    EXPECT_EQ(elevatedDarkScheme(kLight), kLight);

    const lumiq::ColorScheme raised = elevatedDarkScheme(kDark);
    EXPECT_EQ(raised.surface, kDark.surfaceContainer);
    EXPECT_EQ(raised.surfaceContainer, kDark.surfaceContainerHigh);
    EXPECT_EQ(raised.surfaceContainerHigh, kDark.surfaceContainerHighest);
    // The dimmest, lowest and highest surfaces are checked by distance, not against another role:
    // the first two rise as far as `surface` does, the last by the step just below it.
    const double lowStep = tone(kDark.surfaceContainer) - tone(kDark.surface);
    const double highStep = tone(kDark.surfaceContainerHighest) - tone(kDark.surfaceContainerHigh);
    // The step has to exceed the tolerance of 0.6 used below, or a colour left unchanged would
    // pass as raised.
    ASSERT_GT(lowStep, 1.0);
    EXPECT_NEAR(tone(raised.surfaceDim), tone(kDark.surfaceDim) + lowStep, 0.6);
    EXPECT_NEAR(tone(raised.surfaceContainerLowest), tone(kDark.surfaceContainerLowest) + lowStep,
                0.6);
    EXPECT_NEAR(tone(raised.surfaceContainerHighest),
                tone(kDark.surfaceContainerHighest) + highStep, 0.6);
    // Puts the eight surface roles back and compares whole schemes, so that a change to a role not
    // named here is caught.
    lumiq::ColorScheme others = raised;
    others.surface = kDark.surface;
    others.surfaceDim = kDark.surfaceDim;
    others.surfaceBright = kDark.surfaceBright;
    others.surfaceContainerLowest = kDark.surfaceContainerLowest;
    others.surfaceContainerLow = kDark.surfaceContainerLow;
    others.surfaceContainer = kDark.surfaceContainer;
    others.surfaceContainerHigh = kDark.surfaceContainerHigh;
    others.surfaceContainerHighest = kDark.surfaceContainerHighest;
    EXPECT_EQ(others, kDark) << "no other role changes";
}

TEST(AppThemes, PicksTheHanFontsOfTheFirstLocaleThatDecides)
{
    struct Case {
        const char* locales;
        const char* last;
    };
    // English decides nothing, so "en-US,zh-TW" goes on to its second entry, while "ja,zh-CN"
    // stops at the first. "en-US" alone ends on the default.
    for (const Case& c :
         {Case{"en-US,zh-TW", "Microsoft JhengHei UI"}, Case{"ja,zh-CN", "Meiryo UI"},
          Case{"en,zh_Hant_HK", "Microsoft JhengHei UI"}, Case{"ko-KR", "Malgun Gothic"},
          Case{"en-US", "Microsoft YaHei UI"}}) {
        SCOPED_TRACE(c.locales);
        // A new object for each case, so no theme made for an earlier one can be reused.
        AppThemes themes;
        const auto theme = themes.themeFor({kLight, std::nullopt, c.locales});
        ASSERT_TRUE(theme->fontFamilyFallback().has_value());
        EXPECT_EQ(theme->fontFamilyFallback()->last(), c.last);
    }
}

TEST(AppThemes, ReusesTheThemeOfEqualInputsPerBrightness)
{
    AppThemes themes;
    const auto light = themes.themeFor({kLight, std::nullopt, "en-US,zh-TW"});
    const auto dark = themes.themeFor({kDark, std::nullopt, "en-US,zh-TW"});
    // The dark theme was asked for in between, so a cache with one slot for both would fail here.
    EXPECT_EQ(themes.themeFor({kLight, std::nullopt, "en-US,zh-TW"}), light);
    EXPECT_EQ(themes.themeFor({kDark, std::nullopt, "en-US,zh-TW"}), dark);
    EXPECT_FALSE(light->elevatedColorScheme().has_value());
    ASSERT_TRUE(dark->elevatedColorScheme().has_value());
    EXPECT_EQ(*dark->elevatedColorScheme(), elevatedDarkScheme(kDark));

    EXPECT_NE(themes.themeFor({kLight, std::nullopt, "zh-TW,en-US"}), light)
        << "the locales' order is an input";
    const auto family = themes.themeFor({kLight, QString("Inter"), "zh-TW,en-US"});
    EXPECT_EQ(family->fontFamily(), QString("Inter"));
    lumiq::ColorScheme tinted = kLight;
    // Flips the lowest bit of one channel: even the smallest change of colour makes a different
    // input.
    tinted.primary ^= 1;
    EXPECT_NE(themes.themeFor({tinted, QString("Inter"), "zh-TW,en-US"}), family);
}

} // namespace
} // namespace application
