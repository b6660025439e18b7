#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/providers/database_store_feeds.h"

#include "reactive/container.h"
#include "reactive/subscription.h"

#include <functional>
#include <vector>

namespace ui::gallery {

// A scene world's database in memory, filled by `fill` on its own thread, with the stores over
// it and a container that answers with those stores, the scenes' dialogs and what `more`
// overrides besides.
struct SceneDatabase {
    explicit SceneDatabase(std::function<void(database::Connection&)> fill = {},
                           std::vector<reactive::Override> more = {});

    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    reactive::Container container;
};

// Keeps the profile list held and lets it load, as the program's has long loaded before a
// profile's page opens.
[[nodiscard]] reactive::Subscription holdSceneProfiles(reactive::Container& container);

} // namespace ui::gallery
