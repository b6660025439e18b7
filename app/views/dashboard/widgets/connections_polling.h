#pragma once

#include "toolkit/foundation/value_notifier.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace dashboard {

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

    [[nodiscard]] toolkit::ValueNotifier<std::int64_t>& connectionCount()
    {
        return m_connectionCount;
    }

private:
    reactive::Container& m_container;
    common::CommonPrint* m_logger;
    toolkit::ValueNotifier<std::int64_t> m_connectionCount{0};
};

} // namespace dashboard
