/*
 * Builds a scrollable sheet with a centred title and subtitle, a card per item and a button that
 * closes it. The sheet's build reads the tokens and the primary colour once and hands them to
 * xbInfoItemCard for each item. The children go into one list in the order they appear, with
 * fixed-height boxes as gaps, and the column wraps that list last.
 */
#include "app/xboard/widgets/xb_info_sheet.h"

#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Title and description share a column beside the badge and start at its top, so a long
// description grows downwards and leaves the icon by the title. In a card 335 wide the text gets
// 250, after 30 of padding, 42 of badge and 13 of spacing.
ComponentPtr xbInfoItemCard(const XbInfoItem& item, const XbTokens& tokens, toolkit::Color primary)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 4;
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 13;
    return xbSurface(
        {.fill = tokens.fill, .radius = 16}, toolkit::EdgeInsets::all(15),
        toolkit::Flex::row(
            {std::make_shared<XbIconBadge>(item.icon,
                                           XbIconBadgeLook{.size = 42,
                                                           .radius = 16,
                                                           .background = primary.withAlpha(0.12),
                                                           .iconColor = primary,
                                                           .iconSize = 22}),
             toolkit::Flexible::expanded(toolkit::Flex::column(
                 {std::make_shared<toolkit::Text>(item.title, xbTextStyle(15, 500, tokens.text)),
                  std::make_shared<toolkit::Text>(item.description,
                                                  xbTextStyle(12.5, 400, tokens.textMuted, 1.6))},
                 column))},
            row));
}

} // namespace

ComponentPtr XbInfoSheet::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    std::vector<ComponentPtr> children{
        std::make_shared<toolkit::Text>(m_title, xbTextStyle(20, 700, tokens.text), centred),
        toolkit::ConstrainedBox::sized(std::nullopt, 4),
        std::make_shared<toolkit::Text>(m_subtitle, xbTextStyle(13.5, 400, tokens.textMuted),
                                        centred),
        toolkit::ConstrainedBox::sized(std::nullopt, 16),
    };
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        // The gap comes before each card but the first, so three items get two gaps of 11; with no
        // items only the fixed gaps around the list remain.
        if (index > 0)
            children.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 11));
        children.push_back(xbInfoItemCard(m_items[index], tokens, primary));
    }
    children.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 16));
    lumiq::LabelButtonOptions close;
    toolkit::BuildContext* at = &context;
    close.onPressed = [at] {
        // The navigator is looked up when the button is pressed, and without one the press does
        // nothing.
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(*at))
            navigator->maybePop();
    };
    children.push_back(std::make_shared<lumiq::FilledButton>(
        std::move(close), std::make_shared<toolkit::Text>(QStringLiteral("知道了"))));
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    // Stretching gives the title and subtitle the full width, which their centred alignment needs
    // to centre them on the sheet, and makes the cards and the button equally wide.
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<toolkit::SafeArea>(std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(children), column),
        toolkit::EdgeInsets{20, 4, 20, 20}));
}

} // namespace xbpanel
