/*
 * Resolves an icon's colour, size and fill, then wraps a glyph painter in a box of that size. Each
 * value is taken from the icon's own options first, then from the ambient icon theme, then from a
 * fixed default.
 */
#include "lumiq_ui/icons/glyph_icon.h"

#include "lumiq_ui/icons/glyph_painter.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

namespace lumiq {

toolkit::ComponentPtr GlyphIcon::build(toolkit::BuildContext& context) const
{
    const toolkit::IconThemeData theme = toolkit::IconThemeScope::of(context);
    // The theme's opacity is applied last, so it also fades a colour that the icon sets itself.
    const toolkit::Color color =
        m_options.color.value_or(theme.color.value_or(toolkit::Color(0xFF000000)))
            .scaleAlpha(theme.opacity.value_or(1.0));
    const double size = m_options.size.value_or(theme.size.value_or(GlyphPainter::kGrid));
    const double fill = m_options.fill.value_or(theme.fill.value_or(0.0));
    toolkit::ComponentPtr icon = toolkit::ConstrainedBox::sized(
        size, size,
        std::make_shared<toolkit::Align>(std::make_shared<toolkit::CustomPaint>(
            std::make_shared<GlyphPainter>(m_glyph, fill, color), nullptr, nullptr,
            QSizeF(size, size))));
    // The text direction is looked up only for directional glyphs.
    if (m_glyph->directional &&
        toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft)
        icon = std::make_shared<toolkit::Transform>(QTransform::fromScale(-1, 1), std::move(icon));
    return icon;
}

toolkit::ComponentPtr SelectionCheck::build(toolkit::BuildContext& context) const
{
    // The check is a single line shape, so fill 1 does not fill it in but thickens its stroke from
    // 1.8 to 2.2 units.
    return std::make_shared<GlyphIcon>(
        checkGlyph(), GlyphIconOptions{.fill = 1.0,
                                       .size = 24.0,
                                       .color = toolkit::Color(colorSchemeOf(context).primary)});
}

} // namespace lumiq
