#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/stores/custom_proxies.h"
#include "app/database/stores/icon_sets.h"
#include "app/database/stores/mitm_modules.h"
#include "app/database/stores/profiles.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/scripts.h"
#include "app/providers/icon_sets_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/store_feed.h"
#include "app/providers/stored_lists_provider.h"

#include "reactive/container.h"

#include <vector>

namespace providers {

// A store feed over a database state: the state reads, watches the table and writes
// optimistically; the holder over the feed mirrors it.
template <typename T>
class OptimisticStateFeed final : public StoreFeed<T> {
public:
    explicit OptimisticStateFeed(database::OptimisticState<T>& state) : m_state(&state) {}

    [[nodiscard]] std::optional<T> current() const override { return m_state->current(); }
    [[nodiscard]] std::exception_ptr error() const override { return m_state->error(); }
    void subscribe(QObject* context, std::function<void()> changed) override
    {
        m_state->subscribe(context, std::move(changed));
    }

private:
    database::OptimisticState<T>* m_state;
};

// The database stores the state container's run-long holders follow, with their feeds, and the
// database the per-profile stores are opened on. Made before the container and kept longer
// than it.
class DatabaseStoreFeeds final {
public:
    // `onWriteFailure` hears of every optimistic write the stores roll back.
    DatabaseStoreFeeds(database::Executor& executor, database::WriteFailureReporter onWriteFailure);

    // Installs the feeds in a container.
    [[nodiscard]] std::vector<reactive::Override> overrides();

    [[nodiscard]] database::IconSets& iconSets() { return m_iconSets; }
    [[nodiscard]] database::Profiles& profiles() { return m_profiles; }
    [[nodiscard]] database::Scripts& scripts() { return m_scripts; }
    [[nodiscard]] database::QueltProviders& queltProviders() { return m_queltProviders; }
    [[nodiscard]] database::MitmModules& mitmModules() { return m_mitmModules; }
    [[nodiscard]] database::CustomProxies& customProxies() { return m_customProxies; }

private:
    DatabaseAccess m_access;
    database::IconSets m_iconSets;
    database::Profiles m_profiles;
    database::Scripts m_scripts;
    database::QueltProviders m_queltProviders;
    database::MitmModules m_mitmModules;
    database::CustomProxies m_customProxies;
    OptimisticStateFeed<IconSets> m_iconSetsFeed;
    OptimisticStateFeed<Profiles> m_profilesFeed;
    OptimisticStateFeed<Scripts> m_scriptsFeed;
    OptimisticStateFeed<QueltProviders> m_queltProvidersFeed;
    OptimisticStateFeed<MitmModules> m_mitmModulesFeed;
    OptimisticStateFeed<CustomProxies> m_customProxiesFeed;
};

} // namespace providers
