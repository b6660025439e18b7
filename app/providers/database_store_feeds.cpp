#include "app/providers/database_store_feeds.h"

namespace providers {

DatabaseStoreFeeds::DatabaseStoreFeeds(database::Executor& executor,
                                       database::WriteFailureReporter onWriteFailure)
    : m_iconSets(executor, onWriteFailure), m_profiles(executor, std::move(onWriteFailure)),
      m_iconSetsFeed(m_iconSets.state()), m_profilesFeed(m_profiles.state())
{}

std::vector<reactive::Override> DatabaseStoreFeeds::overrides()
{
    return {iconSetsFeedProvider.overrideWithValue(&m_iconSetsFeed),
            profilesFeedProvider.overrideWithValue(&m_profilesFeed)};
}

} // namespace providers
