#pragma once

#include "toolkit/painting/color.h"

namespace toolkit {

enum class BorderStyle { None, Solid };

// One stroke of a border. The stroke alignment places the stroke relative to the shape's edge:
// -1 inside, 0 centred on it, 1 outside (other values scale between).
struct BorderSide {
    static constexpr double kStrokeAlignInside = -1.0;
    static constexpr double kStrokeAlignCenter = 0.0;
    static constexpr double kStrokeAlignOutside = 1.0;

    Color color{0xFF000000};
    double width = 1.0;
    BorderStyle style = BorderStyle::Solid;
    double strokeAlign = kStrokeAlignInside;

    [[nodiscard]] static BorderSide none() { return {Color(0xFF000000), 0.0, BorderStyle::None}; }
    [[nodiscard]] bool paintsNothing() const { return style == BorderStyle::None || width <= 0; }
    // How far the centre line of the stroke lies outside the edge.
    [[nodiscard]] double strokeOffset() const { return width * strokeAlign / 2; }

    // Interpolates colour, width and alignment; a none side fades as a transparent solid one.
    [[nodiscard]] static BorderSide lerp(const BorderSide& a, const BorderSide& b, double t);

    bool operator==(const BorderSide&) const = default;
};

[[nodiscard]] inline BorderSide lerpValue(const BorderSide& a, const BorderSide& b, double t)
{
    return BorderSide::lerp(a, b, t);
}

} // namespace toolkit
