#pragma once

#include <optional>

namespace lumiq {

struct PressPoint {
    double x;
    double y;
    bool operator==(const PressPoint&) const = default;
};

struct PressRect {
    double left;
    double top;
    double width;
    double height;
    bool operator==(const PressRect&) const = default;
};

// The paint-only transform of a pressed element: a scale about the centre of its visible
// surface, then a shift by the pull. At press 1 the longer side grows by `travel` pixels (at
// most by 25 %); a pull also stretches the element along the pull by half its share of the
// surface.
struct PressMatrix {
    double scaleX = 1.0;
    double scaleY = 1.0;
    double translateX = 0.0;
    double translateY = 0.0;

    [[nodiscard]] static PressMatrix compute(const PressRect& surface, double press,
                                             PressPoint pull, double travel = 16.0);

    [[nodiscard]] bool isIdentity() const
    {
        return scaleX == 1.0 && scaleY == 1.0 && translateX == 0.0 && translateY == 0.0;
    }
    [[nodiscard]] PressPoint map(PressPoint point) const;
    [[nodiscard]] PressRect mapRect(const PressRect& rect) const;
};

// Where a pointer at `position` (in the element's own, untransformed coordinates) reaches the
// element of the given size: inside it, the position itself; outside it but inside the
// enlarged visual area of a pressed or pulled element, the nearest point of the element;
// otherwise nothing.
[[nodiscard]] std::optional<PressPoint> pressHitPosition(double width, double height, double press,
                                                         PressPoint pull, const PressMatrix& matrix,
                                                         PressPoint position);

} // namespace lumiq
