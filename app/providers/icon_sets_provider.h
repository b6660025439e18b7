#pragma once

#include "app/models/common/stored_item.h"
#include "app/providers/store_feed.h"

#include "reactive/provider.h"
#include "reactive/stream_provider.h"

#include <vector>

namespace providers {

using IconSets = std::vector<models::IconSet>;

// The icon-set store of the database; reading it in a container that was not given one fails.
extern const reactive::Provider<StoreFeed<IconSets>*> iconSetsFeedProvider;

// The stored icon sets in order: loading until the store's first read, then its latest list.
// Kept for the whole run, so a screen that comes back finds the list at once.
extern const reactive::StreamProvider<IconSets> iconSetsProvider;

} // namespace providers
