#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::about {

// The about page: the application's hero with the update check, the project's outside links
// (each opened only after the user agrees to leave the program) and the contributors. The run's
// services reach it through aboutPageServicesProvider.
class AboutView final : public toolkit::StatefulComponent {
public:
    explicit AboutView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::about
