#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace views::dashboard {

// The wide dashboard's large card: three segments choose between the open connections, the
// recent requests and the DNS queries, each showing its count, and a compact table lists the
// chosen feed. The connections are fetched every second while they are shown (counted only,
// every 2 seconds, otherwise); the two other lists are taken from the state layer at most every
// 300 ms. Updates wait while the page's route moves. A failed fetch is logged to `logger`, when
// given, and leaves the table as it was.
class ConnectionsTableCard final : public toolkit::StatefulComponent {
public:
    explicit ConnectionsTableCard(reactive::Container& container,
                                  common::CommonPrint* logger = nullptr)
        : m_container(container), m_logger(logger)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] common::CommonPrint* logger() const { return m_logger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    common::CommonPrint* m_logger;
};

} // namespace views::dashboard
