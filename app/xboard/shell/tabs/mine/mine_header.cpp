/*
 * Draws the title row and the refresh button purely from the values handed in. No timer runs here,
 * so the countdown moves when the owner builds the header again with fewer seconds. The header
 * passes its refresh values on to the button, which derives its label, colour, icon and handler
 * from them.
 */
#include "app/xboard/shell/tabs/mine/mine_header.h"

#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

QString xbMineRefreshLabel(bool refreshing, int remainingSeconds)
{
    // A running refresh outranks the countdown: (true, 42) gives "刷新中…", (false, 42) gives "刷新信息
    // 42s". Zero and negative seconds both end in the plain label.
    if (refreshing)
        return QStringLiteral("刷新中…");
    if (remainingSeconds > 0)
        return QStringLiteral("刷新信息 %1s").arg(remainingSeconds);
    return QStringLiteral("刷新信息");
}

ComponentPtr XbMineRefreshButton::build(toolkit::BuildContext& context) const
{
    // Looks at the seconds alone, so a refresh that runs during the countdown shows its spinner in
    // the muted colour too.
    const bool cooling = m_remainingSeconds > 0;
    const toolkit::Color color = cooling ? XbTokens::of(context).textMuted.withAlpha(0.5)
                                         : toolkit::Color(lumiq::colorSchemeOf(context).primary);
    const ComponentPtr icon =
        m_refreshing ? ComponentPtr(std::make_shared<XbSpinner>(color, 14, 2))
                     : ComponentPtr(std::make_shared<lumiq::GlyphIcon>(
                           xbRefreshGlyph(), lumiq::GlyphIconOptions{.size = 16, .color = color}));
    auto style = std::make_shared<lumiq::ButtonStyle>();
    style->foregroundColor = lumiq::StateValue<toolkit::Color>::all(color);
    style->minimumSize = QSizeF(0, 32);
    // The empty function is what disables the button during a refresh; a countdown changes the
    // colour and label but leaves m_onRefresh in place.
    return std::make_shared<lumiq::TextButton>(
        lumiq::LabelButtonOptions{.icon = icon,
                                  .onPressed = m_refreshing ? std::function<void()>() : m_onRefresh,
                                  .style = style},
        std::make_shared<toolkit::Text>(xbMineRefreshLabel(m_refreshing, m_remainingSeconds),
                                        xbTextStyle(13, 600, color)));
}

ComponentPtr XbMineHeader::build(toolkit::BuildContext& context) const
{
    // The expanded empty box takes up the free width and so pushes the button to the far end.
    std::vector<ComponentPtr> parts{
        std::make_shared<toolkit::Text>(QStringLiteral("我的"), XbTypeRamp::of(context).titleLarge),
        toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0))};
    if (!m_guest)
        parts.push_back(
            std::make_shared<XbMineRefreshButton>(m_refreshing, m_remainingSeconds, m_onRefresh));
    // The fixed height keeps what lies below in place whether or not the button is there.
    return toolkit::ConstrainedBox::sized(std::nullopt, 44, toolkit::Flex::row(std::move(parts)));
}

} // namespace xbpanel
