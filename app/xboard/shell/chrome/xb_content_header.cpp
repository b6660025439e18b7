#include "app/xboard/shell/chrome/xb_content_header.h"

#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbContentHeader::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    std::vector<toolkit::ComponentPtr> lead{
        std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
            m_options.title, xbTextStyle(20, 700, tokens.text), oneLine))};
    if (m_options.notice) {
        lead.push_back(toolkit::ConstrainedBox::sized(10, std::nullopt));
        lead.push_back(m_options.notice);
    }
    // The title and its notice share the room left of the trailing view, which the title does
    // not use up; the trailing view keeps the row's end however short the title.
    std::vector<toolkit::ComponentPtr> row{
        toolkit::Flexible::expanded(toolkit::Flex::row(std::move(lead)))};
    if (m_options.trailing)
        row.push_back(m_options.trailing);
    toolkit::ComponentPtr content = toolkit::Flex::row(std::move(row));
    if (m_options.maxWidth) {
        toolkit::BoxConstraints limit;
        limit.maxWidth = *m_options.maxWidth;
        content = std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::ConstrainedBox>(limit, std::move(content)));
    }
    return toolkit::ConstrainedBox::sized(
        std::nullopt, kHeight,
        toolkit::DecoratedBox::colored(
            tokens.background,
            toolkit::Flex::column(
                {toolkit::Flexible::expanded(std::make_shared<toolkit::Padding>(
                     toolkit::EdgeInsets::symmetric(kPadding, 0), std::move(content))),
                 toolkit::ConstrainedBox::sized(std::nullopt, 1,
                                                toolkit::DecoratedBox::colored(tokens.divider))})));
}

} // namespace xbpanel
