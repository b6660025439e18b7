#pragma once

#include "reactive/timer_service.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace page_hooks {

// A count that changes faster than anyone can read it, shown at most once per interval: each
// value is kept, and the first one after a quiet spell starts the wait at whose end the latest
// is shown. Paused (its page is hidden) it keeps taking values but shows none and holds no
// timer; resumed, it shows the latest after one interval.
class ThrottledCount final {
public:
    ThrottledCount(reactive::TimerService& timers, std::function<void(std::int64_t)> show,
                   std::chrono::milliseconds interval = std::chrono::milliseconds(300))
        : m_timers(timers), m_show(std::move(show)), m_interval(interval)
    {}

    void receive(std::int64_t value);
    void pause();
    void resume();

    [[nodiscard]] bool isLive() const { return m_live; }
    [[nodiscard]] std::optional<std::int64_t> latest() const { return m_latest; }

private:
    void startWait();

    reactive::TimerService& m_timers;
    std::function<void(std::int64_t)> m_show;
    std::chrono::milliseconds m_interval;
    std::optional<std::int64_t> m_latest;
    std::optional<std::int64_t> m_shown;
    bool m_live = true;
    reactive::TimerHandle m_wait;
};

} // namespace page_hooks
