#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

// The program update among the wide page's actions: the download's percentage (its size while
// the total is unknown), then "Update ready" on the success colours. A press asks before it
// stops the download or installs. Nothing while no update is known.
class UpdateStatusButton final : public toolkit::StatefulComponent {
public:
    explicit UpdateStatusButton(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
