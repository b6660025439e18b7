#pragma once

#include "app/models/common/tracker_info.h"

#include "toolkit/foundation/value_notifier.h"

#include <QCoroTask>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace views::dashboard {

// The open connections, newest first, and how many of them are TCP.
struct OpenConnections {
    std::shared_ptr<const std::vector<std::shared_ptr<const models::TrackerInfo>>> list =
        std::make_shared<const std::vector<std::shared_ptr<const models::TrackerInfo>>>();
    std::int64_t tcp = 0;

    [[nodiscard]] std::int64_t udp() const { return std::int64_t(list->size()) - tcp; }
};

// The number of open connections a card polls: asked of the core while it is connected, and 0
// without a call while it is not. A failed call is logged to `logger`, when given, and keeps
// the last number.
class ConnectionsPolling final {
public:
    ConnectionsPolling(reactive::Container& container, common::CommonPrint* logger)
        : m_container(container), m_logger(logger)
    {}

    // `isCurrent` tells whether the poll's chain is still the running one when the answer comes.
    QCoro::Task<void> poll(std::function<bool()> isCurrent);
    // For a card that lists them: the connections themselves, counted and handed to `apply`;
    // while the core is not connected, none.
    QCoro::Task<void> pollConnections(std::function<bool()> isCurrent,
                                      std::function<void(OpenConnections)> apply);

    [[nodiscard]] toolkit::ValueNotifier<std::int64_t>& connectionCount()
    {
        return m_connectionCount;
    }

private:
    reactive::Container& m_container;
    common::CommonPrint* m_logger;
    toolkit::ValueNotifier<std::int64_t> m_connectionCount{0};
};

} // namespace views::dashboard
