#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/stores/proxy_dialers_dao.h"

#include <cstdint>
#include <optional>
#include <string>

namespace database {

// The dialer links of one profile, edited optimistically. Main thread only.
class ProxyDialers final {
public:
    ProxyDialers(Executor& executor, std::int64_t profileId,
                 WriteFailureReporter onWriteFailure = logOptimisticFailure);

    [[nodiscard]] OptimisticState<DialerTargets>& state() { return m_state; }

    // The profile's links become exactly links.
    void setAll(const DialerTargets& links);
    // Sets the proxy's target, or removes its link when there is none.
    void set(std::int64_t proxyId, const std::optional<std::string>& target);

private:
    std::int64_t m_profileId;
    OptimisticState<DialerTargets> m_state;
};

} // namespace database
