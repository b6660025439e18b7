/*
 * Derives new styles from existing ones by copying or mixing every factor, leaving the sources
 * untouched. A field added to the style needs a decision in both faded and lerp.
 */
#include "lumiq_ui/glass/liquid_glass_style.h"

#include <algorithm>

namespace lumiq {

LiquidGlassStyle LiquidGlassStyle::withBlur(double newBlur, std::optional<double> newHazeBlur) const
{
    LiquidGlassStyle copy = *this;
    copy.blur = newBlur;
    if (newHazeBlur)
        copy.hazeBlur = *newHazeBlur;
    return copy;
}

LiquidGlassStyle LiquidGlassStyle::faded(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    LiquidGlassStyle copy = *this;
    copy.tint = tint.scaleAlpha(t);
    copy.tone *= t;
    copy.blur *= t;
    copy.haze *= t;
    copy.refraction *= t;
    // Saturation and brightness are neutral at 1 rather than 0, so their distance from 1 is what
    // fades: a saturation of 1.5 at t 0.5 becomes 1.25.
    copy.saturation = 1 + (saturation - 1) * t;
    copy.brightness = 1 + (brightness - 1) * t;
    copy.edgeLight *= t;
    copy.glint *= t;
    copy.reach *= t;
    copy.spread *= t;
    copy.shade *= t;
    // An absent far shade stays absent and follows the near shade, which is already faded above.
    if (shadeFar)
        copy.shadeFar = *shadeFar * t;
    return copy;
}

LiquidGlassStyle LiquidGlassStyle::lerp(const LiquidGlassStyle& a, const LiquidGlassStyle& b,
                                        double t)
{
    // Unlike in faded, t is not clamped here, so a value outside 0 to 1 extrapolates the factors:
    // from 10 to 20 at t 1.1 gives 21. Since the far shade is always filled in, a result at t 0
    // can compare unequal to a.
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {
        .tint = toolkit::Color::lerp(a.tint, b.tint, t),
        .tone = mix(a.tone, b.tone),
        .blur = mix(a.blur, b.blur),
        .haze = mix(a.haze, b.haze),
        .hazeBlur = mix(a.hazeBlur, b.hazeBlur),
        .refraction = mix(a.refraction, b.refraction),
        .bezel = mix(a.bezel, b.bezel),
        .saturation = mix(a.saturation, b.saturation),
        .brightness = mix(a.brightness, b.brightness),
        .edgeLight = mix(a.edgeLight, b.edgeLight),
        .edgeWidth = mix(a.edgeWidth, b.edgeWidth),
        .sheen = mix(a.sheen, b.sheen),
        .sheenSpan = mix(a.sheenSpan, b.sheenSpan),
        .sheenLevel = mix(a.sheenLevel, b.sheenLevel),
        .glint = mix(a.glint, b.glint),
        .reach = mix(a.reach, b.reach),
        .spread = mix(a.spread, b.spread),
        .shade = mix(a.shade, b.shade),
        .shadeFar = mix(a.effectiveShadeFar(), b.effectiveShadeFar()),
    };
}

} // namespace lumiq
