#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"

namespace toolkit::testing {

// Fills its box with the notifier's colour and counts how often it paints.
class CountingPainter final : public CustomPainter {
public:
    CountingPainter(ValueNotifier<Color>& color, int& paints)
        : CustomPainter(&color), m_color(color), m_paints(paints)
    {}

    void paint(Canvas& canvas, QSizeF size) const override
    {
        ++m_paints;
        canvas.fillRect(QRectF(QPointF(), size), m_color.value());
    }
    bool shouldRepaint(const CustomPainter&) const override { return false; }

private:
    ValueNotifier<Color>& m_color;
    int& m_paints;
};

} // namespace toolkit::testing
