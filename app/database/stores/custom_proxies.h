#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/models/quelt_config/custom_proxy.h"

#include <cstdint>
#include <set>
#include <vector>

namespace database {

using ProxyList = std::vector<models::CustomProxy>;

// Every custom proxy in key order, edited optimistically. A key that cannot be made throws
// before anything changes. Main thread only.
class CustomProxies final {
public:
    explicit CustomProxies(Executor& executor,
                           WriteFailureReporter onWriteFailure = logOptimisticFailure);

    [[nodiscard]] OptimisticState<ProxyList>& state() { return m_state; }
    [[nodiscard]] ProxyList currentOrEmpty() const { return m_state.currentOrEmpty(); }

    // Appends the proxies after the existing ones, keyed after the last key.
    void putAll(const ProxyList& proxies);
    // Moves the proxy at from to to (counted after the removal); only its key changes.
    void order(std::size_t from, std::size_t to);
    // Their dialer links in every profile go with them.
    void remove(const std::set<std::int64_t>& ids);
    // The proxies become exactly proxies, keyed afresh in list order.
    void replaceAll(const ProxyList& proxies);
    // Appends a new proxy or replaces the one with its id. A new name is carried into every
    // custom profile that can tell it from its own groups, in the same transaction.
    void put(const models::CustomProxy& proxy);

private:
    OptimisticState<ProxyList> m_state;
};

} // namespace database
