/*
 * Composes a tappable card around a list row, with the title as content and a chevron or the
 * caller's component trailing.
 */
#include "lumiq_ui/tonal/more_action_button.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/widgets/text_components.h"

namespace lumiq {
namespace {

const GlyphPtr& forwardChevron()
{
    // Built on first use and shared by all rows. The line runs from (9, 5.5) to its tip at (15.5,
    // 12) and back to (9, 18.5), symmetric about y 12.
    static const GlyphPtr glyph = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphPolyline>(
                  GlyphRole::Line, std::vector<GlyphVertex>{{9, 5.5}, {15.5, 12, 0.4}, {9, 18.5}})},
              true});
    return glyph;
}

} // namespace

toolkit::ComponentPtr MoreActionButton::build(toolkit::BuildContext&) const
{
    // A given component replaces the chevron entirely and keeps its own size; the 18 applies to
    // the chevron alone.
    toolkit::ComponentPtr trailing =
        m_trailing ? m_trailing
                   : std::make_shared<GlyphIcon>(forwardChevron(), GlyphIconOptions{.size = 18});
    return std::make_shared<Card>(
        CardOptions{
            .onTap = m_onPressed, .padding = toolkit::EdgeInsets::symmetric(16, 4), .radius = 24},
        std::make_shared<ListRow>(std::make_shared<toolkit::Text>(m_title),
                                  ListRowOptions{.trailing = std::move(trailing),
                                                 .padding = toolkit::EdgeInsets::symmetric(16, 0),
                                                 .gap = 10,
                                                 .minHeight = 56,
                                                 .alignment = ListRowAlignment::Center}));
}

} // namespace lumiq
