/*
 * Builds a filled button from label, glyph and callback, then wraps it in the tonal theme, the
 * pill and the elastic press.
 */
#include "lumiq_ui/tonal/tonal_button.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"
#include "lumiq_ui/tonal/tonal_pill.h"

#include "toolkit/widgets/text_components.h"

namespace lumiq {

toolkit::ComponentPtr TonalButton::build(toolkit::BuildContext& context) const
{
    // A null glyph leaves the icon null. The same callback also decides whether the press effect
    // is enabled, so both agree.
    auto button = std::make_shared<FilledButton>(
        LabelButtonOptions{.icon = m_glyph ? std::make_shared<GlyphIcon>(m_glyph) : nullptr,
                           .onPressed = m_onPressed},
        std::make_shared<toolkit::Text>(m_label));
    // The theme is bare because the pill around it supplies the surface.
    return std::make_shared<ElasticPress>(
        ElasticPressOptions{.enabled = static_cast<bool>(m_onPressed), .travel = 16},
        onTonalPill(context, std::make_shared<TonalButtonTheme>(TonalBackground::Bare,
                                                                TonalMaterial::Surface, m_size,
                                                                std::move(button))));
}

} // namespace lumiq
