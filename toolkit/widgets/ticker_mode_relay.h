#pragma once

#include "toolkit/scheduler/ticker.h"

#include <memory>

namespace toolkit {

// What the tickers made at one element follow: the ticker-mode notifier of the element's place.
// The element points it at the notifier of its new place when a global key moves it, so its
// tickers need not be made again to follow the scope they moved under.
class TickerModeRelay final {
public:
    // None: no scope above, always enabled.
    explicit TickerModeRelay(std::shared_ptr<TickerEnabled> source) { follow(std::move(source)); }
    TickerModeRelay(const TickerModeRelay&) = delete;
    TickerModeRelay& operator=(const TickerModeRelay&) = delete;

    void follow(std::shared_ptr<TickerEnabled> source);
    // Outlives the relay in the tickers that hold it, then frozen at its last value.
    [[nodiscard]] const std::shared_ptr<TickerEnabled>& notifier() const { return m_notifier; }

private:
    std::shared_ptr<TickerEnabled> m_notifier = std::make_shared<TickerEnabled>(true);
    std::shared_ptr<TickerEnabled> m_source;
    ListenerSubscription m_subscription;
};

} // namespace toolkit
