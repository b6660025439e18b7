/*
 * Computes the CAM16 constants that the colour solver needs, once, and shares them as a single
 * read-only object. makeDefault goes from the white point and luminances to the discount factors,
 * then to fl, and last to aw, which depends on both.
 */
#include "lumiq_ui/hct/viewing_conditions.h"

#include "lumiq_ui/hct/color_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

ViewingConditions makeDefault()
{
    const std::array<double, 3> white = {95.047, 100.0, 108.883};
    const double adaptingLuminance = 200.0 / std::numbers::pi * color_math::yFromLstar(50) / 100.0;
    const double backgroundLstar = 50.0;
    const double surround = 2.0;

    // The CAT16 matrix applied to the white point. The solver's tables repeat these coefficients,
    // and the two sets must match.
    const double rW = white[0] * 0.401288 + white[1] * 0.650173 + white[2] * -0.051461;
    const double gW = white[0] * -0.250268 + white[1] * 1.204414 + white[2] * 0.045854;
    const double bW = white[0] * -0.002079 + white[1] * 0.048952 + white[2] * 0.953127;

    // A surround of 2.0 gives f = 1.0, which puts c at the upper end, 0.69.
    const double f = 0.8 + surround / 10.0;
    const double c = f >= 0.9 ? std::lerp(0.59, 0.69, (f - 0.9) * 10.0)
                              : std::lerp(0.525, 0.59, (f - 0.8) * 10.0);
    const double d = std::clamp(
        f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
    // d blends between no adaptation (a factor of 1 at d = 0) and full adaptation to the white
    // point (100 / cone response at d = 1).
    const std::array<double, 3> rgbD = {d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d,
                                        d * (100.0 / bW) + 1.0 - d};
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    const double n = color_math::yFromLstar(backgroundLstar) / white[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);

    const std::array<double, 3> whiteCone = {rW, gW, bW};
    std::array<double, 3> adapted{};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(fl * rgbD[i] * whiteCone[i] / 100.0, 0.42);
        adapted[i] = 400.0 * factor / (factor + 27.13);
    }
    const double aw = (2.0 * adapted[0] + adapted[1] + 0.05 * adapted[2]) * nbb;
    // Filled by position, so the order must follow the struct: nbb also serves as ncb, and f as
    // nc.
    return {n, aw, nbb, nbb, c, f, rgbD, fl, z};
}

} // namespace

const ViewingConditions& ViewingConditions::sRgb()
{
    static const ViewingConditions conditions = makeDefault();
    return conditions;
}

} // namespace lumiq
