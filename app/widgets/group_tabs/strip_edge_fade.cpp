/*
 * Paints a band of the ground colour over the end of a child, its opacity following a shared
 * strength. The build puts the painter after the child in a CustomPaint, and the painter hands the
 * notifier to its base, so a new strength leads straight to another paint. The notifier is held by
 * reference and must outlive both the component and the painter.
 */
#include "app/widgets/group_tabs/strip_edge_fade.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/paint_components.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace widgets {
namespace {

// A mask would need a layer of its own under the strip; on a plain ground a band of the ground
// colour over the strip's end looks the same.
class EdgeFadePainter final : public toolkit::CustomPainter {
public:
    EdgeFadePainter(toolkit::ValueNotifier<double>& strength, toolkit::Color ground)
        : CustomPainter(&strength), m_strength(strength), m_ground(ground)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double strength = m_strength.value();
        // At strength 0 the strip shows untouched, so there is no band to draw.
        if (strength <= 0 || size.width() <= 0)
            return;
        // A strip 300 wide fades from 276 to 300; one narrower than 24 fades across its whole
        // width.
        const double from = std::max(0.0, size.width() - StripEdgeFade::kExtent);
        QLinearGradient gradient(QPointF(from, 0), QPointF(size.width(), 0));
        // Both stops keep the ground's hue, so just the opacity changes along the band.
        gradient.setColorAt(0, m_ground.withAlpha(0).toQColor());
        gradient.setColorAt(1, m_ground.withAlpha(strength).toQColor());
        QPainterPath band;
        band.addRect(QRectF(from, 0, size.width() - from, size.height()));
        canvas.fillPath(band, QBrush(gradient));
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const EdgeFadePainter*>(&old);
        // Compares which notifier is used, not its value: value changes arrive through the base's
        // listening.
        return !before || &before->m_strength != &m_strength || before->m_ground != m_ground;
    }
    // The band takes no pointer, leaving items under it tappable.
    [[nodiscard]] bool hitTest(QPointF) const override { return false; }

private:
    toolkit::ValueNotifier<double>& m_strength;
    toolkit::Color m_ground;
};

} // namespace

toolkit::ComponentPtr StripEdgeFade::build(toolkit::BuildContext&) const
{
    return std::make_shared<toolkit::CustomPaint>(
        nullptr, m_child, std::make_shared<EdgeFadePainter>(m_strength, m_ground));
}

} // namespace widgets
