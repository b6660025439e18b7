/*
 * Owns the database stores and wraps each one's state in a feed, then hands pointers to both to
 * the state container as provider overrides. Stores, feeds and the access record share one
 * executor and one failure reporter. The overrides point into this object.
 */
#include "app/providers/database_store_feeds.h"

namespace providers {

// Members initialise in declaration order, so each feed finds its store built. The stores before
// m_customProxies copy the reporter and m_customProxies takes it by move; a store declared after
// that one would receive a moved-from reporter.
DatabaseStoreFeeds::DatabaseStoreFeeds(database::Executor& executor,
                                       database::WriteFailureReporter onWriteFailure)
    : m_access{&executor, onWriteFailure}, m_iconSets(executor, onWriteFailure),
      m_profiles(executor, onWriteFailure), m_scripts(executor, onWriteFailure),
      m_queltProviders(executor, onWriteFailure), m_mitmModules(executor, onWriteFailure),
      m_customProxies(executor, std::move(onWriteFailure)), m_iconSetsFeed(m_iconSets.state()),
      m_profilesFeed(m_profiles.state()), m_scriptsFeed(m_scripts.state()),
      m_queltProvidersFeed(m_queltProviders.state()), m_mitmModulesFeed(m_mitmModules.state()),
      m_customProxiesFeed(m_customProxies.state())
{}

std::vector<reactive::Override> DatabaseStoreFeeds::overrides()
{
    return {iconSetsFeedProvider.overrideWithValue(&m_iconSetsFeed),
            profilesFeedProvider.overrideWithValue(&m_profilesFeed),
            profilesStoreProvider.overrideWithValue(&m_profiles),
            scriptsFeedProvider.overrideWithValue(&m_scriptsFeed),
            queltProvidersFeedProvider.overrideWithValue(&m_queltProvidersFeed),
            mitmModulesFeedProvider.overrideWithValue(&m_mitmModulesFeed),
            customProxiesFeedProvider.overrideWithValue(&m_customProxiesFeed),
            customProxiesStoreProvider.overrideWithValue(&m_customProxies),
            queltProvidersStoreProvider.overrideWithValue(&m_queltProviders),
            databaseAccessProvider.overrideWithValue(m_access)};
}

} // namespace providers
