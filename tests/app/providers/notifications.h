#pragma once

#include "reactive/reactive.h"

namespace providers {

// Counts the settled changes of one holder while it lives.
template <typename Handle>
class Notifications {
public:
    Notifications(reactive::Container& container, const Handle& handle)
        : m_subscription(container.listen(handle, [this](const auto*, const auto&) { ++count; }))
    {}
    int count = 0;

private:
    reactive::Subscription m_subscription;
};

} // namespace providers
