#pragma once

#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <map>
#include <set>
#include <string>

namespace reactive {
class Container;
}

namespace providers {

// Sweeps away core-scoped updating keys whose end the core never reported: every 30 s while
// any key is held, a core-scoped key ages by 30 s and goes, with a warning, once it reaches
// 180 s, so an item stays marked for at most three minutes. Local keys are never swept. Lives
// as long as the program.
class UpdatingAction final {
public:
    static constexpr reactive::Milliseconds kSweepInterval{30'000};
    static constexpr reactive::Milliseconds kStaleAge{180'000};

    explicit UpdatingAction(reactive::Container& container);
    UpdatingAction(const UpdatingAction&) = delete;
    UpdatingAction& operator=(const UpdatingAction&) = delete;

private:
    void keysChanged(const std::set<std::string>& keys);
    void sweep();
    void scheduleSweep();

    reactive::Container& m_container;
    std::map<std::string, reactive::Milliseconds> m_ages;
    reactive::TimerHandle m_sweepTimer;
    reactive::Subscription m_keys;
};

} // namespace providers
