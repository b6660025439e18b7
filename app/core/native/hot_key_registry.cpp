/*
 * Keeps a list of key combinations and turns a matching press into a signal with the action
 * number. setHotKeys rebuilds the list that press searches.
 */
#include "app/core/native/hot_key_registry.h"

#include <algorithm>

namespace core {

std::vector<HotKeyFailure> HotKeyRegistry::setHotKeys(const std::vector<HotKeySpec>& specs)
{
    std::vector<HotKeyFailure> failures;
    m_registered.clear();
    for (const HotKeySpec& spec : specs) {
        if (spec.key.key == 0) {
            failures.push_back({spec.action, "no key given"});
            continue;
        }
        // The list was cleared above, so a clash is always within specs, and the first wins:
        // actions 1 and 2 on one key register 1 and report 2.
        const bool taken =
            std::any_of(m_registered.begin(), m_registered.end(),
                        [&](const HotKeySpec& other) { return other.key == spec.key; });
        if (taken) {
            failures.push_back({spec.action, "the key combination is already registered"});
            continue;
        }
        m_registered.push_back(spec);
    }
    return failures;
}

bool HotKeyRegistry::press(const common::HotKey& key)
{
    for (const HotKeySpec& spec : m_registered) {
        if (spec.key == key) {
            // Returning right after the emit keeps the loop off a list that a slot may have
            // replaced through setHotKeys.
            emit hotKeyPressed(spec.action);
            return true;
        }
    }
    return false;
}

} // namespace core
