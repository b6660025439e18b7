/*
 * Runs a repeating sweep for as long as the set of held updating keys is non-empty. Each change of
 * the set prunes the recorded ages and starts or cancels the timer; each tick re-arms it, ages the
 * core-scoped keys and removes stale ones through their notifier.
 */
#include "app/providers/actions/updating_action.h"

#include "app/common/common_print.h"
#include "app/providers/updating_keys.h"

#include "reactive/container.h"

#include <vector>

namespace providers {

UpdatingAction::UpdatingAction(reactive::Container& container)
    : m_container(container),
      m_keys(container.listen(updatingKeysProvider,
                              [this](const std::set<std::string>*,
                                     const std::set<std::string>& keys) { keysChanged(keys); }))
{}

void UpdatingAction::keysChanged(const std::set<std::string>& keys)
{
    // A key that ends and comes back later starts again from zero.
    std::erase_if(m_ages, [&](const auto& entry) { return !keys.contains(entry.first); });
    if (keys.empty()) {
        m_sweepTimer.cancel();
        return;
    }
    if (!m_sweepTimer.isPending())
        scheduleSweep();
}

void UpdatingAction::scheduleSweep()
{
    // The tick re-arms before it sweeps, so that a removal that empties the set leaves keysChanged
    // a pending timer to cancel.
    m_sweepTimer = m_container.timers().schedule(kSweepInterval, [this] {
        scheduleSweep();
        sweep();
    });
}

void UpdatingAction::sweep()
{
    auto keys = m_container.notifier(updatingKeysProvider);
    std::vector<std::string> stale;
    for (const std::string& key : keys->state()) {
        if (!keys->isCoreScoped(key))
            continue;
        // A new key starts at zero and is charged a full interval at its first tick, so it goes at
        // the sixth: 6 x 30 s = 180 s.
        reactive::Milliseconds& age = m_ages[key];
        age += kSweepInterval;
        if (age >= kStaleAge)
            stale.push_back(key);
    }
    if (stale.empty())
        return;
    std::string joined;
    for (const std::string& key : stale)
        joined += (joined.empty() ? "" : ", ") + key;
    common::commonPrint().log("discard stale updating state: " + joined, models::LogLevel::Warning);
    keys->removeKeys(stale);
}

} // namespace providers
