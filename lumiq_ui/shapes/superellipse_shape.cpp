/*
 * Makes the kit's rounded superellipse borders: a new object for each call with a radius, and one
 * shared object, created on first use, for square corners.
 */
#include "lumiq_ui/shapes/superellipse_shape.h"

#include "toolkit/painting/rounded_corner_border.h"

namespace lumiq {

std::shared_ptr<const toolkit::ShapeBorder> superellipseShape(double radius)
{
    return std::make_shared<const toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(radius));
}

const std::shared_ptr<const toolkit::ShapeBorder>& squareShape()
{
    static const std::shared_ptr<const toolkit::ShapeBorder> kSquare =
        std::make_shared<const toolkit::RoundedSuperellipseBorder>();
    return kSquare;
}

} // namespace lumiq
