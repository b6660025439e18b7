#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

// The first page of the core client: the fixed grid of cards on wide windows, the user's own
// editable list of cards on narrow ones. It chooses the density from the room the page gets
// and publishes it, with the text scale, to every card.
class DashboardView final : public toolkit::StatefulComponent {
public:
    explicit DashboardView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
