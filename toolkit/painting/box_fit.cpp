/*
 * Picks the drawn size from the two scales that would fit the content's width and its height to
 * the box.
 */
#include "toolkit/painting/box_fit.h"

#include <algorithm>

namespace toolkit {

QSizeF fittedSize(BoxFit fit, QSizeF natural, QSizeF box)
{
    if (natural.width() <= 0 || natural.height() <= 0 || box.width() <= 0 || box.height() <= 0)
        return natural;
    // For 200×100 in 100×100 these are 0.5 and 1: Contain gives 100×50, Cover 200×100.
    const double across = box.width() / natural.width();
    const double down = box.height() / natural.height();
    switch (fit) {
    case BoxFit::Fill:
        return box;
    case BoxFit::Contain:
        return natural * std::min(across, down);
    case BoxFit::Cover:
        return natural * std::max(across, down);
    case BoxFit::ScaleDown:
        return natural * std::min({across, down, 1.0});
    case BoxFit::None:
        return natural;
    }
    return natural;
}

} // namespace toolkit
