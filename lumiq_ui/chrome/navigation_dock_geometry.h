#pragma once

#include "toolkit/foundation/text_direction.h"

#include <QRectF>

namespace lumiq {

// Where the dock's slots lie inside its bar. The bar's content has a 4 px inset on every side;
// `inset` is the room before the first and after the last slot inside that, and slot i is
// centred at inset + (i + 0.5) × pitch from the inner leading edge.
struct DockSlots {
    double inset = 4.0;
    double lensWidth = 0.0;
    double pitch = 0.0;

    static constexpr double kContentInset = 4.0;
    // The lens never grows wider than this at rest: with many destinations the slots get
    // narrower than the lens, and the outer slots are placed so that the lens centred on them
    // touches the inner edge.
    static constexpr double kMaxLensWidth = 84.0;

    [[nodiscard]] static DockSlots of(double barWidth, int count);

    // The index under a horizontal position in the bar's coordinates (0 = centre of the first
    // slot), softened past both ends, mirrored in right-to-left layouts. A bar too narrow for
    // its slots (pitch 0 or less) has every position at index 0.
    [[nodiscard]] double fractionalIndex(double x, double barWidth, int count,
                                         toolkit::TextDirection direction) const;

    // The lens at position `lens` (item units), lifted by `lift` and squashed by `jelly`, in a
    // content area of the given height. Its left is measured from the leading edge.
    [[nodiscard]] QRectF lensRect(double height, double lens, double lift, double jelly) const;

    bool operator==(const DockSlots&) const = default;
};

// The nearest whole index to a fractional one, within [0, count − 1].
[[nodiscard]] int dockIndexAt(double fractional, int count);

} // namespace lumiq
