#pragma once

#include "app/models/core/external_provider.h"

#include <vector>

namespace widgets {

enum class ProviderItemAction { Edit, Preview, Upload, Sync, SubscriptionInfo };

// How the provider's file reads: text can be edited; a binary file can only be replaced.
enum class ProviderFileForm { Text, Binary };
enum class ProviderContent { Proxies, RuleSet };

struct ProviderItemModel {
    // Shown as updating: no menu and no tap action until the update ends.
    bool updating = false;
    std::vector<ProviderItemAction> menu;
    // A tap opens the preview.
    bool opensPreview = false;
    friend bool operator==(const ProviderItemModel&, const ProviderItemModel&) = default;
};

struct ProviderItemContext {
    ProviderFileForm form = ProviderFileForm::Text;
    ProviderContent content = ProviderContent::Proxies;
    // The list offers syncing for every item, whatever its vehicle.
    bool syncAllowed = false;
    bool updating = false;
};

// An item of the providers view. Syncing is offered where the provider is fetched over HTTP
// (or the list allows it), its subscription only when it reports a total.
[[nodiscard]] ProviderItemModel providerItem(const models::ExternalProvider& provider,
                                             const ProviderItemContext& context);

} // namespace widgets
