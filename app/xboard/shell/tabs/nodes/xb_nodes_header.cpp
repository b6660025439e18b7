/*
 * Builds the title row and chooses what stands at its end by whether the options carry a group.
 * Without one it is a lone text refresh button; with one, a capsule holds the group's latency
 * test, a thin divider and the compact refresh. Both variants pass the same callback, busy flag
 * and remaining seconds to the refresh action, so its state reads the same in either.
 */
#include "app/xboard/shell/tabs/nodes/xb_nodes_header.h"

#include "app/xboard/shell/tabs/nodes/xb_group_delay_button.h"
#include "app/xboard/shell/tabs/nodes/xb_nodes_refresh_action.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbNodesHeader::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    ComponentPtr trailing;
    // The group is dereferenced only in the else branch, where it is known to be set.
    if (!m_options.group) {
        trailing = std::make_shared<XbNodesRefreshAction>(m_options.onRefresh, m_options.refreshing,
                                                          m_options.remainingSeconds,
                                                          XbRefreshActionForm::TextButton);
    } else {
        toolkit::FlexOptions capsule;
        // The capsule takes just the width of its two actions, leaving the rest of the row to the
        // title.
        capsule.mainAxisSize = toolkit::MainAxisSize::Min;
        capsule.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        // A radius far above half the height gives fully round ends whatever height the content
        // has.
        trailing = xbSurface(
            {.fill = tokens.card, .border = tokens.outline, .radius = 999}, {},
            toolkit::Flex::row(
                {std::make_shared<XbGroupDelayButton>(m_container, m_adapter, *m_options.group,
                                                      XbDelayActionForm::Header),
                 toolkit::ConstrainedBox::sized(1, 20,
                                                toolkit::DecoratedBox::colored(tokens.divider)),
                 std::make_shared<XbNodesRefreshAction>(m_options.onRefresh, m_options.refreshing,
                                                        m_options.remainingSeconds,
                                                        XbRefreshActionForm::Compact)},
                capsule));
    }
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    // The expanded title takes all the free width, which pushes the trailing action to the end of
    // the row.
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{20, 12, 12, 8},
        toolkit::Flex::row({toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                QStringLiteral("选择线路"), xbTextStyle(20, 700, tokens.text))),
                            trailing},
                           row));
}

} // namespace xbpanel
