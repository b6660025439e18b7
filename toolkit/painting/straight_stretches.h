#pragma once

#include <QPainterPath>
#include <QPointF>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace toolkit {

// A stretch of device columns (or rows) that an outline's edges block, from `lo` to `hi`.
struct BlockedSpan {
    double lo;
    double hi;
};

// Where an outline, given by its elements' device points and types, crosses a stretch of columns
// (for `horizontal`; rows otherwise) other than along lines that run straight across it: every
// curve and slanted line blocks its extent, every line along the axis only its two ends (a
// stroke's join or cap), each grown by `reach`.
[[nodiscard]] std::vector<BlockedSpan>
straightBlockers(const std::vector<QPointF>& points,
                 const std::vector<QPainterPath::ElementType>& types, bool horizontal,
                 double reach);

// The columns (or rows) [first, last] that lie with a pixel to spare inside the widest stretch
// free of blockers, where it holds at least `least` of them more than one.
[[nodiscard]] std::optional<std::pair<int, int>> widestStretch(std::vector<BlockedSpan> spans,
                                                               int least);

// `path` with the point of its element `i` at `pointAt(i)`, elements of the same kinds in the same
// order: a shape with a straight stretch taken out, its points past the stretch moved back.
[[nodiscard]] QPainterPath withPointsAt(const QPainterPath& path,
                                        const std::function<QPointF(int)>& pointAt);

} // namespace toolkit
