/*
 * Checks how glass styles and rims are scaled, blended, compared and built from a colour scheme. A
 * preset turns a scheme into a style, and faded, withBlur and lerp derive a new style from it, so
 * many checks are exact equality between whole styles. shadeFar is optional, and an absent one is
 * kept distinct from a present one that has the same effect.
 */
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "lumiq_ui/hct/color_scheme.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumiq {
namespace {

using toolkit::Color;

const ColorScheme& light()
{
    return defaultSchemeFor(Brightness::Light);
}
const ColorScheme& dark()
{
    return defaultSchemeFor(Brightness::Dark);
}

struct Preset {
    const char* name;
    std::function<LiquidGlassStyle(const ColorScheme&)> make;
};

// The tinted and banner entries are lambdas because those functions can also take a colour, which
// does not fit the one-argument signature.
const std::vector<Preset>& presets()
{
    static const std::vector<Preset> all{
        {"chrome", chromeGlassStyle},
        {"popup", popupGlassStyle},
        {"dialog", dialogGlassStyle},
        {"clear", clearGlassStyle},
        {"lens", lensGlassStyle},
        {"tinted", [](const ColorScheme& s) { return tintedGlassStyle(s, Color(0xFF3366CC)); }},
        {"banner", [](const ColorScheme& s) { return bannerGlassStyle(s); }},
        {"dock", dockGlassStyle},
    };
    return all;
}

TEST(GlassStyle, FadingToNothingDropsTheGlassButKeepsItsShape)
{
    // At factor 0 the amounts go to 0, while the multipliers saturation and brightness go to 1,
    // their neutral value. The edge width, bezel and sheen fields stay as they were.
    const LiquidGlassStyle none = chromeGlassStyle(light()).faded(0);
    EXPECT_TRUE(none.tint.isTransparent());
    EXPECT_EQ(none.tint.argb() & 0xFFFFFF, 0xFDFDFDu) << "the tint keeps its colour";
    EXPECT_EQ(none.blur, 0);
    EXPECT_EQ(none.refraction, 0);
    EXPECT_EQ(none.saturation, 1);
    EXPECT_EQ(none.brightness, 1);
    EXPECT_EQ(none.edgeLight, 0);
    EXPECT_EQ(none.shade, 0);
    EXPECT_EQ(none.shadeFar, 0.0);
    EXPECT_EQ(none.edgeWidth, 1.2);
    EXPECT_EQ(none.bezel, 20);
    EXPECT_EQ(none.sheen, 0.17);
    EXPECT_EQ(none.sheenSpan, 1.0);
    EXPECT_EQ(none.sheenLevel, 0.38);

    const LiquidGlassStyle half = dockGlassStyle(light()).faded(0.5);
    EXPECT_EQ(half.hazeBlur, 15.6) << "the haze blur is a shape factor";
    EXPECT_NEAR(half.haze, 0.36, 1e-12);
    // 1.55 is halfway between the neutral 1 and 2.1.
    EXPECT_NEAR(half.saturation, 1.55, 1e-12);
    EXPECT_FALSE(half.shadeFar.has_value()) << "an absent far shade stays absent";
}

TEST(GlassStyle, FadingClampsItsFactorForEveryPreset)
{
    for (const Preset& preset : presets()) {
        for (const ColorScheme* scheme : {&light(), &dark()}) {
            SCOPED_TRACE(std::string(preset.name) + (scheme->isDark() ? " dark" : " light"));
            const LiquidGlassStyle style = preset.make(*scheme);
            EXPECT_EQ(style.faded(1.5), style.faded(1));
            // Factor 1 must give back an equal style with no rounding drift; 1.5 is cut to 1 and
            // -1 is raised to 0.
            EXPECT_EQ(style.faded(1), style);
            EXPECT_EQ(style.faded(-1), style.faded(0));
        }
    }
}

TEST(GlassStyle, WithBlurReplacesTheHazeBlurOnlyWhenGiven)
{
    const LiquidGlassStyle popup = popupGlassStyle(light());
    LiquidGlassStyle expected = popup;
    expected.blur = 16;
    EXPECT_EQ(popup.withBlur(16), expected);
    // In the light scheme the popup and dialog presets differ by their blur alone.
    EXPECT_EQ(dialogGlassStyle(light()), expected);

    const LiquidGlassStyle dock = dockGlassStyle(dark());
    EXPECT_EQ(dock.withBlur(16).hazeBlur, 15.6);
    const LiquidGlassStyle both = dock.withBlur(16, 4);
    EXPECT_EQ(both.blur, 16);
    EXPECT_EQ(both.hazeBlur, 4);
}

TEST(GlassStyle, AnAbsentFarShadeDiffersFromOneEqualToTheShade)
{
    LiquidGlassStyle absent = dockGlassStyle(light());
    LiquidGlassStyle present = absent;
    // Equality compares the optional itself, while effectiveShadeFar falls back to the shade when
    // it is absent, so the two styles act alike yet compare unequal.
    present.shadeFar = present.shade;
    EXPECT_NE(absent, present);
    EXPECT_EQ(absent.effectiveShadeFar(), present.effectiveShadeFar());
}

TEST(GlassStyle, InterpolationAlwaysCarriesAFarShade)
{
    // The popup has no far shade and a shade of 0; chrome's far shade is 0.75.
    const LiquidGlassStyle a = popupGlassStyle(light());
    const LiquidGlassStyle b = chromeGlassStyle(light());
    const LiquidGlassStyle mid = LiquidGlassStyle::lerp(a, b, 0.5);
    ASSERT_TRUE(mid.shadeFar.has_value());
    // The popup's far shade counts as its shade of 0, so halfway to 0.75 is 0.375.
    EXPECT_NEAR(*mid.shadeFar, 0.375, 1e-12);
    EXPECT_NEAR(mid.blur, (12 + 2.5) / 2, 1e-12);
    EXPECT_EQ(mid.tint, Color::lerp(a.tint, b.tint, 0.5));
    EXPECT_EQ(LiquidGlassStyle::lerp(b, b, 0.3), b);
    const LiquidGlassStyle start = LiquidGlassStyle::lerp(a, b, 0);
    // A blend at 0 is therefore not equal to a, whose far shade is absent.
    EXPECT_EQ(start.shadeFar, 0.0) << "the absent far shade of a is its shade";
}

TEST(GlassStyle, DarkPresetsTintWithTheRaisedSurfaceContainer)
{
    const ColorScheme& scheme = dark();
    const Color base(shiftTone(scheme.surfaceContainer, 7));
    EXPECT_EQ(darkGlassTint(scheme), base);
    EXPECT_EQ(chromeGlassStyle(scheme).tint, base.withAlpha(0.62));
    EXPECT_EQ(dockGlassStyle(scheme).tint, base.withAlpha(0.48));
    EXPECT_EQ(bannerGlassStyle(scheme).tint,
              Color(shiftTone(scheme.surfaceContainer, 18)).withAlpha(0.42));
    EXPECT_EQ(bannerGlassStyle(light()).tint, Color(0x86F9F9F9));
    // A colour passed in replaces the tint and gets alpha 0xCC, 204 / 255 = 0.8.
    EXPECT_EQ(bannerGlassStyle(scheme, Color(0xFF00FF00)).tint, Color(0xCC00FF00));
    EXPECT_EQ(bannerGlassStyle(scheme).shadeFar, 0.75) << "the rest comes from chrome";
}

TEST(GlassStyle, TheDarkTintStaysRightPastTheCacheSize)
{
    std::vector<ColorScheme> schemes;
    for (int i = 0; i < 12; ++i) {
        ColorScheme scheme = dark();
        scheme.surfaceContainer = argbFromRgb(20 + i * 9, 30, 40 + i * 5);
        schemes.push_back(scheme);
    }
    // Twelve distinct colours, from 20, 30, 40 to 119, 30, 95, are asked for in turn and then once
    // more, so the second round can meet tints that were evicted. Comparing with a fresh shiftTone
    // catches an entry returned for the wrong colour.
    for (int round = 0; round < 2; ++round) {
        for (const ColorScheme& scheme : schemes) {
            SCOPED_TRACE(scheme.surfaceContainer);
            EXPECT_EQ(darkGlassTint(scheme), Color(shiftTone(scheme.surfaceContainer, 7)));
        }
    }
}

TEST(GlassRim, ScalingClampsItsFactor)
{
    const LiquidGlassRim rim{0.2, 0.4, 0.6, 0.8};
    EXPECT_EQ(rim.scaled(2), rim);
    EXPECT_EQ(rim.scaled(-1), LiquidGlassRim{});
    const LiquidGlassRim half = rim.scaled(0.5);
    // bevelNear is the second field, so 0.4 halves to 0.2.
    EXPECT_DOUBLE_EQ(half.bevelNear, 0.2);
    EXPECT_DOUBLE_EQ(half.shine, 0.4);
}

} // namespace
} // namespace lumiq
