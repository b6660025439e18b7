#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <string>
#include <vector>

namespace xbpanel {

// A vertically scrolling column 160 wide: the caption "线路分组" over the groups as a column.
class XbGroupRail final : public toolkit::StatelessComponent {
public:
    static constexpr double kWidth = 160;

    XbGroupRail(std::vector<XbGroupSummary> groups, std::string selected,
                std::function<void(const std::string&)> onSelect)
        : m_groups(std::move(groups)), m_selected(std::move(selected)),
          m_onSelect(std::move(onSelect))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<XbGroupSummary> m_groups;
    std::string m_selected;
    std::function<void(const std::string&)> m_onSelect;
};

} // namespace xbpanel
