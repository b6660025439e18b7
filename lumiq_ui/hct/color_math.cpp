/*
 * Converts between packed sRGB, linear RGB, XYZ and L*a*b*, and holds the small angle and rounding
 * helpers. Colours are linearized first, then weighted into XYZ, and only then put through the
 * L*a*b* curve; L* alone needs just the Y component.
 */
#include "lumiq_ui/hct/color_math.h"

#include <algorithm>
#include <cmath>

namespace lumiq::color_math {
namespace {

constexpr double kEpsilon = 216.0 / 24389.0;
// kKappa × kEpsilon is 8, so both branches of labF meet at 6/29, as do those of labInvf.
constexpr double kKappa = 24389.0 / 27.0;
constexpr Vector3 kWhitePointD65 = {95.047, 100.0, 108.883};

double labF(double t)
{
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

double labInvf(double ft)
{
    const double ft3 = ft * ft * ft;
    return ft3 > kEpsilon ? ft3 : (116 * ft - 16) / kKappa;
}

} // namespace

double linearized(int component)
{
    const double normalized = component / 255.0;
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double trueDelinearized(double linear)
{
    const double normalized = linear / 100.0;
    const double delinearized = normalized <= 0.0031308
                                    ? normalized * 12.92
                                    : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return delinearized * 255.0;
}

int delinearized(double linear)
{
    // Clamping absorbs colours outside the sRGB gamut, whose linear components fall below 0 or
    // above 100.
    return int(std::clamp(std::round(trueDelinearized(linear)), 0.0, 255.0));
}

double yFromLstar(double lstar)
{
    // L* 50 gives (66 / 116)³ × 100, about 18.4.
    return 100.0 * labInvf((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

Argb argbFromLstar(double lstar)
{
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

Argb argbFromLinrgb(const Vector3& linrgb)
{
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Vector3 xyzFromArgb(Argb argb)
{
    const double r = linearized(redOf(argb));
    const double g = linearized(greenOf(argb));
    const double b = linearized(blueOf(argb));
    return {0.41233895 * r + 0.35762064 * g + 0.18051042 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
            0.01932141 * r + 0.11916382 * g + 0.95034478 * b};
}

double lstarFromArgb(Argb argb)
{
    return lstarFromY(xyzFromArgb(argb)[1]);
}

Vector3 labFromArgb(Argb argb)
{
    const Vector3 xyz = xyzFromArgb(argb);
    const double fx = labF(xyz[0] / kWhitePointD65[0]);
    const double fy = labF(xyz[1] / kWhitePointD65[1]);
    const double fz = labF(xyz[2] / kWhitePointD65[2]);
    // White has fy = 1 and so L* 100; a grey has nearly equal fx, fy and fz, which leaves a and b
    // near 0.
    return {116.0 * fy - 16, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double sanitizeDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so −30 stays −30 and becomes 330 here.
    return degrees < 0 ? degrees + 360.0 : degrees;
}

int sanitizeDegrees(int degrees)
{
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

double roundHalfUp(double value)
{
    // −2.5 becomes −2, where std::round would give −3.
    return std::floor(value + 0.5);
}

} // namespace lumiq::color_math
