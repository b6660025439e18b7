/*
 * Draws the activity indicator as a motionless ring: StillRing reads the ambient icon theme and
 * gives a RingPainter a fixed square to stroke. Each build makes a new painter, and shouldRepaint
 * compares it with the old one by colour.
 */
#include "lumiq_ui/kit_slots.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <QPen>

namespace lumiq {
namespace {

class RingPainter final : public toolkit::CustomPainter {
public:
    explicit RingPainter(toolkit::Color color) : m_color(color) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // A tenth of the shorter side, but at least 1: a box of 20 gets a stroke of 2, a box of 6
        // a stroke of 1.
        const double stroke = std::max(1.0, std::min(size.width(), size.height()) / 10);
        QPainterPath ring;
        // The pen reaches half a stroke to either side of the path, so the inset keeps the ring
        // inside the box: at size 20 the path runs from 2 to 18 and the paint from 1 to 19.
        ring.addEllipse(QRectF(QPointF(), size).adjusted(stroke, stroke, -stroke, -stroke));
        QPen pen(m_color.toQColor(), stroke);
        canvas.strokePath(ring, pen);
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // A painter of another type makes the cast null, which forces a repaint.
        const auto* ring = dynamic_cast<const RingPainter*>(&old);
        return !ring || ring->m_color != m_color;
    }

private:
    toolkit::Color m_color;
};

class StillRing final : public toolkit::StatelessComponent {
public:
    explicit StillRing(double size) : m_size(size) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const toolkit::IconThemeData icons = toolkit::IconThemeScope::of(context);
        // The colour's own opacity and the theme's multiply: 0.8 and 0.5 give 0.4. A theme without
        // an opacity counts as 1.
        return toolkit::ConstrainedBox::sized(
            m_size, m_size,
            std::make_shared<toolkit::CustomPaint>(std::make_shared<RingPainter>(
                icons.color->withAlpha(icons.color->opacity() * icons.opacity.value_or(1.0)))));
    }

private:
    double m_size;
};

} // namespace

toolkit::ComponentPtr activityIndicator(double size)
{
    return std::make_shared<StillRing>(size);
}

} // namespace lumiq
