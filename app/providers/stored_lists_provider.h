#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/providers/store_feed.h"

#include "reactive/provider.h"
#include "reactive/stream_provider.h"

#include <vector>

// The stored lists the state layer follows without a key: scripts, rule providers, MITM modules
// and custom proxies. Each is loading until its store's first read, then the store's latest
// list; each is released when nothing watches it. Reading one in a container that was not
// given its store fails.
namespace database {
class CustomProxies;
class QueltProviders;
} // namespace database

namespace providers {

using Scripts = std::vector<models::Script>;
using QueltProviders = std::vector<models::QueltProvider>;
using MitmModules = std::vector<models::MitmModule>;
using CustomProxies = std::vector<models::CustomProxy>;

extern const reactive::Provider<StoreFeed<Scripts>*> scriptsFeedProvider;
extern const reactive::Provider<StoreFeed<QueltProviders>*> queltProvidersFeedProvider;
extern const reactive::Provider<StoreFeed<MitmModules>*> mitmModulesFeedProvider;
extern const reactive::Provider<StoreFeed<CustomProxies>*> customProxiesFeedProvider;

extern const reactive::StreamProvider<Scripts> scriptsProvider;
extern const reactive::StreamProvider<QueltProviders> queltProvidersProvider;
extern const reactive::StreamProvider<MitmModules> mitmModulesProvider;
extern const reactive::StreamProvider<CustomProxies> customProxiesProvider;

// Where screens write the custom proxies: the store customProxiesProvider follows.
extern const reactive::Provider<database::CustomProxies*> customProxiesStoreProvider;
// Where screens reorder the rule providers: the store queltProvidersProvider follows.
extern const reactive::Provider<database::QueltProviders*> queltProvidersStoreProvider;

} // namespace providers
