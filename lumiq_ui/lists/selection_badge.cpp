/*
 * Builds the badge from the outside in: a square box, a clip to its inscribed ellipse, a colour
 * fill and a centred glyph, with both colours read from the theme on each build.
 */
#include "lumiq_ui/lists/selection_badge.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QPainterPath>

namespace lumiq {

toolkit::ComponentPtr SelectionBadge::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const toolkit::Color primary(scheme.primary);
    // The tonal disc is translucent, not a mixed colour, so what lies behind the badge shows
    // through it. The glyph is 6 smaller than the disc: size 24 gives a glyph of 18.
    const toolkit::Color disc = m_tonal ? primary.withAlpha(0.14) : primary;
    const toolkit::Color glyph = m_tonal ? primary : toolkit::Color(scheme.onPrimary);
    return toolkit::ConstrainedBox::sized(
        m_size, m_size,
        std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) {
                QPainterPath circle;
                circle.addEllipse(QRectF(QPointF(), size));
                return circle;
            },
            toolkit::DecoratedBox::colored(
                disc,
                std::make_shared<toolkit::Align>(std::make_shared<GlyphIcon>(
                    m_glyph, GlyphIconOptions{.fill = 1.0, .size = m_size - 6, .color = glyph})))));
}

} // namespace lumiq
