#pragma once

#include <QRectF>

#include <vector>

namespace lumiq {

// One pane of a goo body, in the surface's coordinates. Its lift is how far its press has come
// (0 at rest, 1 fully lifted): a lifted pane reaches further for its neighbours.
struct GooEntry {
    double lift = 0.0;
    QRectF rect;

    bool operator==(const GooEntry&) const = default;
};

// The panes in reading order: rows from top to bottom, each row left to right. A pane joins a row
// when its vertical centre lies within half the smaller height of the row's last pane. Empty
// rectangles and rectangles that are not finite are left out, since no outline can be traced
// around them.
[[nodiscard]] std::vector<GooEntry> orderGooEntries(std::vector<GooEntry> entries);

// How far each pane reaches for the next one of the ordered list (one fewer than the panes):
// 8 px, and up to 16 with the lift of either, between neighbours on one row; nothing across
// rows.
[[nodiscard]] std::vector<double> gooReaches(const std::vector<GooEntry>& ordered);

} // namespace lumiq
