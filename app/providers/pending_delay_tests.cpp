#include "app/providers/pending_delay_tests.h"

#include <optional>
#include <set>

namespace providers {
namespace {

void lower(std::map<std::string, int>& counts, const std::string& key)
{
    const auto found = counts.find(key);
    if (found == counts.end())
        return;
    if (--found->second == 0)
        counts.erase(found);
}

} // namespace

std::string delayTestKey(std::string_view testUrl, std::string_view proxyName)
{
    std::string key(testUrl);
    key.push_back('\0');
    key.append(proxyName);
    return key;
}

void PendingDelayTests::update(const DelayTestChanges& changes)
{
    if (!isMounted())
        return;
    std::set<std::string> touched;
    for (const std::string& key : changes.acquired) {
        ++m_acquired[key];
        touched.insert(key);
    }
    for (const std::string& key : changes.started) {
        if (!m_acquired.contains(key))
            continue;
        ++m_running[key];
        touched.insert(key);
    }
    for (const std::string& key : changes.finished) {
        lower(m_running, key);
        lower(m_acquired, key);
        touched.insert(key);
    }
    for (const std::string& key : changes.released) {
        lower(m_acquired, key);
        touched.insert(key);
    }
    std::optional<std::map<std::string, models::DelayTestPhase>> phases;
    for (const std::string& key : touched) {
        std::optional<models::DelayTestPhase> phase;
        if (m_acquired.contains(key))
            phase = m_running.contains(key) ? models::DelayTestPhase::Running
                                            : models::DelayTestPhase::Queued;
        const auto& current = phases ? *phases : state();
        const auto held = current.find(key);
        const bool same = held == current.end() ? !phase : phase && held->second == *phase;
        if (same)
            continue;
        if (!phases)
            phases = state();
        if (phase)
            (*phases)[key] = *phase;
        else
            phases->erase(key);
    }
    if (phases)
        setState(std::move(*phases));
}

void PendingDelayTests::clear()
{
    m_acquired.clear();
    m_running.clear();
    setState({});
}

} // namespace providers
