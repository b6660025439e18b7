#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

enum class XbLineForm { Mobile, Desktop };

// The node traffic leaves through and the group that chose it; a tap opens the Nodes tab on
// them. In the wide form a leading flag of the node's name stands apart.
class XbLineCard final : public toolkit::StatelessComponent {
public:
    XbLineCard(reactive::Container& container, XbLineForm form,
               std::function<void(std::string group, std::string node)> onTapToNodes)
        : m_container(container), m_form(form), m_onTapToNodes(std::move(onTapToNodes))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbLineForm m_form;
    std::function<void(std::string, std::string)> m_onTapToNodes;
};

} // namespace xbpanel
