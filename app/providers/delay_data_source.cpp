#include "app/providers/delay_data_source.h"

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
    // Taken at the first change: from then on the results go to the table to publish.
    DelayTable::ByUrl* table = nullptr;
    for (const models::Delay& delay : delays) {
        const DelayTable::ByUrl& current = table ? *table : state().byUrl();
        if (const auto byName = current.find(delay.url); byName != current.end()) {
            const auto held = byName->second.find(delay.name);
            if (held != byName->second.end() && held->second == delay.value)
                continue;
        }
        if (!table)
            table = &m_writer.edit(state().snapshot());
        (*table)[delay.url][delay.name] = delay.value;
    }
    if (table)
        setState(DelayTable(m_writer.publish()));
}

models::DelayMap delayMapOf(const DelayTable& delays)
{
    models::DelayMap map;
    for (const auto& [url, byName] : delays.byUrl()) {
        auto& measured = map[url];
        for (const auto& [name, delay] : byName) {
            if (delay)
                measured.emplace(name, *delay);
        }
    }
    return map;
}

} // namespace providers
