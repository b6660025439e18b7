/*
 * Picks a bottom sheet's four radii from the display's, blending the bottom pair linearly by the
 * detachment while the top pair ignores it.
 */
#include "lumiq_ui/sheet/sheet_corners.h"

#include <algorithm>

namespace lumiq {
namespace {

constexpr double kSquareDisplayRadius = 28.0;
constexpr double kMaxRadius = 38.0;

} // namespace

toolkit::BorderRadius sheetCorners(const std::optional<toolkit::BorderRadius>& displayCorners,
                                   double detachment)
{
    const toolkit::BorderRadius display = displayCorners.value_or(toolkit::BorderRadius{});
    const auto top = [](double r) {
        return r > 0 ? std::min(r, kMaxRadius) : kSquareDisplayRadius;
    };
    const auto bottom = [detachment](double r) {
        const double attached = std::min(r, kMaxRadius);
        const double floating = r > 0 ? kMaxRadius : kSquareDisplayRadius;
        // With a display radius of 20 and detachment 0.5 this gives 20 + (38 − 20) × 0.5 = 29; a
        // square display gives 0 + 28 × 0.5 = 14.
        return attached + (floating - attached) * detachment;
    };
    return {top(display.topLeft), top(display.topRight), bottom(display.bottomRight),
            bottom(display.bottomLeft)};
}

} // namespace lumiq
