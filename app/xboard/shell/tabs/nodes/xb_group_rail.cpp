#include "app/xboard/shell/tabs/nodes/xb_group_rail.h"

#include "app/xboard/shell/tabs/nodes/xb_group_tab_bar.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbGroupRail::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::FlexOptions column;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.spacing = 10;
    return toolkit::ConstrainedBox::sized(
        kWidth, std::nullopt,
        std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{},
            toolkit::Flex::column(
                {std::make_shared<toolkit::Padding>(
                     toolkit::EdgeInsets{4, 0, 0, 0},
                     std::make_shared<toolkit::Text>(QStringLiteral("线路分组"),
                                                     xbTextStyle(12, 600, tokens.textMuted))),
                 std::make_shared<XbGroupTabBar>(m_groups, m_selected, m_onSelect,
                                                 toolkit::Axis::Vertical)},
                column),
            toolkit::EdgeInsets{16, 8, 12, 24}));
}

} // namespace xbpanel
