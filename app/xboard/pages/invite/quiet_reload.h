#pragma once

#include "reactive/container.h"
#include "reactive/settled_future.h"

#include <QCoroTask>

#include <array>

namespace xbpanel {

namespace detail {

template <typename Handle>
QCoro::Task<void> awaitQuietly(reactive::Container& container, const Handle& holder)
{
    // The page shows a failed load through the holder itself.
    auto loaded = reactive::settledFuture(container, holder);
    (void)co_await std::move(loaded);
}

} // namespace detail

// Marks the holders for a fresh load and ends once each has loaded again, however that went:
// what a pull to refresh waits for. The holders are the program's constants and the container
// outlives every page, so both may be referred to across the wait.
template <typename... Handles>
QCoro::Task<void> reloadQuietly(reactive::Container& container, const Handles&... holders)
{
    (container.invalidate(holders), ...);
    std::array<QCoro::Task<void>, sizeof...(Handles)> loads{
        detail::awaitQuietly(container, holders)...};
    for (QCoro::Task<void>& load : loads)
        co_await std::move(load);
}

} // namespace xbpanel
