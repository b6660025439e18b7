/*
 * Sets up a scene's state layer over an in-memory database and can load the profile list into it
 * ahead of time. The executor's connection gets its schema and contents, the feeds work through
 * that executor, and the container answers from the feeds, so the three members have to be built
 * in that order.
 */
#include "app/gallery/scene_database.h"

#include "app/database/holders/write_failure.h"
#include "app/database/schema/app_schema.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profiles_provider.h"

#include <utility>

namespace ui::gallery {
namespace {

std::vector<reactive::Override> sceneOverrides(providers::DatabaseStoreFeeds& feeds,
                                               std::vector<reactive::Override> more)
{
    std::vector<reactive::Override> all = feeds.overrides();
    all.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
    // The caller's overrides go in last, after those of the stores and the dialogs.
    for (reactive::Override& override : more)
        all.push_back(std::move(override));
    return all;
}

} // namespace

SceneDatabase::SceneDatabase(std::function<void(database::Connection&)> fill,
                             std::vector<reactive::Override> more)
    : executor([fill = std::move(fill)] {
          auto connection = database::Connection::open(":memory:");
          database::createSchema(*connection);
          // The default `fill` is empty, and calling an empty std::function throws. A given one
          // runs after the schema exists, so it can insert rows at once.
          if (fill)
              fill(*connection);
          return connection;
      }),
      feeds(executor, database::logOptimisticFailure),
      container(sceneOverrides(feeds, std::move(more)))
{}

reactive::Subscription holdSceneProfiles(reactive::Container& container)
{
    // Listening comes before the wait, since it is what sets the load going; the empty callback is
    // there only to hold the provider.
    reactive::Subscription held =
        container.listen(providers::profilesProvider, [](const auto*, const auto&) {});
    letTheWorkArrive();
    return held;
}

} // namespace ui::gallery
