#pragma once

#include "reactive/container.h"

#include <QCoroTask>

#include <exception>
#include <optional>

namespace reactive {

// The finished value of an async holder like Container::future, for a caller that needs to know
// only that the load ended: none when it failed. The failure stays with the holder, whose
// watchers show it; the caller has nothing to add.
template <typename Handle>
[[nodiscard]] auto settledFuture(Container& container, const Handle& handle)
{
    auto finished = container.future(handle);
    using Finished = decltype(finished);
    return [](Finished waiting) -> QCoro::Task<std::optional<typename Finished::value_type>> {
        try {
            co_return co_await std::move(waiting);
        } catch (const std::exception&) {
            co_return std::nullopt;
        }
    }(std::move(finished));
}

} // namespace reactive
