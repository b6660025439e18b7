/*
 * Shows one refresh action in two forms that share their state and their tap rule. A running
 * refresh comes first, then the seconds left, then the idle look, and both label() and build()
 * keep that order. The compact form shows only a spinner, the seconds or a glyph and puts the
 * label in a tooltip; the text form shows the label beside its icon.
 */
#include "app/xboard/shell/tabs/nodes/xb_nodes_refresh_action.h"

#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

// The running state is tested first, so a refresh with 45 seconds left still reads "刷新中…"; once it
// ends the label is "刷新节点 45s", and at 0 or below it is plain.
QString XbNodesRefreshAction::label() const
{
    if (m_refreshing)
        return QStringLiteral("刷新中…");
    if (m_remaining > 0)
        return QStringLiteral("刷新节点 %1s").arg(m_remaining);
    return QStringLiteral("刷新节点");
}

ComponentPtr XbNodesRefreshAction::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color accent(lumiq::colorSchemeOf(context).primary);
    const bool cooling = m_remaining > 0;
    lumiq::PressRegionOptions press;
    // The tap handler stays empty during a refresh. The remaining seconds are not checked here, so
    // the throttle is left to the callback.
    if (!m_refreshing)
        press.onTap = m_onRefresh;
    press.overlayColor = lumiq::StateOverlay{};
    if (m_form == XbRefreshActionForm::Compact) {
        ComponentPtr content;
        if (m_refreshing)
            content =
                toolkit::ConstrainedBox::sized(18, 18, std::make_shared<XbSpinner>(accent, 18, 2));
        else if (cooling)
            content = std::make_shared<toolkit::Text>(QStringLiteral("%1s").arg(m_remaining),
                                                      xbTextStyle(12, 600, tokens.textMuted));
        else
            content = std::make_shared<lumiq::GlyphIcon>(
                xbRefreshGlyph(), lumiq::GlyphIconOptions{.size = 22, .color = accent});
        // Half the height of 44 gives a corner radius of 22, so the press surface has round ends.
        press.shape = std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(kCompactHeight / 2));
        // This form has no text of its own, so the tooltip is where its full label can be read.
        return std::make_shared<lumiq::HoverTooltip>(
            label(),
            std::make_shared<lumiq::PressRegion>(
                std::move(press),
                toolkit::ConstrainedBox::sized(kCompactWidth, kCompactHeight,
                                               std::make_shared<toolkit::Align>(content))),
            toolkit::Key::value("node-refresh-press-surface"));
    }
    // The faded ink during the throttle is only a look, since the tap handler is still set.
    const toolkit::Color ink = cooling ? tokens.textMuted.withAlpha(0.5) : accent;
    const ComponentPtr icon =
        m_refreshing ? toolkit::ConstrainedBox::sized(
                           16, 16, std::make_shared<XbSpinner>(kXbWarningAccent, 16, 2))
                     : ComponentPtr(std::make_shared<lumiq::GlyphIcon>(
                           xbRefreshGlyph(), lumiq::GlyphIconOptions{.size = 16, .color = ink}));
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = 6;
    press.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(10));
    return std::make_shared<lumiq::PressRegion>(
        std::move(press), std::make_shared<toolkit::Padding>(
                              toolkit::EdgeInsets{10, 8, 10, 8},
                              toolkit::Flex::row({icon, std::make_shared<toolkit::Text>(
                                                            label(), xbTextStyle(13.5, 600, ink))},
                                                 row)));
}

} // namespace xbpanel
