#include "app/database/stores/custom_proxies.h"

#include "app/common/collection_utilities.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/fractional_keys.h"
#include "app/database/stores/profile_renames.h"
#include "app/database/stores/profiles_dao.h"

#include <algorithm>

namespace database {

using models::CustomProxy;

CustomProxies::CustomProxies(Executor& executor, WriteFailureReporter onWriteFailure)
    : m_state(executor, CustomProxiesDao::all(), std::move(onWriteFailure))
{}

void CustomProxies::putAll(const ProxyList& proxies)
{
    if (proxies.empty())
        return;
    ProxyList next = currentOrEmpty();
    const auto keys = common::indexing.generateNKeysBetween(lastKeyOf(next), std::nullopt,
                                                            static_cast<int>(proxies.size()));
    ProxyList keyed = proxies;
    for (std::size_t i = 0; i < keyed.size(); ++i)
        keyed[i].order = keys[i];
    next.insert(next.end(), keyed.begin(), keyed.end());
    m_state.reportOptimisticWrite(
        std::move(next), [keyed](Connection& c) { CustomProxiesDao::insertAllRows(c, keyed); });
}

void CustomProxies::order(std::size_t from, std::size_t to)
{
    const ProxyList current = currentOrEmpty();
    if (from >= current.size() || to >= current.size())
        throw std::out_of_range("No custom proxy at position " +
                                std::to_string(std::max(from, to)));
    ProxyList next = common::reorderList(current, from, to);
    const std::string key = keyForMove(next, to);
    next[to].order = key;
    m_state.reportOptimisticWrite(std::move(next), [key, proxy = current[from]](Connection& c) {
        CustomProxiesDao::addProxy(c, proxy, key);
    });
}

void CustomProxies::remove(const std::set<std::int64_t>& ids)
{
    ProxyList next = currentOrEmpty();
    std::erase_if(next, [&](const CustomProxy& proxy) { return ids.contains(proxy.id); });
    m_state.reportOptimisticWrite(
        std::move(next), [ids](Connection& c) { CustomProxiesDao::deleteProxies(c, ids); });
}

void CustomProxies::replaceAll(const ProxyList& proxies)
{
    const auto keys = common::indexing.generateNKeys(static_cast<int>(proxies.size()));
    ProxyList next = proxies;
    std::set<std::int64_t> kept;
    for (std::size_t i = 0; i < next.size(); ++i) {
        next[i].order = keys[i];
        kept.insert(next[i].id);
    }
    std::set<std::int64_t> removed;
    for (const CustomProxy& proxy : currentOrEmpty())
        if (!kept.contains(proxy.id))
            removed.insert(proxy.id);
    m_state.reportOptimisticWrite(next, [next, removed](Connection& c) {
        CustomProxiesDao::insertAllRows(c, next);
        CustomProxiesDao::deleteProxies(c, removed);
    });
}

void CustomProxies::put(const CustomProxy& proxy)
{
    ProxyList next = currentOrEmpty();
    const auto existing = std::find_if(
        next.begin(), next.end(), [&](const CustomProxy& other) { return other.id == proxy.id; });
    CustomProxy stored = proxy;
    std::optional<std::string> oldName;
    if (existing == next.end()) {
        stored.order = keyBetween(lastKeyOf(next), std::nullopt);
        next.push_back(stored);
    } else {
        if (existing->name() != proxy.name())
            oldName = existing->name();
        *existing = stored;
    }
    if (!oldName) {
        m_state.reportOptimisticWrite(std::move(next), [stored](Connection& c) {
            CustomProxiesDao::addProxy(c, stored, std::nullopt);
        });
        return;
    }
    m_state.reportOptimisticWrite(std::move(next), [stored, oldName = *oldName](Connection& c) {
        const auto updaters = renameProxyEverywhere(c, stored, oldName);
        writeProfileUpdates(c, ProfilesDao::all().read(c), updaters);
    });
}

} // namespace database
