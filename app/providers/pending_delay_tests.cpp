#include "app/providers/pending_delay_tests.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A key's test URL and proxy name; a key without its NUL is all URL.
struct KeyParts {
    std::string_view url;
    std::string_view name;
};

KeyParts keyParts(std::string_view key)
{
    const std::size_t nul = key.find('\0');
    if (nul == std::string_view::npos)
        return {key, {}};
    return {key.substr(0, nul), key.substr(nul + 1)};
}

// Makes room in each URL's table for the names about to be added to it; only ever grows a
// table, since asked for less room than it has, a table would shrink and rehash every key.
template <typename Entries>
void reserveFor(Entries& entries, const std::vector<std::string>& keys)
{
    // A run tests against one URL or a few, so a list searched from its end is enough.
    std::vector<std::pair<std::string_view, std::size_t>> added;
    for (const std::string& key : keys) {
        const std::string_view url = keyParts(key).url;
        const auto same = std::find_if(added.rbegin(), added.rend(),
                                       [&](const auto& counted) { return counted.first == url; });
        if (same == added.rend())
            added.emplace_back(url, 1);
        else
            ++same->second;
    }
    for (const auto& [url, count] : added) {
        auto& byName = entries.try_emplace(std::string(url)).first->second;
        const std::size_t needed = byName.size() + count;
        if (static_cast<float>(needed) >
            static_cast<float>(byName.bucket_count()) * byName.max_load_factor())
            byName.reserve(needed);
    }
}

// The table of one test URL, remembered while the keys keep naming that URL.
template <typename Entries>
class UrlCursor final {
public:
    using ByName = typename Entries::mapped_type;

    explicit UrlCursor(Entries& entries) : m_entries(entries) {}

    ByName& acquire(std::string_view url)
    {
        if (!m_byName || url != m_url) {
            m_byName = &m_entries.try_emplace(std::string(url)).first->second;
            m_url = url;
            m_looked = true;
        }
        return *m_byName;
    }
    // Null when no key of url is held.
    ByName* find(std::string_view url)
    {
        if (!m_looked || url != m_url) {
            const auto found = m_entries.find(url);
            m_byName = found == m_entries.end() ? nullptr : &found->second;
            m_url = url;
            m_looked = true;
        }
        return m_byName;
    }

private:
    Entries& m_entries;
    std::string_view m_url;
    ByName* m_byName = nullptr;
    bool m_looked = false;
};

} // namespace

std::string delayTestKey(std::string_view testUrl, std::string_view proxyName)
{
    std::string key(testUrl);
    key.push_back('\0');
    key.append(proxyName);
    return key;
}

const DelayTestPhases::Entry* DelayTestPhases::find(std::string_view key) const
{
    const auto [url, name] = keyParts(key);
    const auto byName = m_entries->find(url);
    if (byName == m_entries->end())
        return nullptr;
    const auto entry = byName->second.find(name);
    return entry == byName->second.end() ? nullptr : &entry->second;
}

template <typename Visit>
void DelayTestPhases::forEach(Visit visit) const
{
    for (const auto& [url, byName] : *m_entries)
        for (const auto& [name, entry] : byName)
            visit(url, name, entry);
}

std::optional<models::DelayTestPhase> DelayTestPhases::phaseOf(const std::string& key) const
{
    const Entry* entry = find(key);
    return entry ? entry->phase() : std::nullopt;
}

bool DelayTestPhases::empty() const
{
    bool held = false;
    forEach(
        [&](const auto&, const auto&, const Entry& entry) { held = held || entry.acquired > 0; });
    return !held;
}

std::size_t DelayTestPhases::count(models::DelayTestPhase phase) const
{
    std::size_t found = 0;
    forEach([&](const auto&, const auto&, const Entry& entry) { found += entry.phase() == phase; });
    return found;
}

bool operator==(const DelayTestPhases& a, const DelayTestPhases& b)
{
    if (a.m_entries.sharesStorage(b.m_entries))
        return a.m_entries.isSamePublication(b.m_entries);
    const auto sameIn = [](const DelayTestPhases& from, const DelayTestPhases& to) {
        bool same = true;
        from.forEach([&](const std::string& url, const std::string& name,
                         const DelayTestPhases::Entry& entry) {
            same = same && entry.phase() == to.phaseOf(delayTestKey(url, name));
        });
        return same;
    };
    return sameIn(a, b) && sameIn(b, a);
}

void PendingDelayTests::update(const DelayTestChanges& changes)
{
    if (!isMounted())
        return;
    using Entry = DelayTestPhases::Entry;
    using ByName = DelayTestPhases::ByName;
    DelayTestPhases::Entries& entries = m_writer.edit(state().m_entries);
    const std::uint64_t pass = nextPass();
    // Room for every new key first: without a rehash the iterators taken below stay valid for
    // the whole pass.
    reserveFor(entries, changes.acquired);
    struct Touched {
        ByName* byName;
        ByName::iterator at;
    };
    std::vector<Touched> touched;
    touched.reserve(changes.acquired.size() + changes.started.size() + changes.finished.size() +
                    changes.released.size());
    // Each entry remembers its phase from before the first change of the pass.
    const auto touch = [&](ByName& byName, ByName::iterator found) {
        Entry& entry = found->second;
        if (entry.touchedIn != pass) {
            entry.touchedIn = pass;
            entry.before = entry.phase();
            touched.push_back({&byName, found});
        }
        return &entry;
    };
    // The keys of one step nearly always share their test URL.
    UrlCursor cursor(entries);
    for (const std::string& key : changes.acquired) {
        const auto [url, name] = keyParts(key);
        ByName& byName = cursor.acquire(url);
        ++touch(byName, byName.try_emplace(std::string(name)).first)->acquired;
    }
    const auto forFound = [&](const std::vector<std::string>& keys, auto change) {
        for (const std::string& key : keys) {
            const auto [url, name] = keyParts(key);
            ByName* byName = cursor.find(url);
            if (!byName)
                continue;
            if (const auto found = byName->find(name); found != byName->end())
                change(*byName, found);
        }
    };
    forFound(changes.started, [&](ByName& byName, ByName::iterator found) {
        if (found->second.acquired > 0)
            ++touch(byName, found)->running;
    });
    forFound(changes.finished, [&](ByName& byName, ByName::iterator found) {
        lower(touch(byName, found)->running);
        lower(found->second.acquired);
    });
    forFound(changes.released, [&](ByName& byName, ByName::iterator found) {
        lower(touch(byName, found)->acquired);
    });
    bool changed = false;
    for (const Touched& entry : touched) {
        const Entry& counts = entry.at->second;
        changed = changed || counts.phase() != counts.before;
        if (counts.acquired == 0 && counts.running == 0)
            entry.byName->erase(entry.at);
    }
    std::erase_if(entries, [](const auto& byUrl) { return byUrl.second.empty(); });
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
