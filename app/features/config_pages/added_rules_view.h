#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace features::config_pages {

// The global added rules, which every profile's configuration gets besides its own: search,
// drag to reorder (not while searching), select and delete, add or edit one in the rule form,
// or add ready-made ones from the quick actions. New rules go to the top. Every change shows
// at once and is written behind it; a failed write puts the list back and says so in a banner.
class AddedRulesView final : public toolkit::StatefulComponent {
public:
    explicit AddedRulesView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace features::config_pages
