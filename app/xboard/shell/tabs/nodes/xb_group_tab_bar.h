#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"

#include "toolkit/rendering/axis_direction.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <string>
#include <vector>

namespace xbpanel {

// The groups to choose from, in the view's order: a column of items with their node counts
// (inside the rail), or a scrolling row of pills with their names only. The selected item is
// filled with the accent.
class XbGroupTabBar final : public toolkit::StatelessComponent {
public:
    static constexpr double kRowHeight = 42;

    XbGroupTabBar(std::vector<XbGroupSummary> groups, std::string selected,
                  std::function<void(const std::string&)> onSelect, toolkit::Axis axis)
        : m_groups(std::move(groups)), m_selected(std::move(selected)),
          m_onSelect(std::move(onSelect)), m_axis(axis)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    [[nodiscard]] toolkit::ComponentPtr item(toolkit::BuildContext& context,
                                             const XbGroupSummary& group) const;

    std::vector<XbGroupSummary> m_groups;
    std::string m_selected;
    std::function<void(const std::string&)> m_onSelect;
    toolkit::Axis m_axis;
};

} // namespace xbpanel
