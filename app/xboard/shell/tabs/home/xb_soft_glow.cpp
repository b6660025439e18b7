#include "app/xboard/shell/tabs/home/xb_soft_glow.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace xbpanel {
namespace {

class XbGlowPainter final : public toolkit::CustomPainter {
public:
    XbGlowPainter(toolkit::Color color, double alpha) : m_color(color), m_alpha(alpha) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const QPointF centre(size.width() / 2, size.height() / 2);
        const double radius = std::min(size.width(), size.height()) / 2;
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, m_color.withAlpha(m_alpha).toQColor());
        gradient.setColorAt(1, m_color.withAlpha(0).toQColor());
        QPainterPath disc;
        disc.addEllipse(centre, radius, radius);
        canvas.fillPath(disc, QBrush(gradient));
    }
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const XbGlowPainter*>(&old);
        return !before || before->m_color != m_color || before->m_alpha != m_alpha;
    }

private:
    toolkit::Color m_color;
    double m_alpha;
};

} // namespace

toolkit::ComponentPtr XbSoftGlow::build(toolkit::BuildContext&) const
{
    return std::make_shared<toolkit::PointerBarrier>(
        toolkit::PointerPolicy::Ignore,
        std::make_shared<toolkit::ExcludeSemantics>(toolkit::ConstrainedBox::sized(
            m_diameter, m_diameter,
            std::make_shared<toolkit::CustomPaint>(
                std::make_shared<XbGlowPainter>(m_color, m_alpha)))));
}

} // namespace xbpanel
