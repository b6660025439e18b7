/*
 * Keeps the latest delay per test URL and proxy name as immutable snapshots. apply() first looks
 * for a result that differs from the held table, and then edits through the snapshot writer and
 * publishes a new table. delayMapOf() turns such a table into the lookup form that has no unknown
 * entries.
 */
#include "app/providers/delay_data_source.h"

#include <algorithm>

namespace providers {

DelayTable DelayTable::of(const common::DelayDataSource& seed)
{
    ByUrl table;
    for (const auto& [url, byName] : seed) {
        ByName& names = table[url];
        for (const auto& [name, delay] : byName)
            names[name] = delay;
    }
    return DelayTable(common::SharedSnapshot<ByUrl>(std::move(table)));
}

bool DelayTable::holds(const std::string& url, const std::string& name) const
{
    const auto byName = m_snapshot->find(url);
    return byName != m_snapshot->end() && byName->second.contains(name);
}

std::optional<std::int64_t> DelayTable::delayOf(const std::string& url,
                                                const std::string& name) const
{
    const auto byName = m_snapshot->find(url);
    if (byName == m_snapshot->end())
        return std::nullopt;
    const auto delay = byName->second.find(name);
    return delay == byName->second.end() ? std::nullopt : delay->second;
}

void DelayDataSource::apply(const std::vector<models::Delay>& delays)
{
    if (!isMounted())
        return;
    // delayOf() answers none both for an unmeasured entry and for a missing one. A result without
    // a value therefore counts as unchanged only if the entry exists; the first failed test of a
    // proxy still gets recorded.
    const auto unchanged = [this](const models::Delay& delay) {
        return state().delayOf(delay.url, delay.name) == delay.value &&
               (delay.value || state().holds(delay.url, delay.name));
    };
    auto next = std::find_if_not(delays.begin(), delays.end(), unchanged);
    if (next == delays.end())
        return;
    DelayTable::ByUrl& table = m_writer.edit(state().snapshot());
    // The results of one publication nearly always share their test URL.
    const std::string* url = nullptr;
    DelayTable::ByName* byName = nullptr;
    for (; next != delays.end(); ++next) {
        if (!url || *url != next->url) {
            url = &next->url;
            // The pointer survives later insertions, since unordered_map does not move its
            // elements when it rehashes.
            byName = &table[next->url];
        }
        (*byName)[next->name] = next->value;
    }
    setState(DelayTable(m_writer.publish()));
}

models::DelayMap delayMapOf(const DelayTable& delays)
{
    models::DelayMap map;
    for (const auto& [url, byName] : delays.byUrl()) {
        // A URL whose proxies are all unmeasured still gets an entry, with an empty inner map.
        auto& measured = map[url];
        for (const auto& [name, delay] : byName) {
            if (delay)
                measured.emplace(name, *delay);
        }
    }
    return map;
}

} // namespace providers
