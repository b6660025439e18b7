#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <string>
#include <vector>

namespace xbpanel {

// Builds a group's page, or the header over the strip for the group shown.
using XbGroupViewBuilder =
    std::function<toolkit::ComponentPtr(toolkit::BuildContext& context, const XbGroupSummary&)>;

struct XbGroupTabsOptions {
    // One page and one strip item each, in this order.
    std::vector<XbGroupSummary> groups;
    // The group to show; the first when none is named so.
    std::string selectedName;
    // Told once for each group the user settles on, never for moves the caller asked for.
    std::function<void(const std::string& name)> onSelected;
    XbGroupViewBuilder pageBuilder;
    XbGroupViewBuilder headerBuilder;
    // A change brings the pages back to the selected group even when its name stayed, and
    // closes an open group menu.
    int targetRevision = 0;
};

// The paged browser of the Nodes tab: the header of the group shown, the strip of group names
// and one page per group to swipe through, with a menu of every group on a navigator of its
// own. New names or a new order build a new pager on the caller's selection. Nothing without
// groups.
class XbGroupTabs final : public toolkit::StatelessComponent {
public:
    explicit XbGroupTabs(XbGroupTabsOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const XbGroupTabsOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbGroupTabsOptions m_options;
};

} // namespace xbpanel
