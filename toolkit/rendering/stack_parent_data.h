#pragma once

#include "toolkit/rendering/parent_data.h"

#include <optional>

namespace toolkit {

// A child of a stack. With any edge or size set it is positioned: placed by those values instead
// of by the stack's alignment, and left out of the stack's own size.
struct StackParentData : ParentData {
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;
    std::optional<double> width;
    std::optional<double> height;

    [[nodiscard]] bool isPositioned() const
    {
        return left || top || right || bottom || width || height;
    }
};

} // namespace toolkit
