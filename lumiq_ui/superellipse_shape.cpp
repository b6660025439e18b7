/*
 * Makes a new border object on every call; equal radii do not share one.
 */
#include "lumiq_ui/superellipse_shape.h"

#include "toolkit/painting/rounded_corner_border.h"

namespace lumiq {

std::shared_ptr<const toolkit::ShapeBorder> superellipseShape(double radius)
{
    return std::make_shared<const toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(radius));
}

} // namespace lumiq
