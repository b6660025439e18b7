/*
 * Packs, scales and mixes 8-bit ARGB channels. Interpolation and alpha changes round to the
 * nearest value, while blending works in integers and truncates. Channels stay non-premultiplied
 * throughout, so blending weights colours by alpha itself.
 */
#include "toolkit/painting/color.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

int channel(double value)
{
    return std::clamp(int(std::lround(value)), 0, 255);
}

} // namespace

Color Color::fromArgb(int alpha, int red, int green, int blue)
{
    // Clamping keeps an out-of-range channel from spilling into its neighbour's bits.
    return Color((std::uint32_t(std::clamp(alpha, 0, 255)) << 24) |
                 (std::uint32_t(std::clamp(red, 0, 255)) << 16) |
                 (std::uint32_t(std::clamp(green, 0, 255)) << 8) |
                 std::uint32_t(std::clamp(blue, 0, 255)));
}

Color Color::withAlpha(double fraction) const
{
    // The colour channels are valid already; only the new alpha needs rounding.
    return Color((std::uint32_t(channel(std::clamp(fraction, 0.0, 1.0) * 255.0)) << 24) |
                 (argb() & 0x00FFFFFFu));
}

Color Color::scaleAlpha(double fraction) const
{
    return fromArgb(channel(alpha() * std::clamp(fraction, 0.0, 1.0)), red(), green(), blue());
}

Color Color::lerp(Color a, Color b, double t)
{
    // With t = 1.5, 100 to 200 gives 250; with t = 2 it would give 300 and is held at 255.
    const auto mix = [t](int x, int y) { return channel(x + (y - x) * t); };
    return fromArgb(mix(a.alpha(), b.alpha()), mix(a.red(), b.red()), mix(a.green(), b.green()),
                    mix(a.blue(), b.blue()));
}

Color Color::alphaBlend(Color foreground, Color background)
{
    const int alpha = foreground.alpha();
    if (alpha == 0)
        return background;
    const int inverse = 255 - alpha;
    const int backAlpha = background.alpha();
    // Over an opaque background the result is opaque, so no division by the resulting alpha is
    // needed.
    if (backAlpha == 255) {
        const auto mix = [&](int f, int b) { return (alpha * f + inverse * b) / 255; };
        return fromArgb(255, mix(foreground.red(), background.red()),
                        mix(foreground.green(), background.green()),
                        mix(foreground.blue(), background.blue()));
    }
    // Alpha 128 over 128 gives 128 + 128 × 127 / 255 = 191. Dividing by it below undoes the
    // weighting: 255 over 0 becomes 255 × 128 / 191 = 170.
    const int outAlpha = alpha + backAlpha * inverse / 255;
    const auto mix = [&](int f, int b) {
        return (f * alpha + b * backAlpha * inverse / 255) / std::max(outAlpha, 1);
    };
    return fromArgb(outAlpha, mix(foreground.red(), background.red()),
                    mix(foreground.green(), background.green()),
                    mix(foreground.blue(), background.blue()));
}

QColor Color::toQColor() const
{
    // `fromRgba` keeps the alpha, which QColor's constructor from a QRgb ignores.
    return QColor::fromRgba(m_argb);
}

} // namespace toolkit
