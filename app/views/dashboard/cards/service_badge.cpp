#include "app/views/dashboard/cards/service_badge.h"

#include "app/views/dashboard/cards/service_marks.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QPainterPath>

#include <algorithm>

namespace views::dashboard {
namespace {

class BadgePainter final : public toolkit::CustomPainter {
public:
    BadgePainter(toolkit::Color fill, double radius, std::optional<toolkit::Color> dot,
                 double dotRadius, double ringWidth)
        : m_fill(fill), m_radius(radius), m_dot(dot), m_dotRadius(dotRadius), m_ringWidth(ringWidth)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        QPainterPath square;
        square.addRoundedRect(QRectF(QPointF(), size), m_radius, m_radius);
        if (!m_dot) {
            canvas.fillPath(square, m_fill);
            return;
        }
        const QPointF centre(size.width() - m_dotRadius, size.height() - m_dotRadius);
        QPainterPath ring;
        ring.addEllipse(centre, m_dotRadius + m_ringWidth, m_dotRadius + m_ringWidth);
        canvas.fillPath(square.subtracted(ring), m_fill);
        QPainterPath dot;
        dot.addEllipse(centre, m_dotRadius, m_dotRadius);
        canvas.fillPath(dot, *m_dot);
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const BadgePainter*>(&old);
        return !before || before->m_fill != m_fill || before->m_radius != m_radius ||
               before->m_dot != m_dot || before->m_dotRadius != m_dotRadius ||
               before->m_ringWidth != m_ringWidth;
    }

private:
    toolkit::Color m_fill;
    double m_radius;
    std::optional<toolkit::Color> m_dot;
    double m_dotRadius;
    double m_ringWidth;
};

} // namespace

double ServiceBadge::dotRadius(double size)
{
    return std::max(size / 10, 4.0);
}

double ServiceBadge::ringWidth(double size)
{
    return std::max(size / 16, 2.0);
}

toolkit::ComponentPtr ServiceBadge::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const toolkit::Color fill = m_options.fill.value_or(
        toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)));
    toolkit::Color icon = toolkit::Color(scheme.onSurfaceVariant);
    if (!m_options.enabled)
        icon = icon.withAlpha(0.38);
    const double size = m_options.size;
    return toolkit::ConstrainedBox::sized(
        size, size,
        std::make_shared<toolkit::CustomPaint>(
            std::make_shared<BadgePainter>(fill, m_options.radius, m_options.dot, dotRadius(size),
                                           ringWidth(size)),
            std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                serviceMark(m_options.target),
                lumiq::GlyphIconOptions{.size = size * 0.56,
                                        .color = m_options.icon.value_or(icon)}))));
}

} // namespace views::dashboard
