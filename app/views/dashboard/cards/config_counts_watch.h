#pragma once

#include "app/models/core/make_real_profile_state.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace views::dashboard {

// The counts of the applied configuration for a screen that shows them: what is known at once,
// else the file counted in the background, and counted again whenever the core reports other
// groups. Of overlapping counts only the newest is kept; nothing lands once the watch is gone.
class ConfigCountsWatch final {
public:
    // `changed` runs whenever counts() or unavailable() changed; the screen rebuilds in it.
    ConfigCountsWatch(reactive::Container& container, std::function<void()> changed);
    ConfigCountsWatch(const ConfigCountsWatch&) = delete;
    ConfigCountsWatch& operator=(const ConfigCountsWatch&) = delete;

    // Called once the screen is shown.
    void start();
    // Called by the screen at each change of the core's groups.
    void groupsChanged();

    [[nodiscard]] const std::optional<models::ConfigCounts>& counts() const { return m_counts; }
    // The last count failed or found nothing to count.
    [[nodiscard]] bool unavailable() const { return m_unavailable; }

private:
    QCoro::Task<void> reload();

    reactive::Container& m_container;
    std::function<void()> m_changed;
    std::optional<models::ConfigCounts> m_counts;
    bool m_unavailable = false;
    std::uint64_t m_generation = 0;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::dashboard
