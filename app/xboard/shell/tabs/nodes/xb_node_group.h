#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"
#include "app/xboard/shell/tabs/nodes/xb_group_page_offsets.h"

#include "toolkit/widgets/stateful_component.h"

#include <memory>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

class XbNodesAdapter;

struct XbNodeGroupOptions {
    XbGroupSummary group;
    // 1 or 2 rows to a line.
    int columns = 1;
    // The group's latency test button above the rows.
    bool showLatencyAction = true;
    // The node to bring into view, centred.
    std::optional<std::string> focusNode = {};
    // A change asks for the scroll to the focus node again, even to the same node.
    int targetRevision = 0;
    // Where the list starts and records its scroll offset, under `pageKey`; none keeps nothing.
    std::shared_ptr<XbGroupPageOffsets> pageOffsets = {};
    XbGroupPageOffsets::PageKey pageKey = {};
};

// The nodes of one group as a list of rows, built as they scroll into view, where a tap picks
// the outbound of selector, url-test and fallback groups; load-balance and relay groups show
// their nodes only. Callers key it by the group's name, so another group starts at the top.
class XbNodeGroup final : public toolkit::StatefulComponent {
public:
    static constexpr double kColumnGap = 9;
    static constexpr double kRowGap = 8;
    static constexpr std::chrono::milliseconds kFocusMotion{320};

    XbNodeGroup(reactive::Container& container, XbNodesAdapter* adapter, XbNodeGroupOptions options,
                toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_adapter(adapter),
          m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] XbNodesAdapter* adapter() const { return m_adapter; }
    [[nodiscard]] const XbNodeGroupOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbNodesAdapter* m_adapter;
    XbNodeGroupOptions m_options;
};

} // namespace xbpanel
