#pragma once

#include <array>

namespace lumiq {

// CAM16 viewing conditions. The engine uses only the default sRGB ones: D65 white, adapting
// luminance (200 / π) × Y(L* 50) / 100, background L* 50, average surround, illuminant not
// discounted.
struct ViewingConditions {
    double n;
    double aw;
    double nbb;
    double ncb;
    double c;
    double nc;
    std::array<double, 3> rgbD;
    double fl;
    double z;

    [[nodiscard]] static const ViewingConditions& sRgb();
};

} // namespace lumiq
