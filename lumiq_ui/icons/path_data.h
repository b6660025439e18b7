#pragma once

#include <QPointF>
#include <QStringView>

namespace lumiq {

// Receives path data normalised to four absolute operations: relative, horizontal, vertical,
// smooth, quadratic and arc commands all arrive as moves, lines and cubic curves.
class PathDataSink {
public:
    virtual ~PathDataSink() = default;
    virtual void moveTo(QPointF point) = 0;
    virtual void lineTo(QPointF point) = 0;
    virtual void cubicTo(QPointF control1, QPointF control2, QPointF end) = 0;
    virtual void close() = 0;
};

// Reads SVG path data into the sink. Like a browser it keeps what came before an error and
// stops there; the result says whether the whole text was read.
[[nodiscard]] bool parsePathData(QStringView data, PathDataSink& sink);

} // namespace lumiq
