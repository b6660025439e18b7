/*
 * Converts colours between packed 8-bit ARGB and the HSV and HSL models. Reading splits the colour
 * into channels and shares one hue calculation, after which each model works out its own
 * saturation. Writing reduces either model to a chroma and a match value, which fromChroma turns
 * into bytes.
 */
#include "app/widgets/palette/color_models.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// Channels from 0 to 1, with the largest and smallest kept for the hue and saturation formulas.
struct Channels {
    double red = 0;
    double green = 0;
    double blue = 0;
    double max = 0;
    double min = 0;
};

Channels channelsOf(lumiq::Argb argb)
{
    Channels c{lumiq::redOf(argb) / 255.0, lumiq::greenOf(argb) / 255.0,
               lumiq::blueOf(argb) / 255.0};
    c.max = std::max({c.red, c.green, c.blue});
    c.min = std::min({c.red, c.green, c.blue});
    return c;
}

// The hue of the sector of the largest channel; 0 where it is undefined.
double hueOf(const Channels& c)
{
    const double delta = c.max - c.min;
    double hue = 0;
    // For a grey all three channels are equal, so this branch divides 0 by 0; the resulting NaN
    // becomes hue 0 below.
    if (c.max == c.red)
        hue = 60 * std::fmod((c.green - c.blue) / delta, 6);
    else if (c.max == c.green)
        hue = 60 * ((c.blue - c.red) / delta + 2);
    else
        hue = 60 * ((c.red - c.green) / delta + 4);
    if (c.max == 0 || std::isnan(hue))
        return 0;
    // fmod keeps the sign, so a red leaning to blue comes out negative: red 1, green 0, blue 0.5
    // gives -30, which becomes 330.
    return hue < 0 ? hue + 360 : hue;
}

int alphaByte(double alpha)
{
    return int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Chroma, its hue and the match value give the colour in both models.
lumiq::Argb fromChroma(double alpha, double hue, double chroma, double match)
{
    // Hue 360 wraps to 0. A negative hue would fall into the first sector, so callers must pass 0
    // or more.
    const double sector = std::fmod(hue, 360) / 60;
    // Rises and falls between neighbouring sectors: hue 90 is sector 1.5, so red gets half the
    // chroma while green has all of it.
    const double secondary = chroma * (1 - std::fabs(std::fmod(sector, 2) - 1));
    double red = 0;
    double green = 0;
    double blue = 0;
    if (sector < 1) {
        red = chroma, green = secondary;
    } else if (sector < 2) {
        red = secondary, green = chroma;
    } else if (sector < 3) {
        green = chroma, blue = secondary;
    } else if (sector < 4) {
        green = secondary, blue = chroma;
    } else if (sector < 5) {
        red = secondary, blue = chroma;
    } else {
        red = chroma, blue = secondary;
    }
    auto byte = [match](double channel) {
        return int(std::lround(std::clamp(channel + match, 0.0, 1.0) * 255));
    };
    // The alpha bits are cleared to make room for the caller's alpha.
    const lumiq::Argb rgb = lumiq::argbFromRgb(byte(red), byte(green), byte(blue)) & 0x00FFFFFFu;
    return (lumiq::Argb(alphaByte(alpha)) << 24) | rgb;
}

} // namespace

HsvColor HsvColor::fromArgb(lumiq::Argb argb)
{
    const Channels c = channelsOf(argb);
    // Black would divide by zero.
    const double saturation = c.max == 0 ? 0 : (c.max - c.min) / c.max;
    return {lumiq::alphaOf(argb) / 255.0, hueOf(c), saturation, c.max};
}

lumiq::Argb HsvColor::toArgb() const
{
    // Saturation 0.5 and value 0.8 give chroma 0.4 and match 0.4, so the channels span 0.4 to 0.8.
    const double chroma = saturation * value;
    return fromChroma(alpha, hue, chroma, value - chroma);
}

HslColor HslColor::fromArgb(lumiq::Argb argb)
{
    const Channels c = channelsOf(argb);
    const double lightness = (c.max + c.min) / 2;
    const double delta = c.max - c.min;
    // The divisor is 0 at both ends of lightness; the clamp below takes off any rounding excess.
    const double saturation =
        lightness == 0 || lightness == 1 ? 0 : delta / (1 - std::fabs(2 * lightness - 1));
    return {lumiq::alphaOf(argb) / 255.0, hueOf(c), std::clamp(saturation, 0.0, 1.0), lightness};
}

lumiq::Argb HslColor::toArgb() const
{
    const double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
    // Half the chroma lies on each side of the lightness: 0.25 at full saturation spans 0 to 0.5.
    return fromChroma(alpha, hue, chroma, lightness - chroma / 2);
}

} // namespace widgets
