#pragma once

#include "lumiq_ui/hct/argb.h"

// The two cylindrical colour models the colour picker works in.
namespace widgets {

// Hue in degrees 0 to 360; alpha, saturation and value 0 to 1.
struct HsvColor {
    double alpha = 1;
    double hue = 0;
    double saturation = 0;
    double value = 0;

    // Greys, black and white have hue 0: their hue cannot be read from the colour.
    [[nodiscard]] static HsvColor fromArgb(lumiq::Argb argb);
    [[nodiscard]] lumiq::Argb toArgb() const;
    friend bool operator==(const HsvColor&, const HsvColor&) = default;
};

// Hue in degrees 0 to 360; alpha, saturation and lightness 0 to 1.
struct HslColor {
    double alpha = 1;
    double hue = 0;
    double saturation = 0;
    double lightness = 0;

    [[nodiscard]] static HslColor fromArgb(lumiq::Argb argb);
    [[nodiscard]] lumiq::Argb toArgb() const;
    friend bool operator==(const HslColor&, const HslColor&) = default;
};

} // namespace widgets
