#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace home {

// The home's sections with their bottom navigation on the mobile layout: the floating dock over
// the pages, or the docked bar below them when the dock is switched off. Both stay in the tree
// and show or hide with the bottom navigation's motion; wider layouts show neither.
class HomeShell final : public toolkit::StatefulComponent {
public:
    HomeShell(reactive::Container& container, toolkit::ComponentPtr child)
        : m_container(container), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    toolkit::ComponentPtr m_child;
};

} // namespace home
