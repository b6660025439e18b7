#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"
#include "app/xboard/view_models/xb_group_delay_action.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

class XbNodesAdapter;

// The button that measures every node of a group: a text button above the group's list, or a
// round button in the header's capsule. It shows the progress of the test it started and the
// cooldown all groups share once any group's test ended; a tap during either answers with a
// toast where its form says so.
class XbGroupDelayButton final : public toolkit::StatefulComponent {
public:
    static constexpr double kHeaderWidth = 46;
    static constexpr double kHeaderHeight = 44;

    XbGroupDelayButton(reactive::Container& container, XbNodesAdapter* adapter,
                       XbGroupSummary group, XbDelayActionForm form, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_adapter(adapter),
          m_group(std::move(group)), m_form(form)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] XbNodesAdapter* adapter() const { return m_adapter; }
    [[nodiscard]] const XbGroupSummary& group() const { return m_group; }
    [[nodiscard]] XbDelayActionForm form() const { return m_form; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbNodesAdapter* m_adapter;
    XbGroupSummary m_group;
    XbDelayActionForm m_form;
};

} // namespace xbpanel
