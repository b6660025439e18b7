/*
 * Measures a colour as hue, chroma and tone, and builds one from them. Hue and chroma come from
 * CAM16 under the sRGB viewing conditions, tone from L*. Building solves for an ARGB colour first
 * and then measures that, so the stored values describe the real colour and can differ from those
 * asked for.
 */
#include "lumiq_ui/hct/hct.h"

#include "lumiq_ui/hct/color_math.h"
#include "lumiq_ui/hct/hct_solver.h"
#include "lumiq_ui/hct/viewing_conditions.h"

#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

struct HueChroma {
    double hue;
    double chroma;
};

double signum(double value)
{
    return value < 0 ? -1.0 : value == 0 ? 0.0 : 1.0;
}

// The CAM16 forward model, reduced to hue and chroma.
HueChroma cam16HueChroma(Argb argb)
{
    const ViewingConditions& vc = ViewingConditions::sRgb();
    const color_math::Vector3 xyz = color_math::xyzFromArgb(argb);
    const double x = xyz[0];
    const double y = xyz[1];
    const double z = xyz[2];

    const double rC = 0.401288 * x + 0.650173 * y - 0.051461 * z;
    const double gC = -0.250268 * x + 1.204414 * y + 0.045854 * z;
    const double bC = -0.002079 * x + 0.048952 * y + 0.953127 * z;
    const double cone[3] = {vc.rgbD[0] * rC, vc.rgbD[1] * gC, vc.rgbD[2] * bC};
    double adapted[3];
    for (int i = 0; i < 3; ++i) {
        // The power takes the absolute value because a negative base with exponent 0.42 gives NaN;
        // the sign is put back in the next step.
        const double factor = std::pow(vc.fl * std::abs(cone[i]) / 100.0, 0.42);
        adapted[i] = signum(cone[i]) * 400.0 * factor / (factor + 27.13);
    }
    const double rA = adapted[0];
    const double gA = adapted[1];
    const double bA = adapted[2];

    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

    // atan2 gives -180 to 180 degrees; wrapping turns -30 into 330.
    const double hue = color_math::sanitizeDegrees(std::atan2(b, a) * 180.0 / std::numbers::pi);
    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    // The 0.305 keeps the divisor above zero for black, where a, b and u are all 0, so t and the
    // chroma come out as 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(1.64 - std::pow(0.29, vc.n), 0.73) * std::pow(t, 0.9);
    return {hue, alpha * std::sqrt(j / 100.0)};
}

} // namespace

Hct Hct::fromInt(Argb argb)
{
    const HueChroma hc = cam16HueChroma(argb);
    return Hct(argb, hc.hue, hc.chroma, color_math::lstarFromArgb(argb));
}

Hct Hct::from(double hue, double chroma, double tone)
{
    return fromInt(hct_solver::solveToInt(hue, chroma, tone));
}

} // namespace lumiq
