/*
 * Builds each glass look as a plain value from a colour scheme. The chrome, dock, tinted and
 * banner looks copy one of two constant light styles and override what differs, so an edit to a
 * constant reaches the looks built on it; popup, clear and lens spell out their fields. The dark
 * chrome, popup and dock tints share one cached opaque base, to which each look gives its own
 * alpha.
 */
#include "lumiq_ui/glass/glass_presets.h"

#include "lumiq_ui/hct/color_scheme.h"

#include <unordered_map>

namespace lumiq {

namespace {

using toolkit::Color;

// Enough for the schemes one process shows at once (light and dark of a seed or two, and a
// cross-fade between them); past that the cache starts again rather than grow.
constexpr std::size_t kDarkTintCacheSize = 8;

// Base of the chrome and tinted looks in both brightnesses and, through chrome, of the banner.
// Fields those looks leave alone, such as the refraction and the bezel, change for all of them
// when changed here.
constexpr LiquidGlassStyle kLightChrome{
    .tint = Color(0x8AFDFDFD),
    .tone = 0.4,
    .blur = 2.5,
    .haze = 0,
    .hazeBlur = 0,
    .refraction = 60,
    .bezel = 20,
    .saturation = 2.08,
    .brightness = 1.0,
    .edgeLight = 0.28,
    .edgeWidth = 1.2,
    .sheen = 0.17,
    .sheenSpan = 1.0,
    .sheenLevel = 0.38,
    .glint = 0,
    .reach = 0,
    .spread = 0,
    .shade = 0.25,
    .shadeFar = 0.75,
};

// Also the base of the dark dock, which replaces only the tint, tone, saturation, edge light and
// shade.
constexpr LiquidGlassStyle kLightDock{
    .tint = Color(0x93F4F4F4),
    .tone = 0.4,
    .blur = 0,
    .haze = 0.72,
    .hazeBlur = 15.6,
    .refraction = 60,
    .bezel = 20,
    .saturation = 2.1,
    .brightness = 1.0,
    .edgeLight = 0.6,
    .edgeWidth = 1.3,
    .sheen = 0,
    .sheenSpan = 0,
    .sheenLevel = 0,
    .glint = 0,
    .reach = 0,
    .spread = 0,
    .shade = 0.35,
    .shadeFar = std::nullopt,
};

// The alpha is applied after the lookup, so looks of different alpha share one cache entry.
Color darkTintAt(const ColorScheme& scheme, double alpha)
{
    return darkGlassTint(scheme).withAlpha(alpha);
}

} // namespace

// The tint depends on surfaceContainer alone, so schemes that agree in that colour share an entry
// whatever else differs.
Color darkGlassTint(const ColorScheme& scheme)
{
    static std::unordered_map<Argb, Color> tints;
    const Argb key = scheme.surfaceContainer;
    if (const auto found = tints.find(key); found != tints.end())
        return found->second;
    // Reached only on a miss: the ninth distinct colour empties the map and becomes its sole
    // entry. Colours handed out earlier are copies and survive the clearing.
    if (tints.size() >= kDarkTintCacheSize)
        tints.clear();
    return tints.emplace(key, Color(shiftTone(key, 7))).first->second;
}

LiquidGlassStyle chromeGlassStyle(const ColorScheme& scheme)
{
    if (!scheme.isDark())
        return kLightChrome;
    LiquidGlassStyle style = kLightChrome;
    style.tint = darkTintAt(scheme, 0.62);
    style.tone = -0.4;
    style.saturation = 2.84;
    style.shade = 0;
    return style;
}

LiquidGlassStyle popupGlassStyle(const ColorScheme& scheme)
{
    const bool dark = scheme.isDark();
    // Designated initialisers have to follow the order in which the style declares its fields, so
    // a field moved there must move here too.
    return {
        .tint = dark ? darkTintAt(scheme, 0.63) : Color(scheme.surfaceBright).withAlpha(0.55),
        .tone = dark ? -0.53 : 0,
        .blur = 12,
        .haze = 0,
        .hazeBlur = 0,
        .refraction = 60,
        .bezel = 20,
        .saturation = dark ? 1.75 : 2.0,
        .brightness = dark ? 1.8 : 1.1,
        .edgeLight = 0,
        .edgeWidth = 1.3,
        .sheen = 0,
        .sheenSpan = 0,
        .sheenLevel = 0,
        .glint = 0,
        .reach = 0,
        .spread = 0,
        .shade = 0,
        .shadeFar = std::nullopt,
    };
}

LiquidGlassStyle dialogGlassStyle(const ColorScheme& scheme)
{
    // Takes the place of the popup's blur of 12; later changes to the popup's other fields show up
    // in dialogs as well.
    return popupGlassStyle(scheme).withBlur(16);
}

LiquidGlassStyle clearGlassStyle(const ColorScheme& scheme)
{
    const bool dark = scheme.isDark();
    // The only look with a negative refraction. It has a reach but no haze, so at Standard quality
    // it drops the reach and stays at blur 0.
    return {
        .tint = Color(0x00000000),
        .tone = 0,
        .blur = 0,
        .haze = 0,
        .hazeBlur = 0,
        .refraction = -4.3,
        .bezel = 5.5,
        .saturation = 1.0,
        .brightness = dark ? 1.33 : 1.0,
        .edgeLight = dark ? 0.3 : 0.6,
        .edgeWidth = 1.1,
        .sheen = 0,
        .sheenSpan = 0,
        .sheenLevel = 0,
        .glint = 0.045,
        .reach = 6.5,
        .spread = 1.5,
        .shade = 0.42,
        .shadeFar = std::nullopt,
    };
}

LiquidGlassStyle lensGlassStyle(const ColorScheme& scheme)
{
    return {
        .tint = Color(0x00000000),
        .tone = 0,
        .blur = 0,
        .haze = 0,
        .hazeBlur = 0,
        .refraction = 14,
        .bezel = 11.2,
        .saturation = 1.0,
        .brightness = scheme.isDark() ? 1.33 : 1.0,
        .edgeLight = 0,
        .edgeWidth = 1.3,
        .sheen = 0,
        .sheenSpan = 0,
        .sheenLevel = 0,
        .glint = 0,
        .reach = 3.6,
        .spread = 2.5,
        .shade = 0,
        .shadeFar = std::nullopt,
    };
}

LiquidGlassStyle tintedGlassStyle(const ColorScheme& scheme, Color accent)
{
    const bool dark = scheme.isDark();
    // The light base serves dark schemes too; brightness decides only the edge light and the two
    // shades below.
    LiquidGlassStyle style = kLightChrome;
    style.tint = accent.withAlpha(0.82);
    style.tone = 0;
    style.saturation = 1.2;
    style.edgeLight = dark ? 0.14 : 0.2;
    style.shade = dark ? 0 : 0.34;
    style.shadeFar = dark ? 0.73 : 0.5;
    return style;
}

LiquidGlassStyle bannerGlassStyle(const ColorScheme& scheme, std::optional<Color> accent)
{
    const bool dark = scheme.isDark();
    // Tint, tone and saturation are all replaced below, so the shade is the one difference between
    // dark and light chrome that survives: 0 against 0.25.
    LiquidGlassStyle style = chromeGlassStyle(scheme);
    if (accent)
        style.tint = accent->withAlpha(0.8);
    else
        style.tint = dark ? Color(shiftTone(scheme.surfaceContainer, 18)).withAlpha(0.42)
                          : Color(0x86F9F9F9);
    style.tone = 0;
    style.blur = 0;
    // The same haze and haze blur as the dock's, but written out separately, so a change to one
    // does not reach the other.
    style.haze = 0.72;
    style.hazeBlur = 15.6;
    style.saturation = dark ? 1.925 : 2.1;
    style.brightness = 1.0;
    // Already zero in the chrome base; set again so that a banner stays without them if chrome
    // gains any.
    style.glint = 0;
    style.reach = 0;
    style.spread = 0;
    return style;
}

LiquidGlassStyle dockGlassStyle(const ColorScheme& scheme)
{
    if (!scheme.isDark())
        return kLightDock;
    LiquidGlassStyle style = kLightDock;
    style.tint = darkTintAt(scheme, 0.48);
    style.tone = -0.4;
    style.saturation = 1.925;
    style.edgeLight = 0.35;
    style.shade = 0;
    return style;
}

} // namespace lumiq
