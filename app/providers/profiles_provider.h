#pragma once

#include "app/models/profile/profile.h"
#include "app/providers/store_feed.h"

#include "reactive/provider.h"

#include <vector>

namespace database {
class Profiles;
}

namespace providers {

using Profiles = std::vector<models::Profile>;

// The profile store of the database; reading it in a container that was not given one fails.
extern const reactive::Provider<StoreFeed<Profiles>*> profilesFeedProvider;

// The same store's writes; reading it in a container that was not given one fails.
extern const reactive::Provider<database::Profiles*> profilesStoreProvider;

// The stored profiles in list order: empty until the store's first read, then its latest
// list; a failed read is rethrown to readers. Kept for the whole run. Code that writes the
// profiles table itself invalidates this holder, which then reads the store again.
extern const reactive::Provider<Profiles> profilesProvider;

} // namespace providers
