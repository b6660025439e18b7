#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace xbpanel {

class XbNodesAdapter;

struct XbNodesHeaderOptions {
    std::function<void()> onRefresh;
    bool refreshing = false;
    int remainingSeconds = 0;
    // With a group, the header carries its latency test beside the refresh in one capsule.
    std::optional<XbGroupSummary> group = {};
};

// The title "选择线路" over the narrow layouts, with the refresh action at its end.
class XbNodesHeader final : public toolkit::StatelessComponent {
public:
    XbNodesHeader(reactive::Container& container, XbNodesAdapter* adapter,
                  XbNodesHeaderOptions options)
        : m_container(container), m_adapter(adapter), m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbNodesAdapter* m_adapter;
    XbNodesHeaderOptions m_options;
};

} // namespace xbpanel
