#include "lumiq_ui/motion/press_transform.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

constexpr double kMaxGrowth = 0.25;
// Keeps a clamped position strictly inside the element's bounds.
constexpr double kInset = 1e-10;

bool contains(const PressRect& rect, PressPoint point)
{
    return point.x >= rect.left && point.x < rect.left + rect.width && point.y >= rect.top &&
           point.y < rect.top + rect.height;
}

} // namespace

PressMatrix PressMatrix::compute(const PressRect& surface, double press, PressPoint pull,
                                 double travel)
{
    const double growth =
        std::min(travel / std::max(std::abs(surface.width), std::abs(surface.height)), kMaxGrowth);
    const double sx = (1 + std::abs(pull.x) / surface.width * 0.5) * (1 + press * growth);
    const double sy = (1 + std::abs(pull.y) / surface.height * 0.5) * (1 + press * growth);
    const double cx = surface.left + surface.width / 2;
    const double cy = surface.top + surface.height / 2;
    return {sx, sy, cx * (1 - sx) + pull.x, cy * (1 - sy) + pull.y};
}

PressPoint PressMatrix::map(PressPoint point) const
{
    return {translateX + scaleX * point.x, translateY + scaleY * point.y};
}

PressRect PressMatrix::mapRect(const PressRect& rect) const
{
    const PressPoint topLeft = map({rect.left, rect.top});
    return {topLeft.x, topLeft.y, rect.width * scaleX, rect.height * scaleY};
}

std::optional<PressPoint> pressHitPosition(double width, double height, double press,
                                           PressPoint pull, const PressMatrix& matrix,
                                           PressPoint position)
{
    const PressRect bounds{0, 0, width, height};
    if (contains(bounds, position))
        return position;
    if (press == 0.0 && pull == PressPoint{0, 0})
        return std::nullopt;
    if (!contains(matrix.mapRect(bounds), position))
        return std::nullopt;
    return PressPoint{std::clamp(position.x, 0.0, width - kInset),
                      std::clamp(position.y, 0.0, height - kInset)};
}

} // namespace lumiq
