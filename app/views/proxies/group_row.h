#pragma once

#include "app/enum/proxies_style_enums.h"
#include "app/models/core/groups_state.h"

#include "toolkit/widgets/stateless_component.h"

#include <cstddef>

namespace reactive {
class Container;
}

namespace views::proxies {

// Where a row of cards stands: on the raised surface an unfolded group's rows share in the list
// layout, whose last row rounds its bottom, or straight on the page of the tab layout.
enum class GroupRowSurface { Raised, Page };

// One row of a group's cards. A short last row keeps the width of a full row's cards. Built
// only while it scrolls near the view.
class GroupRow final : public toolkit::StatelessComponent {
public:
    struct Options {
        // Shared with the list; the row reads its group and members from it.
        models::GroupsState groups;
        std::size_t group = 0;
        std::size_t row = 0;
        int columns = 1;
        models::ProxyCardType cardType = models::ProxyCardType::Standard;
        GroupRowSurface surface = GroupRowSurface::Raised;
    };

    GroupRow(reactive::Container& container, Options options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    Options m_options;
};

} // namespace views::proxies
