#pragma once

#include "app/models/core/probe_entry.h"

#include <map>

namespace providers {

// The cached probe results of one routed probe, by key. A new state is made for every change.
template <typename K, typename V>
struct RoutedProbeState {
    std::map<K, models::ProbeEntry<V>> entries;

    // An empty entry for a key never probed.
    [[nodiscard]] models::ProbeEntry<V> entryFor(const K& key) const
    {
        const auto found = entries.find(key);
        return found == entries.end() ? models::ProbeEntry<V>{} : found->second;
    }
    [[nodiscard]] bool isLoading(const K& key) const
    {
        return entryFor(key).phase == models::ProbePhase::Probing;
    }
    friend bool operator==(const RoutedProbeState&, const RoutedProbeState&) = default;
};

} // namespace providers
