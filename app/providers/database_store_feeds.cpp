#include "app/providers/database_store_feeds.h"

#include "app/database/stores/profiles_dao.h"

namespace providers {

DatabaseStoreFeeds::DatabaseStoreFeeds(database::Executor& executor)
    : m_iconSets(executor), m_profiles(executor, database::ProfilesDao::all()),
      m_iconSetsFeed(m_iconSets.state()), m_profilesFeed(m_profiles)
{}

std::vector<reactive::Override> DatabaseStoreFeeds::overrides()
{
    return {iconSetsFeedProvider.overrideWithValue(&m_iconSetsFeed),
            profilesFeedProvider.overrideWithValue(&m_profilesFeed)};
}

} // namespace providers
