/*
 * Holds the core's provider list and changes it in two ways: refresh() swaps in the whole list,
 * setProvider() replaces one entry matched by name. Both return early when the holder is not
 * mounted.
 */
#include "app/providers/external_providers.h"

#include "app/core/core_handler_interface.h"
#include "app/providers/core_handler_provider.h"

#include <algorithm>

namespace providers {

QCoro::Task<void> ExternalProviders::refresh()
{
    if (!isMounted())
        co_return;
    core::CoreHandlerInterface* handler = ref().read(coreHandlerProvider);
    auto call = handler->providerList();
    // If the call throws, setState() below is not reached.
    std::vector<models::ExternalProvider> providers = co_await std::move(call);
    setState(std::move(providers));
}

void ExternalProviders::setProvider(const std::optional<models::ExternalProvider>& provider)
{
    if (!provider || !isMounted())
        return;
    // The edit is made on a copy and published through setState(), so watchers learn of it.
    std::vector<models::ExternalProvider> providers = state();
    const auto found =
        std::ranges::find(providers, provider->name, &models::ExternalProvider::name);
    if (found == providers.end())
        return;
    *found = *provider;
    setState(std::move(providers));
}

} // namespace providers
