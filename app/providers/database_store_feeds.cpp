#include "app/providers/database_store_feeds.h"

namespace providers {

DatabaseStoreFeeds::DatabaseStoreFeeds(database::Executor& executor)
    : m_iconSets(executor), m_profiles(executor), m_iconSetsFeed(m_iconSets.state()),
      m_profilesFeed(m_profiles.state())
{}

std::vector<reactive::Override> DatabaseStoreFeeds::overrides()
{
    return {iconSetsFeedProvider.overrideWithValue(&m_iconSetsFeed),
            profilesFeedProvider.overrideWithValue(&m_profilesFeed)};
}

} // namespace providers
