#include "lumiq_ui/chrome/navigation_dock_geometry.h"

#include "lumiq_ui/motion/spring_presets.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

// How far past either end a finger can pull the index, in items.
constexpr double kIndexOverdrag = 0.35;
// What lifting adds to the lens in both directions, in pixels.
constexpr double kLiftGrowth = 16.0;
// How much taller the lens gets per unit of negative jelly than it gets narrower.
constexpr double kJellyHeightShare = 1.4;

} // namespace

DockSlots DockSlots::of(double barWidth, int count)
{
    const double inner = barWidth - 2 * kContentInset;
    if (count < 2)
        return {kContentInset, inner, inner - 8};
    const double even = (inner - 8) / count;
    if (even + 8 >= kMaxLensWidth)
        return {kContentInset, even + 8, even};
    const double lens = std::min(inner, kMaxLensWidth);
    const double pitch = (inner - lens) / (count - 1);
    return {(lens - pitch) / 2, lens, pitch};
}

double DockSlots::fractionalIndex(double x, double barWidth, int count,
                                  toolkit::TextDirection direction) const
{
    if (pitch <= 0)
        return 0.0;
    const double leading = direction == toolkit::TextDirection::RightToLeft ? barWidth - x : x;
    const double f = (leading - kContentInset - inset) / pitch - 0.5;
    const double last = std::max(count - 1, 0);
    if (f < 0)
        return rubberBand(f, kIndexOverdrag);
    if (f > last)
        return last + rubberBand(f - last, kIndexOverdrag);
    return f;
}

QRectF DockSlots::lensRect(double height, double lens, double lift, double jelly) const
{
    const double width = (lensWidth + kLiftGrowth * lift) * (1 + jelly);
    const double tall = (height + kLiftGrowth * lift) * (1 - kJellyHeightShare * jelly);
    const double start = inset + (lens + 0.5) * pitch - width / 2;
    return {start, (height - tall) / 2, width, tall};
}

int dockIndexAt(double fractional, int count)
{
    return std::clamp(int(std::lround(fractional)), 0, std::max(count - 1, 0));
}

} // namespace lumiq
