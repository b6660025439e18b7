#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

class XbNodesAdapter;

// A node row's latency: an orange spinner while the node is measured, a bolt before its first
// measurement, else the figure in the colour of how good it is. A tap on the bolt or the figure
// measures this one node. Rebuilds only for its own node's badge.
class XbNodeDelayText final : public toolkit::StatefulComponent {
public:
    static constexpr double kSize = 16;

    XbNodeDelayText(reactive::Container& container, XbNodesAdapter* adapter, XbNodeItem node)
        : m_container(container), m_adapter(adapter), m_node(std::move(node))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] XbNodesAdapter* adapter() const { return m_adapter; }
    [[nodiscard]] const XbNodeItem& node() const { return m_node; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbNodesAdapter* m_adapter;
    XbNodeItem m_node;
};

} // namespace xbpanel
