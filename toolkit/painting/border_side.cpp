/*
 * Blends two border sides, first replacing a none side with an invisible solid one so that every
 * field can be interpolated.
 */
#include "toolkit/painting/border_side.h"

namespace toolkit {

BorderSide BorderSide::lerp(const BorderSide& a, const BorderSide& b, double t)
{
    if (t == 0.0)
        return a;
    if (t == 1.0)
        return b;
    if (a.style == BorderStyle::None && b.style == BorderStyle::None)
        return a;
    const auto solid = [](const BorderSide& side, const BorderSide& other) {
        if (side.style == BorderStyle::Solid)
            return side;
        // From none to a solid width of 4, t = 0.25 gives width 1 at a quarter of the alpha.
        return BorderSide{other.color.withAlpha(0.0), 0.0, BorderStyle::Solid, other.strokeAlign};
    };
    const BorderSide from = solid(a, b);
    const BorderSide to = solid(b, a);
    return {Color::lerp(from.color, to.color, t), from.width + (to.width - from.width) * t,
            BorderStyle::Solid, from.strokeAlign + (to.strokeAlign - from.strokeAlign) * t};
}

} // namespace toolkit
