#include "app/providers/setup_state_provider.h"

#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/providers/derived_config.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/settings_holders.h"

#include <stdexcept>

namespace providers {
namespace {

using models::ExtendType;
using models::ProfileType;

// What the setup state takes from the database, read in one piece of work so that the parts
// come from one moment of the tables.
struct StoredParts {
    std::vector<models::Rule> rules;
    std::vector<models::ProxyGroup> proxyGroups;
    std::vector<models::Rule> addedRules;
    std::optional<models::Script> script;
    std::vector<models::QueltProvider> queltProviders;
    std::vector<models::CustomProxy> appProxies;
    database::DialerTargets proxyDialers;
};

StoredParts readStoredParts(database::Connection& connection, const models::Profile& profile)
{
    StoredParts parts;
    if (profile.type == ProfileType::Custom) {
        parts.rules = database::RulesDao::rulesOfProfile(profile.id).read(connection);
        parts.proxyGroups = database::ProxyGroupsDao::byProfileId(profile.id).read(connection);
        parts.queltProviders = database::QueltProvidersDao::ruleProviders().read(connection);
        parts.appProxies = database::CustomProxiesDao::all().read(connection);
        parts.proxyDialers =
            database::targets(database::ProxyDialersDao::byProfileId(profile.id).read(connection));
    } else if (profile.extendType == ExtendType::Standard) {
        parts.addedRules = database::RulesDao::addedRules(profile.id).read(connection);
    } else if (profile.scriptId) {
        parts.script = database::ScriptsDao::byId(*profile.scriptId).read(connection);
    }
    return parts;
}

template <typename K, typename V>
records::OrderedMap<K, V> ordered(const std::map<K, V>& map)
{
    records::OrderedMap<K, V> result;
    for (const auto& [key, value] : map)
        result.set(key, value);
    return result;
}

void fillStoredParts(models::SetupState& state, StoredParts parts)
{
    state.rules = std::move(parts.rules);
    state.proxyGroups = std::move(parts.proxyGroups);
    state.addedRules = std::move(parts.addedRules);
    state.script = std::move(parts.script);
    state.queltProviders = std::move(parts.queltProviders);
    state.appProxies = std::move(parts.appProxies);
    state.proxyDialers = ordered(parts.proxyDialers);
}

QCoro::Task<models::SetupState> readSetupState(reactive::Ref ref, std::optional<std::int64_t> id)
{
    const std::optional<models::Profile> profile = ref.watch(profileProvider(id));
    const ProfileType type = profile ? profile->type : ProfileType::File;
    const models::ProfileOverrides own = profile ? profile->overrides : models::ProfileOverrides{};
    models::SetupState state;
    state.profileId = id;
    state.profileType = type;
    state.overrides = ref.watch(
        patchQueltConfigProvider.select([type, own](const models::PatchQueltConfig& overlay) {
            return models::setupOverrides(overlay, type, own);
        }));
    const std::map<std::string, std::int64_t> providers = ref.watch(profileProvidersProvider);
    // A current id whose profile is gone has nothing to set up: it reads as no profile.
    if (!profile)
        co_return state;

    state.extendType = profile->extendType;
    if (profile->lastUpdateDate)
        state.profileLastUpdateDate = profile->lastUpdateDate->millisecondsSinceEpoch();
    if (type == ProfileType::Custom)
        state.profileProviders = ordered(providers);
    else if (profile->extendType == ExtendType::Standard)
        state.matchTarget = profile->matchTarget;

    database::Executor* executor = ref.read(databaseAccessProvider).executor;
    if (!executor)
        throw std::logic_error("the state container was given no database");
    auto read = executor->run([profile = *profile](database::Connection& connection) {
        return readStoredParts(connection, profile);
    });
    StoredParts parts = co_await std::move(read);
    fillStoredParts(state, std::move(parts));
    co_return state;
}

QCoro::Task<std::shared_ptr<const models::SetupState>>
buildSetupState(reactive::Ref ref, std::optional<std::int64_t> id)
{
    auto reading = readSetupState(ref, id);
    co_return std::make_shared<const models::SetupState>(co_await std::move(reading));
}

} // namespace

const reactive::AsyncFamily<std::shared_ptr<const models::SetupState>, std::optional<std::int64_t>>
    setupStateProvider{buildSetupState};

} // namespace providers
