/*
 * Builds the panel's card shapes and the label above them from the tokens of the nearest theme.
 * The section and list cards only arrange their content in a column and hand it to the base card,
 * which alone draws the fill, outline and shadow. A change to the base card's look therefore
 * reaches both of them.
 */
#include "app/xboard/widgets/xb_cards.h"

#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    return xbSurface(
        {.fill = tokens.card, .border = tokens.outline, .radius = 16, .shadows = {tokens.shadow}},
        m_padding, m_child);
}

ComponentPtr XbSectionCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::FlexOptions column;
    // The column takes only the height of its content, so the card doesn't stretch to fill the
    // space it is offered.
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 12;
    return std::make_shared<XbCard>(toolkit::Flex::column(
        {std::make_shared<toolkit::Text>(m_title, xbTextStyle(15, 600, tokens.text)), m_child},
        column));
}

ComponentPtr XbGroupLabel::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{6, 14, 6, 7},
        std::make_shared<toolkit::Text>(m_label, xbTextStyle(13, 600, tokens.textMuted)));
}

ComponentPtr XbListCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    std::vector<ComponentPtr> rows;
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        // The divider goes before each row except the first, so three children give five entries
        // and one child gives no divider. An empty list leaves an empty column.
        if (index > 0)
            rows.push_back(toolkit::ConstrainedBox::sized(
                std::nullopt, 1, toolkit::DecoratedBox::colored(tokens.divider)));
        rows.push_back(m_children[index]);
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    // The dividers set a height but no width, so they rely on Stretch to span the card.
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // There is no padding above or below, so the rows must bring their own vertical space.
    return std::make_shared<XbCard>(toolkit::Flex::column(std::move(rows), column),
                                    toolkit::EdgeInsets{14, 0, 14, 0});
}

} // namespace xbpanel
