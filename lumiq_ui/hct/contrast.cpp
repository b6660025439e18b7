/*
 * Solves contrast ratios between tones by turning a tone into luminance Y, doing the arithmetic
 * there and turning the answer back. The two searches return -1 when the answer leaves 0-100, and
 * the Unsafe pair replaces that with white or black, the most contrast that side can give.
 */
#include "lumiq_ui/hct/contrast.h"

#include "lumiq_ui/hct/color_math.h"

#include <algorithm>
#include <cmath>

namespace lumiq::contrast {
namespace {

// The order of the arguments does not matter; for Y within 0-100 the result runs from 1 to 105 / 5
// = 21.
double ratioOfYs(double y1, double y2)
{
    const double lighterY = std::max(y1, y2);
    const double darkerY = std::min(y1, y2);
    return (lighterY + 5.0) / (darkerY + 5.0);
}

// The reachable ratio may fall short of the asked one by this much and still count.
constexpr double kShortfall = 0.04;
// Moves the answer a little further away, so that rounding to a colour keeps the ratio.
constexpr double kMargin = 0.4;

} // namespace

double ratioOfTones(double toneA, double toneB)
{
    toneA = std::clamp(toneA, 0.0, 100.0);
    toneB = std::clamp(toneB, 0.0, 100.0);
    return ratioOfYs(color_math::yFromLstar(toneA), color_math::yFromLstar(toneB));
}

double lighter(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = color_math::yFromLstar(tone);
    // The ratio formula solved for the lighter Y: from tone 0 at ratio 4.5 it is 4.5 * 5 - 5 =
    // 17.5.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    if (realContrast < ratio && std::abs(realContrast - ratio) > kShortfall)
        return -1.0;
    const double result = color_math::lstarFromY(lightY) + kMargin;
    // Refuses a target past white: tone 50 (Y about 18.4) at ratio 7 would need Y near 159.
    return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double darker(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = color_math::yFromLstar(tone);
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    if (realContrast < ratio && std::abs(realContrast - ratio) > kShortfall)
        return -1.0;
    const double result = color_math::lstarFromY(darkY) - kMargin;
    return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double lighterUnsafe(double tone, double ratio)
{
    const double safe = lighter(tone, ratio);
    return safe < 0.0 ? 100.0 : safe;
}

double darkerUnsafe(double tone, double ratio)
{
    const double safe = darker(tone, ratio);
    return safe < 0.0 ? 0.0 : safe;
}

} // namespace lumiq::contrast
