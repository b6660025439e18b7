#include "app/providers/pending_delay_tests.h"

#include <algorithm>
#include <utility>

namespace providers {
namespace {

void lower(int& count)
{
    if (count > 0)
        --count;
}

// Unique across holders, so that marks left in a table another holder built never match.
std::uint64_t nextPass()
{
    static std::uint64_t passes = 0;
    return ++passes;
}

} // namespace

std::string delayTestKey(std::string_view testUrl, std::string_view proxyName)
{
    std::string key(testUrl);
    key.push_back('\0');
    key.append(proxyName);
    return key;
}

std::optional<models::DelayTestPhase> DelayTestPhases::Entry::phase() const
{
    if (acquired == 0)
        return std::nullopt;
    return running > 0 ? models::DelayTestPhase::Running : models::DelayTestPhase::Queued;
}

std::optional<models::DelayTestPhase> DelayTestPhases::phaseOf(const std::string& key) const
{
    const auto entry = m_entries->find(key);
    return entry == m_entries->end() ? std::nullopt : entry->second.phase();
}

bool DelayTestPhases::empty() const
{
    return std::none_of(m_entries->begin(), m_entries->end(),
                        [](const auto& entry) { return entry.second.acquired > 0; });
}

std::size_t DelayTestPhases::count(models::DelayTestPhase phase) const
{
    return static_cast<std::size_t>(
        std::count_if(m_entries->begin(), m_entries->end(),
                      [phase](const auto& entry) { return entry.second.phase() == phase; }));
}

bool operator==(const DelayTestPhases& a, const DelayTestPhases& b)
{
    if (a.m_entries.sharesStorage(b.m_entries))
        return a.m_entries.isSamePublication(b.m_entries);
    const auto sameIn = [](const DelayTestPhases& from, const DelayTestPhases& to) {
        return std::all_of(from.m_entries->begin(), from.m_entries->end(), [&](const auto& entry) {
            return entry.second.phase() == to.phaseOf(entry.first);
        });
    };
    return sameIn(a, b) && sameIn(b, a);
}

void PendingDelayTests::update(const DelayTestChanges& changes)
{
    if (!isMounted())
        return;
    using Entry = DelayTestPhases::Entry;
    DelayTestPhases::Entries& entries = m_writer.edit(state().m_entries);
    const std::uint64_t pass = nextPass();
    // Room for every new key first: without a rehash the iterators taken below stay valid for
    // the whole pass. Each entry remembers its phase from before the first change of the pass.
    entries.reserve(entries.size() + changes.acquired.size());
    std::vector<DelayTestPhases::Entries::iterator> touched;
    const auto touch = [&](DelayTestPhases::Entries::iterator found) {
        Entry& entry = found->second;
        if (entry.touchedIn != pass) {
            entry.touchedIn = pass;
            entry.before = entry.phase();
            touched.push_back(found);
        }
        return &entry;
    };
    for (const std::string& key : changes.acquired)
        ++touch(entries.try_emplace(key).first)->acquired;
    for (const std::string& key : changes.started) {
        if (const auto found = entries.find(key);
            found != entries.end() && found->second.acquired > 0)
            ++touch(found)->running;
    }
    for (const std::string& key : changes.finished) {
        if (const auto found = entries.find(key); found != entries.end()) {
            lower(touch(found)->running);
            lower(found->second.acquired);
        }
    }
    for (const std::string& key : changes.released) {
        if (const auto found = entries.find(key); found != entries.end())
            lower(touch(found)->acquired);
    }
    bool changed = false;
    for (const auto found : touched) {
        const Entry& entry = found->second;
        changed = changed || entry.phase() != entry.before;
        if (entry.acquired == 0 && entry.running == 0)
            entries.erase(found);
    }
    if (changed)
        setState(DelayTestPhases(m_writer.publish()));
}

void PendingDelayTests::clear()
{
    if (!isMounted())
        return;
    const bool wasPending = !state().empty();
    m_writer.edit(state().m_entries).clear();
    if (wasPending)
        setState(DelayTestPhases(m_writer.publish()));
}

} // namespace providers
