#include "app/providers/stored_lists_provider.h"

#include "app/providers/list_changed.h"
#include "app/providers/store_feed_stream.h"

#include <memory>

namespace providers {
namespace {

// Follows the store, passing a list on only when listChanged says it differs from the last.
template <typename T>
void followChangedLists(const reactive::Ref& ref, StoreFeed<std::vector<T>>& feed,
                        reactive::Emitter<std::vector<T>> out)
{
    auto last = std::make_shared<std::optional<std::vector<T>>>();
    const auto pushChanged = [&feed, out, last] {
        try {
            std::optional<std::vector<T>> value = feed.current();
            if (!value || !listChanged(*last, value))
                return;
            *last = value;
            out.push(std::move(*value));
        } catch (...) {
            out.fail(std::current_exception());
        }
    };
    pushChanged();
    feed.subscribe(ref.context(), pushChanged);
}

template <typename T>
reactive::StreamProvider<std::vector<T>>
storedListProvider(const reactive::Provider<StoreFeed<std::vector<T>>*>& feed)
{
    return reactive::StreamProvider<std::vector<T>>{
        [&feed](reactive::Ref& ref, reactive::Emitter<std::vector<T>> out) {
            followChangedLists(ref, *ref.watch(feed), std::move(out));
        }};
}

} // namespace

const reactive::Provider<StoreFeed<Scripts>*> scriptsFeedProvider =
    reactive::slot<StoreFeed<Scripts>*>("scriptsFeedProvider");
const reactive::Provider<StoreFeed<QueltProviders>*> queltProvidersFeedProvider =
    reactive::slot<StoreFeed<QueltProviders>*>("queltProvidersFeedProvider");
const reactive::Provider<StoreFeed<MitmModules>*> mitmModulesFeedProvider =
    reactive::slot<StoreFeed<MitmModules>*>("mitmModulesFeedProvider");
const reactive::Provider<StoreFeed<CustomProxies>*> customProxiesFeedProvider =
    reactive::slot<StoreFeed<CustomProxies>*>("customProxiesFeedProvider");

const reactive::Provider<database::CustomProxies*> customProxiesStoreProvider =
    reactive::slot<database::CustomProxies*>("customProxiesStoreProvider");
const reactive::Provider<database::QueltProviders*> queltProvidersStoreProvider =
    reactive::slot<database::QueltProviders*>("queltProvidersStoreProvider");

const reactive::StreamProvider<Scripts> scriptsProvider = storedListProvider(scriptsFeedProvider);
const reactive::StreamProvider<QueltProviders> queltProvidersProvider =
    storedListProvider(queltProvidersFeedProvider);
const reactive::StreamProvider<MitmModules> mitmModulesProvider =
    storedListProvider(mitmModulesFeedProvider);
const reactive::StreamProvider<CustomProxies> customProxiesProvider =
    storedListProvider(customProxiesFeedProvider);

} // namespace providers
