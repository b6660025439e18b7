/*
 * Finds related hues by sampling the colour wheel at every whole degree with the source's chroma
 * and tone, and comparing the raw temperatures of the samples. One search walks up from the source
 * until a sixth of the total temperature change has passed; the other looks for the mirrored
 * temperature on the arc facing the source. Both scale temperatures to 0 for the coldest and 1 for
 * the warmest.
 */
#include "lumiq_ui/hct/analogous_hue.h"

#include "lumiq_ui/hct/color_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumiq {
namespace {

constexpr int kDivisions = 6;

// Whether `angle` lies on the arc from `a` to `b` going up in degrees (through 0 when a > b).
bool isOnArc(double angle, double a, double b)
{
    // From 350 to 20 the arc holds 355 and 10 but not 180. When a equals b, every angle passes.
    return a < b ? a <= angle && angle <= b : a <= angle || angle <= b;
}

} // namespace

double rawTemperature(const Hct& colour)
{
    const color_math::Vector3 lab = color_math::labFromArgb(colour.toInt());
    const double hue =
        color_math::sanitizeDegrees(std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi);
    // Chroma 0 gives exactly −0.5; chroma 50 at hue 50, where the cosine is 1, gives about 0.8.
    const double chroma = std::hypot(lab[1], lab[2]);
    return -0.5 + 0.02 * std::pow(chroma, 1.07) *
                      std::cos(color_math::sanitizeDegrees(hue - 50.0) * std::numbers::pi / 180.0);
}

Hct analogousHue(const Hct& source)
{
    std::vector<Hct> byHue;
    std::vector<double> temperatures;
    byHue.reserve(361);
    temperatures.reserve(361);
    for (int hue = 0; hue <= 360; ++hue) {
        byHue.push_back(Hct::from(hue, source.chroma(), source.tone()));
        temperatures.push_back(rawTemperature(byHue.back()));
    }
    const double sourceTemperature = rawTemperature(source);
    const auto [coldestIt, warmestIt] =
        std::minmax_element(temperatures.begin(), temperatures.end());
    // The source may lie between two sampled degrees, so it can be more extreme than any sample
    // and must widen the range.
    const double coldest = std::min(*coldestIt, sourceTemperature);
    const double warmest = std::max(*warmestIt, sourceTemperature);
    const double range = warmest - coldest;
    const auto relative = [&](int hue) {
        // Equal temperatures count as the middle, which avoids dividing 0 by 0.
        return range == 0.0 ? 0.5 : (temperatures[hue] - coldest) / range;
    };

    // Hue 359.6 rounds to 360 and wraps to index 0.
    const int startHue = int(color_math::roundHalfUp(source.hue())) % 360;
    double total = 0.0;
    double last = relative(startHue);
    for (int i = 0; i < 360; ++i) {
        const double temperature = relative(color_math::sanitizeDegrees(startHue + i));
        total += std::abs(temperature - last);
        last = temperature;
    }
    const double step = total / kDivisions;
    double accumulated = 0.0;
    // The first walk left `last` at its final hue, so it is set back before the second walk
    // starts.
    last = relative(startHue);
    for (int addend = 1; addend <= 360; ++addend) {
        const int hue = color_math::sanitizeDegrees(startHue + addend);
        const double temperature = relative(hue);
        accumulated += std::abs(temperature - last);
        if (accumulated >= step)
            return byHue[hue];
        last = temperature;
    }
    return byHue[startHue];
}

Hct complementHue(const Hct& source)
{
    std::vector<Hct> byHue;
    std::vector<double> temperatures;
    byHue.reserve(361);
    temperatures.reserve(361);
    for (int hue = 0; hue <= 360; ++hue) {
        byHue.push_back(Hct::from(hue, source.chroma(), source.tone()));
        temperatures.push_back(rawTemperature(byHue.back()));
    }
    const double sourceTemperature = rawTemperature(source);
    // The source itself takes part in the search for the extremes, so a colour warmer than
    // every hue at its chroma and tone is its own warmest.
    double coldest = sourceTemperature;
    double coldestHue = source.hue();
    double warmest = sourceTemperature;
    double warmestHue = source.hue();
    for (int hue = 0; hue <= 360; ++hue) {
        // Strict comparisons keep the source, or else the lowest hue, on a tie.
        if (temperatures[hue] < coldest) {
            coldest = temperatures[hue];
            coldestHue = byHue[hue].hue();
        }
        if (temperatures[hue] > warmest) {
            warmest = temperatures[hue];
            warmestHue = byHue[hue].hue();
        }
    }
    const double range = warmest - coldest;
    const auto relative = [&](double temperature) {
        return range == 0.0 ? 0.5 : (temperature - coldest) / range;
    };

    // If the source lies on the way up from coldest to warmest, the search takes the way up from
    // warmest to coldest, and the reverse otherwise.
    const bool sourceRunsColdToWarm = isOnArc(source.hue(), coldestHue, warmestHue);
    const double startHue = sourceRunsColdToWarm ? warmestHue : coldestHue;
    const double endHue = sourceRunsColdToWarm ? coldestHue : warmestHue;
    // A source at 0.2 of the range looks for the hue nearest 0.8.
    const double wanted = 1.0 - relative(sourceTemperature);
    Hct answer = byHue[int(color_math::roundHalfUp(source.hue())) % 360];
    // Errors are at most 1, so the first hue on the arc replaces the initial answer.
    double smallestError = 1000.0;
    for (int addend = 0; addend <= 360; ++addend) {
        const double hue = color_math::sanitizeDegrees(startHue + addend);
        if (!isOnArc(hue, startHue, endHue))
            continue;
        const int index = int(color_math::roundHalfUp(hue)) % 360;
        const double error = std::abs(wanted - relative(temperatures[index]));
        if (error < smallestError) {
            smallestError = error;
            answer = byHue[index];
        }
    }
    return answer;
}

} // namespace lumiq
