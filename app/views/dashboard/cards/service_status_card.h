#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

// Whether the first services of the user's list can be reached through the current route: a
// grid of `columns` cells per row (one row on the mobile density, two otherwise), each with the
// service's mark, a dot in its outcome's colour and its latency or refusal, under a header that
// counts the issues and checks all again. While shown it holds its services in the service
// probe, so that they are checked, and says how many it shows.
class ServiceStatusCard final : public toolkit::StatefulComponent {
public:
    ServiceStatusCard(reactive::Container& container, int columns)
        : m_container(container), m_columns(columns)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] int columns() const { return m_columns; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    int m_columns;
};

} // namespace views::dashboard
