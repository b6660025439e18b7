#pragma once

#include <array>

namespace widgets {

// The corner radius of a record table's header or row of height `height`: the largest of the
// kit's steps that is at most a third of the height, so short rows stay nearly square.
[[nodiscard]] inline double recordCornerRadius(double height)
{
    constexpr std::array<double, 6> kSteps{28, 24, 20, 16, 8, 4};
    for (const double step : kSteps) {
        if (step <= height / 3)
            return step;
    }
    return 0;
}

} // namespace widgets
