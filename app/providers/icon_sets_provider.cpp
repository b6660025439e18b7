#include "app/providers/icon_sets_provider.h"

#include "app/providers/store_feed_stream.h"

namespace providers {

const reactive::Provider<StoreFeed<IconSets>*> iconSetsFeedProvider =
    reactive::slot<StoreFeed<IconSets>*>("iconSetsFeedProvider");

const reactive::StreamProvider<IconSets> iconSetsProvider{
    [](reactive::Ref& ref, reactive::Emitter<IconSets> out) {
        followStoreFeed(ref, *ref.watch(iconSetsFeedProvider), std::move(out));
    },
    reactive::Lifetime::Kept};

} // namespace providers
