#pragma once

#include "app/xboard/shell/tabs/nodes/xb_group_tabs.h"

#include "toolkit/widgets/stateful_component.h"

namespace xbpanel {

// The pages of one list of groups (XbGroupTabs makes a new one when the names change): a tab
// controller they share with the strip, and a navigator of their own on which the group menu
// opens, so that the menu stays within the pages and closes on a tap outside them or on back.
// Selection runs one way at a time: the caller's moves are not reported back, and the user's
// are reported once per settled group, after the frame, so a quick swipe over several pages
// reports only the last.
class XbGroupPager final : public toolkit::StatefulComponent {
public:
    XbGroupPager(XbGroupTabsOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const XbGroupTabsOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbGroupTabsOptions m_options;
};

} // namespace xbpanel
