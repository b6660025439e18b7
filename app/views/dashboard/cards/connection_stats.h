#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace views::dashboard {

// The open connections, recent requests and DNS queries side by side; each figure opens its
// feed in a sheet. The connections are counted by the core every 2 seconds while the card can
// be seen, the other two come from the state layer at most every 300 ms. A failed count is
// logged to `logger`, when given, and the last number stays.
class ConnectionStatsCard final : public toolkit::StatefulComponent {
public:
    explicit ConnectionStatsCard(reactive::Container& container,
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
