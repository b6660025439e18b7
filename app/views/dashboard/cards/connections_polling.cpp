/*
 * Asks the core for its open connections, as a bare number or as a full list, and publishes the
 * total through one notifier that both ways share. The core's status is read before each call, and
 * without a connection 0 is published at once. Past the await, the poll must prove current before
 * the notifier or the card's callback is touched.
 */
#include "app/views/dashboard/cards/connections_polling.h"

#include "app/core/core_handler_interface.h"
#include "app/core/logged_core_call.h"
#include "app/models/common/ascii_case.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"

#include "reactive/container.h"

#include <algorithm>

namespace views::dashboard {
namespace {

constexpr char kFailureLog[] = "dashboard connections error";

} // namespace

// Touches nothing of the card once the answer comes unless the poll is still current: a card
// disposed meanwhile has taken its count and logger with it.
QCoro::Task<void> ConnectionsPolling::poll(std::function<bool()> isCurrent)
{
    if (m_container.read(providers::coreStatusProvider) != models::CoreStatus::Connected) {
        m_connectionCount.setValue(0);
        co_return;
    }
    auto counting =
        core::loggedCoreCall(m_container.read(providers::coreHandlerProvider)->connectionCount(),
                             m_logger, kFailureLog, isCurrent);
    const std::optional<std::int64_t> count = co_await std::move(counting);
    if (count && isCurrent())
        m_connectionCount.setValue(*count);
}

QCoro::Task<void> ConnectionsPolling::pollConnections(std::function<bool()> isCurrent,
                                                      std::function<void(OpenConnections)> apply)
{
    if (m_container.read(providers::coreStatusProvider) != models::CoreStatus::Connected) {
        m_connectionCount.setValue(0);
        if (isCurrent())
            apply(OpenConnections{});
        co_return;
    }
    auto listing =
        core::loggedCoreCall(m_container.read(providers::coreHandlerProvider)->connectionList(),
                             m_logger, kFailureLog, isCurrent);
    std::optional<std::vector<models::TrackerInfo>> fetched = co_await std::move(listing);
    if (!fetched || !isCurrent())
        co_return;
    // Equal start times keep the order in which the core listed them, so such rows do not swap
    // places by the sort alone.
    std::stable_sort(fetched->begin(), fetched->end(),
                     [](const models::TrackerInfo& a, const models::TrackerInfo& b) {
                         return a.start.nanoseconds > b.start.nanoseconds;
                     });
    OpenConnections open;
    auto list = std::make_shared<std::vector<std::shared_ptr<const models::TrackerInfo>>>();
    list->reserve(fetched->size());
    for (models::TrackerInfo& info : *fetched) {
        // Compared in lower case, so "TCP" counts too; whatever else the core names falls to
        // udp(): 5 connections with 3 TCP give 2. The network has to be read before the entry is
        // moved from below.
        if (models::lowerAscii(info.metadata.network) == "tcp")
            ++open.tcp;
        list->push_back(std::make_shared<const models::TrackerInfo>(std::move(info)));
    }
    open.list = std::move(list);
    // Published before `open` is moved into the callback, as its list gives the number.
    m_connectionCount.setValue(std::int64_t(open.list->size()));
    apply(std::move(open));
}

} // namespace views::dashboard
