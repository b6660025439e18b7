/*
 * Computes shadow lists from the scheme's shadow colour, with opacity scaled by brightness.
 */
#include "lumiq_ui/chrome/floating_shadows.h"

#include "lumiq_ui/hct/color_scheme.h"

#include <algorithm>

namespace lumiq {
namespace {

double shadowStrength(const ColorScheme& scheme)
{
    return scheme.brightness == Brightness::Dark ? 3.0 : 1.0;
}

} // namespace

std::vector<toolkit::BoxShadow> floatingShadows(const ColorScheme& scheme)
{
    const toolkit::Color shadow(scheme.shadow);
    const double k = shadowStrength(scheme);
    // The opacities are 0.08 and 0.04 on a light scheme, 0.24 and 0.12 on a dark one.
    return {{shadow.withAlpha(0.08 * k), {0, 8}, 24}, {shadow.withAlpha(0.04 * k), {0, 1}, 3}};
}

std::vector<toolkit::BoxShadow> lensShadows(const ColorScheme& scheme, double t)
{
    // Half lifted on a dark scheme: 3 × 0.055 × 0.5 = 0.0825.
    const double alpha = shadowStrength(scheme) * 0.055 * std::clamp(t, 0.0, 1.0);
    return {{toolkit::Color(scheme.shadow).withAlpha(alpha), {0, 8}, 5}};
}

} // namespace lumiq
