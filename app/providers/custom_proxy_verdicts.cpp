/*
 * Asks the core about custom proxy definitions, remembers its answers and joins them with the
 * naming checks into one list of issues per proxy. A proxy list flows through coreErrorsOf, which
 * sends the definitions missing from the cache, stores the answers and then reads the errors for
 * the whole list back from it. The issue provider combines that result with the proxies and the
 * group names.
 */
#include "app/providers/custom_proxy_verdicts.h"

#include "app/core/core_handler_interface.h"
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/stored_lists_provider.h"

#include <algorithm>

namespace providers {
namespace {

using records::Json;

CustomProxies loadedProxies(const reactive::AsyncValue<CustomProxies>& stored)
{
    return stored.data() ? *stored.data() : CustomProxies{};
}

QCoro::Task<std::map<std::int64_t, std::string>> coreErrorsOf(reactive::Ref ref)
{
    // Selecting the plain list keeps mere loading or failure states out of the dependency, so they
    // do not start another check while the list is the same.
    const CustomProxies proxies = ref.watch(customProxiesProvider.select(loadedProxies));
    const std::shared_ptr<ProxyVerdictCache> cache = ref.watch(customProxyVerdictsProvider);
    if (proxies.empty())
        co_return std::map<std::int64_t, std::string>{};
    std::vector<std::string> keys;
    keys.reserve(proxies.size());
    std::vector<Json> pending;
    // The core answers by position in the pending list, and this maps that position back to the
    // proxy list. If only proxies 1 and 3 are unknown, it holds {1, 3}, and a refusal under index
    // 1 belongs to keys[3].
    std::vector<std::size_t> pendingAt;
    for (std::size_t at = 0; at < proxies.size(); ++at) {
        keys.push_back(ProxyVerdictCache::keyOf(proxies[at].map()));
        if (!cache->find(keys.back())) {
            pending.push_back(proxies[at].map());
            pendingAt.push_back(at);
        }
    }
    if (!pending.empty()) {
        core::CoreHandlerInterface* handler = ref.read(coreHandlerProvider);
        auto validation = handler->validateProxies(pending);
        const std::map<std::int64_t, std::string> refused = co_await std::move(validation);
        // Stored even when a newer list overtook this one: the verdicts stay true.
        for (std::size_t i = 0; i < pending.size(); ++i) {
            // The reply names only refused definitions. Acceptance is stored as an empty text, so
            // that it differs from a definition never checked, for which find returns null.
            const auto found = refused.find(static_cast<std::int64_t>(i));
            cache->store(keys[pendingAt[i]],
                         found == refused.end() ? std::string() : found->second);
        }
    }
    // Errors are read from the cache for the whole list, so refusals known from earlier calls
    // count as well as those just received.
    std::map<std::int64_t, std::string> errors;
    for (std::size_t at = 0; at < proxies.size(); ++at) {
        const std::string* verdict = cache->find(keys[at]);
        if (verdict && !verdict->empty())
            errors.emplace(proxies[at].id, *verdict);
    }
    co_return errors;
}

} // namespace

std::string ProxyVerdictCache::keyOf(const Json& definition)
{
    return models::canonicalText(definition);
}

// The pointer leads into the map and survives later stores of other keys, since an unordered_map
// does not move its elements when it grows. Storing the same key again changes the text it points
// to.
const std::string* ProxyVerdictCache::find(const std::string& key) const
{
    const auto found = m_verdicts.find(key);
    return found == m_verdicts.end() ? nullptr : &found->second;
}

void ProxyVerdictCache::store(std::string key, std::string verdict)
{
    m_verdicts.insert_or_assign(std::move(key), std::move(verdict));
}

const reactive::Provider<std::shared_ptr<ProxyVerdictCache>> customProxyVerdictsProvider{
    [](reactive::Ref&) { return std::make_shared<ProxyVerdictCache>(); }};

const reactive::AsyncProvider<std::map<std::int64_t, std::string>> customProxyCoreErrorsProvider{
    coreErrorsOf};

const reactive::Provider<std::map<std::int64_t, std::vector<models::CustomIssue>>>
    customProxyListIssuesProvider{[](reactive::Ref& ref) {
        const CustomProxies proxies = loadedProxies(ref.watch(customProxiesProvider));
        const auto coreErrors = ref.watch(customProxyCoreErrorsProvider);
        // Until a first result exists this is empty, and the naming checks run without any
        // refusals.
        const std::map<std::int64_t, std::string> refused =
            coreErrors.data() ? *coreErrors.data() : std::map<std::int64_t, std::string>{};
        // Group names that have not loaded count as none, so the proxies' issues need not wait for
        // them.
        records::OrderedSet<std::string> groupNames;
        for (const std::string& name :
             ref.watch(customGroupNamesProvider).value_or(std::vector<std::string>{}))
            groupNames.insert(name);
        return models::customProxyListIssues(
            proxies, groupNames, [&](std::int64_t id) -> std::optional<std::string> {
                const auto found = refused.find(id);
                return found == refused.end() ? std::nullopt : std::optional(found->second);
            });
    }};

} // namespace providers
