/*
 * Stacks a section's header over its padded content, both stretched to the full width.
 */
#include "app/views/theme/theme_section.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

namespace views::theme {

toolkit::ComponentPtr themeSection(lumiq::Info info, std::vector<toolkit::ComponentPtr> content,
                                   std::vector<toolkit::ComponentPtr> actions)
{
    toolkit::FlexOptions stretched;
    stretched.mainAxisSize = toolkit::MainAxisSize::Min;
    stretched.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    toolkit::ComponentPtr body;
    // A single piece needs no gaps and is used as it is, without a column around it. No pieces at
    // all takes the other branch and gives an empty column.
    if (content.size() == 1) {
        body = std::move(content.front());
    } else {
        // Copied so that the 8 gap stays out of the outer column.
        toolkit::FlexOptions spaced = stretched;
        spaced.spacing = 8;
        body = toolkit::Flex::column(std::move(content), spaced);
    }
    return toolkit::Flex::column(
        {std::make_shared<lumiq::InfoHeader>(std::move(info), std::move(actions)),
         std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{16, 8, 16, 0}, std::move(body))},
        stretched);
}

} // namespace views::theme
