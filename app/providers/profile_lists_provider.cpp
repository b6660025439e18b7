/*
 * Turns database stores into reactive lists in two layers. A store holder watches
 * databaseAccessProvider and opens a store on its executor. The list holder beside it watches that
 * store holder, subscribes to the store's state and hands out the current value. When the state
 * changes, the list holder invalidates itself and is rebuilt, while the store stays open in the
 * other holder. The two read-only queries follow the same split, with a watched state in place of
 * a store.
 */
#include "app/providers/profile_lists_provider.h"

#include "app/database/stores/proxy_dialers.h"
#include "app/database/stores/proxy_groups_dao.h"

namespace providers {
namespace {

database::Executor& executorOf(const DatabaseAccess& access)
{
    // A default-made DatabaseAccess has a null executor; the check turns that into an exception in
    // the holder being built instead of a null dereference.
    if (!access.executor)
        throw std::logic_error("the state container was given no database");
    return *access.executor;
}

// The state's shared value now, rebuilding the holder whenever the store's value changes. A
// failed read with no value before it fails the holder; after one, the last value stays.
template <typename T>
std::shared_ptr<const T> share(reactive::Ref& ref, database::OptimisticState<T>& state)
{
    // The callback runs after this function has returned, so it captures ref by value; the
    // subscription itself is tied to the context of this build.
    state.subscribe(ref.context(), [ref] { ref.invalidateSelf(); });
    if (!state.value() && state.error())
        std::rethrow_exception(state.error());
    // Null at this point means that the first read has neither succeeded nor failed yet.
    return state.value();
}

// As share, for the holders whose readers take a copy of their own.
template <typename T>
std::optional<T> follow(reactive::Ref& ref, database::OptimisticState<T>& state)
{
    const std::shared_ptr<const T> shared = share(ref, state);
    // Null becomes none; otherwise the list is copied while the local pointer keeps it alive.
    return shared ? std::optional<T>(*shared) : std::nullopt;
}

template <typename Store>
std::shared_ptr<Store> openStore(const DatabaseAccess& access, std::int64_t profileId)
{
    // ProxyGroups takes a clock between the profile id and the failure reporter, the other stores
    // do not. The branch not chosen is discarded at compile time, so its constructor call need not
    // fit this Store.
    if constexpr (std::is_same_v<Store, database::ProxyGroups>)
        return std::make_shared<Store>(executorOf(access), profileId, database::systemMilliseconds,
                                       access.onWriteFailure);
    else
        return std::make_shared<Store>(executorOf(access), profileId, access.onWriteFailure);
}

template <typename Store>
reactive::ProviderFamily<std::shared_ptr<Store>, std::int64_t> storeFamily()
{
    return reactive::ProviderFamily<std::shared_ptr<Store>, std::int64_t>{
        [](reactive::Ref& ref, const std::int64_t& profileId) {
            // Watching the access makes the store depend on it: given another executor, the holder
            // opens a new store there.
            return openStore<Store>(ref.watch(databaseAccessProvider), profileId);
        }};
}

template <typename T, typename Store>
reactive::ProviderFamily<std::optional<T>, std::int64_t>
listFamily(const reactive::ProviderFamily<std::shared_ptr<Store>, std::int64_t>& stores)
{
    // The lambda keeps a reference to stores, not a copy, so the family passed in must outlive the
    // one returned. The callers below pass constants of namespace scope; a local or temporary
    // family would leave the reference dangling.
    return reactive::ProviderFamily<std::optional<T>, std::int64_t>{
        [&stores](reactive::Ref& ref, const std::int64_t& profileId) {
            return follow(ref, ref.watch(stores(profileId))->state());
        }};
}

// A read-only watched query with the stores' loading and failure rules.
using CountState = database::OptimisticState<std::int64_t>;
using NamesState = database::OptimisticState<std::vector<std::string>>;

} // namespace

const reactive::Provider<DatabaseAccess> databaseAccessProvider =
    reactive::slot<DatabaseAccess>("databaseAccessProvider");

const reactive::Provider<std::shared_ptr<database::GlobalRules>> globalRulesStoreProvider{
    [](reactive::Ref& ref) {
        const DatabaseAccess access = ref.watch(databaseAccessProvider);
        return std::make_shared<database::GlobalRules>(executorOf(access), access.onWriteFailure);
    }};
const reactive::Provider<std::shared_ptr<const database::RuleVector>> globalRulesProvider{
    [](reactive::Ref& ref) { return share(ref, ref.watch(globalRulesStoreProvider)->state()); }};

const reactive::ProviderFamily<std::shared_ptr<database::ProfileRules>, std::int64_t>
    profileRulesStoreProvider = storeFamily<database::ProfileRules>();
const reactive::ProviderFamily<std::optional<database::RuleVector>, std::int64_t>
    profileRulesProvider = listFamily<database::RuleVector>(profileRulesStoreProvider);

const reactive::ProviderFamily<std::shared_ptr<database::ProfileDisabledRuleIds>, std::int64_t>
    profileDisabledRuleIdsStoreProvider = storeFamily<database::ProfileDisabledRuleIds>();
const reactive::ProviderFamily<std::optional<std::vector<std::int64_t>>, std::int64_t>
    profileDisabledRuleIdsProvider =
        listFamily<std::vector<std::int64_t>>(profileDisabledRuleIdsStoreProvider);

const reactive::ProviderFamily<std::shared_ptr<database::ProxyGroups>, std::int64_t>
    proxyGroupsStoreProvider = storeFamily<database::ProxyGroups>();
const reactive::ProviderFamily<std::optional<database::GroupList>, std::int64_t>
    proxyGroupsProvider = listFamily<database::GroupList>(proxyGroupsStoreProvider);

const reactive::ProviderFamily<std::shared_ptr<database::ProxyDialers>, std::int64_t>
    proxyDialersStoreProvider = storeFamily<database::ProxyDialers>();
const reactive::ProviderFamily<std::optional<database::DialerTargets>, std::int64_t>
    proxyDialersProvider = listFamily<database::DialerTargets>(proxyDialersStoreProvider);

// The watched count query; the holder below rebuilds on each new count while this one, which it
// watches, keeps the query open.
const reactive::ProviderFamily<std::shared_ptr<CountState>, std::int64_t> groupsCountStateProvider{
    [](reactive::Ref& ref, const std::int64_t& profileId) {
        const DatabaseAccess access = ref.watch(databaseAccessProvider);
        // This state only reads, so unlike the stores it is given no reporter for failed writes.
        return std::make_shared<CountState>(executorOf(access),
                                            database::ProxyGroupsDao::countByProfileId(profileId));
    }};

const reactive::ProviderFamily<std::optional<std::int64_t>, std::int64_t>
    profileGroupsCountProvider{[](reactive::Ref& ref, const std::int64_t& profileId) {
        // The watched holder keeps the state itself, not a store with a state() member, hence the
        // plain dereference.
        return follow(ref, *ref.watch(groupsCountStateProvider(profileId)));
    }};

// The query takes no profile id, so a single provider serves all profiles. Being const and not
// declared extern, it has internal linkage and can be named in this file only.
const reactive::Provider<std::shared_ptr<NamesState>> groupNamesStateProvider{
    [](reactive::Ref& ref) {
        const DatabaseAccess access = ref.watch(databaseAccessProvider);
        return std::make_shared<NamesState>(executorOf(access),
                                            database::ProxyGroupsDao::groupNames());
    }};

const reactive::Provider<std::optional<std::vector<std::string>>> customGroupNamesProvider{
    [](reactive::Ref& ref) { return follow(ref, *ref.watch(groupNamesStateProvider)); }};

} // namespace providers
