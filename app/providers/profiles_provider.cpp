/*
 * Publishes the profile feed's latest list as a kept reactive value, beside the two slots through
 * which a container supplies the feed and the store.
 */
#include "app/providers/profiles_provider.h"

namespace providers {

const reactive::Provider<StoreFeed<Profiles>*> profilesFeedProvider =
    reactive::slot<StoreFeed<Profiles>*>("profilesFeedProvider");

const reactive::Provider<database::Profiles*> profilesStoreProvider =
    reactive::slot<database::Profiles*>("profilesStoreProvider");

const reactive::Provider<Profiles> profilesProvider{
    [](reactive::Ref& ref) {
        StoreFeed<Profiles>& store = *ref.watch(profilesFeedProvider);
        // The subscription ends with this build, so each change rebuilds exactly once.
        store.subscribe(ref.context(), [ref] { ref.invalidateSelf(); });
        // The error is tested before the value, so a failure reaches readers even when the feed
        // still has a list.
        if (std::exception_ptr error = store.error())
            std::rethrow_exception(error);
        return store.current().value_or(Profiles{});
    },
    reactive::Lifetime::Kept};

} // namespace providers
