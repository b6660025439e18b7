#include "app/views/dashboard/widgets/connections_polling.h"

#include "app/common/common_print.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"

#include "reactive/container.h"
#include "reactive/failure_report.h"

namespace dashboard {

// Touches nothing of the card once the answer comes unless the poll is still current: a card
// disposed meanwhile has taken its count and logger with it.
QCoro::Task<void> ConnectionsPolling::poll(std::function<bool()> isCurrent)
{
    if (m_container.read(providers::coreStatusProvider) != models::CoreStatus::Connected) {
        m_connectionCount.setValue(0);
        co_return;
    }
    std::exception_ptr error;
    try {
        auto counting = m_container.read(providers::coreHandlerProvider)->connectionCount();
        const std::int64_t count = co_await std::move(counting);
        if (isCurrent())
            m_connectionCount.setValue(count);
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    if (isCurrent() && m_logger)
        m_logger->log("dashboard connections error: " + reactive::describeError(error),
                      core::coreFailureLogLevel(error));
}

} // namespace dashboard
