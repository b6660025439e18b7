#pragma once

#include "toolkit/painting/color.h"

#include <QPointF>

namespace toolkit {

// A blurred copy of a shape's outline drawn under it. The blur radius maps to a Gaussian sigma
// of radius × 0.57735 + 0.5, as is usual for design tools; the spread grows the outline.
struct BoxShadow {
    Color color{0x33000000};
    QPointF offset;
    double blurRadius = 0.0;
    double spreadRadius = 0.0;

    [[nodiscard]] double blurSigma() const
    {
        return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0.0;
    }

    bool operator==(const BoxShadow&) const = default;
};

} // namespace toolkit
