/*
 * Builds the snapshot of a custom profile from its groups, the shared proxies, the dialer links
 * and the stored providers, then answers the validity questions from it. The validity families
 * watch the snapshot and not the lists, so they follow its changes and share one definition of
 * what is loaded.
 */
#include "app/providers/custom_profile_data_provider.h"

#include "app/enum/app_state_enums.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/provider_names.h"
#include "app/providers/stored_lists_provider.h"

namespace providers {
namespace {

// A list that failed before it ever loaded is not there yet, like one still loading.
template <typename Handle>
auto loadedOrNone(reactive::Ref& ref, const Handle& handle) -> decltype(ref.watch(handle))
{
    try {
        return ref.watch(handle);
    } catch (const reactive::DisposedError&) {
        // Disposal must reach the caller: it means that this computation is over, not that a list
        // is missing.
        throw;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<models::CustomProfileData> snapshotOf(reactive::Ref& ref, std::int64_t profileId)
{
    // Every source is watched before the test for missing ones, so the dependencies are the same
    // whether or not the lists have loaded.
    const auto groups = loadedOrNone(ref, proxyGroupsProvider(profileId));
    const reactive::AsyncValue<CustomProxies> proxies = ref.watch(customProxiesProvider);
    const auto dialers = loadedOrNone(ref, proxyDialersProvider(profileId));
    // Only the loaded flag is taken here; the names themselves come from the two name sets below.
    const bool providersLoaded = ref.watch(
        queltProvidersProvider.select([](const auto& stored) { return stored.hasData(); }));
    const std::set<std::string> proxyProviders =
        ref.watch(appProviderNamesProvider(models::ProviderKind::Proxy));
    const std::set<std::string> ruleProviders =
        ref.watch(appProviderNamesProvider(models::ProviderKind::Rule));
    if (!groups || !proxies.data() || !dialers || !providersLoaded)
        return std::nullopt;

    models::CustomProfileData data;
    data.proxyGroups = *groups;
    for (const std::string& name : proxyProviders)
        data.proxyProviders.insert(name);
    for (const std::string& name : ruleProviders)
        data.ruleProviders.insert(name);
    // Rule targets are the base names plus the profile's own groups; custom proxies go into a
    // separate set.
    for (const std::string& name : models::baseTargetNames())
        data.ruleTargets.insert(name);
    for (const models::ProxyGroup& group : *groups)
        data.ruleTargets.insert(group.name);
    for (const models::CustomProxy& proxy : *proxies.data()) {
        data.proxies.insert(proxy.name());
        // Links are stored by proxy id but the snapshot keeps them by name: a link under id 7 is
        // entered under the name of proxy 7. A link whose id matches no proxy is left out.
        if (const auto link = dialers->find(proxy.id); link != dialers->end())
            data.dialers.set(proxy.name(), link->second);
    }
    return data;
}

} // namespace

const reactive::ProviderFamily<std::optional<models::CustomProfileData>, std::int64_t>
    customProfileDataProvider{snapshotOf};

const reactive::ProviderFamily<bool, CustomTargetKey> customProfileTargetIsValidProvider{
    [](reactive::Ref& ref, const CustomTargetKey& key) {
        const auto data = ref.watch(customProfileDataProvider(key.profileId));
        if (!data)
            return true;
        // An absent target ends the test as false before it is dereferenced.
        return key.target && models::isValidTarget(*data, models::proxyNames(*data), *key.target);
    }};

// In this key and the next, first is the profile id and second the provider name.
const reactive::ProviderFamily<bool, CustomNameKey> customProfileProxyProviderIsValidProvider{
    [](reactive::Ref& ref, const CustomNameKey& key) {
        const auto data = ref.watch(customProfileDataProvider(key.first));
        return !data || data->proxyProviders.contains(key.second);
    }};

const reactive::ProviderFamily<bool, CustomNameKey> customProfileRuleProviderIsValidProvider{
    [](reactive::Ref& ref, const CustomNameKey& key) {
        const auto data = ref.watch(customProfileDataProvider(key.first));
        return !data || data->ruleProviders.contains(key.second);
    }};

} // namespace providers
