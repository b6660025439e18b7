#pragma once

#include "app/enum/proxies_style_enums.h"
#include "app/models/core/groups_state.h"

#include "toolkit/widgets/stateless_component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace toolkit {
class ScrollController;
}

namespace views::proxies {

// The key under which a group's grid keeps its scroll offset: per profile ("null" without one)
// and group, so that another profile's group of the same name starts afresh.
[[nodiscard]] std::string groupGridStorageKey(std::optional<std::int64_t> profileId,
                                              const std::string& groupName);

// One group's page of the tab layout: its cards in a grid of `columns`, 8 apart, built only as
// rows scroll near, under the kit's scrollbar.
class ProxyGroupView final : public toolkit::StatelessComponent {
public:
    struct Options {
        // Shared with the layout; the page reads its group and members from it.
        models::GroupsState groups;
        std::size_t group = 0;
        // Borrowed from the layout, which keeps one per group.
        toolkit::ScrollController* controller = nullptr;
        int columns = 1;
        models::ProxyCardType cardType = models::ProxyCardType::Standard;
    };

    ProxyGroupView(reactive::Container& container, Options options);

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    Options m_options;
};

} // namespace views::proxies
