#pragma once

#include "toolkit/painting/color_matrix.h"

#include <optional>

namespace toolkit {

// What a layer does to its children as a group, in the terms a saved layer of a display list
// applies: an opacity, a colour matrix and a Gaussian blur (sigma in the layer's logical units).
struct LayerEffect {
    double opacity = 1.0;
    std::optional<ColorMatrix> colorMatrix;
    double blurSigma = 0.0;

    // Whether the children are composed apart from what lies beneath them: they cannot blend
    // with it, so nothing below such a layer sees what was painted before it.
    [[nodiscard]] bool isolates() const
    {
        return opacity * 255.0 < 254.5 || colorMatrix.has_value() || blurSigma > 0.0;
    }

    bool operator==(const LayerEffect&) const = default;
};

} // namespace toolkit
