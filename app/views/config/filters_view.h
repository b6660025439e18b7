#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::config {

// The user's named filters over proxy names, kept in the application settings and known by
// their labels: search, drag to reorder (not while searching), select and delete, and add or
// edit one in a form whose expression the core checks first. Each change writes the whole list.
class FiltersView final : public toolkit::StatefulComponent {
public:
    explicit FiltersView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::config
