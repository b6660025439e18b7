#include "app/widgets/proxy/provider_item.h"

namespace widgets {

ProviderItemModel providerItem(const models::ExternalProvider& provider,
                               const ProviderItemContext& context)
{
    if (context.updating)
        return {true, {}, false};
    ProviderItemModel model;
    const bool text = context.form == ProviderFileForm::Text;
    if (text)
        model.menu.push_back(ProviderItemAction::Edit);
    if (context.content == ProviderContent::RuleSet)
        model.menu.push_back(ProviderItemAction::Preview);
    model.menu.push_back(ProviderItemAction::Upload);
    if (provider.vehicleType == "HTTP" || context.syncAllowed)
        model.menu.push_back(ProviderItemAction::Sync);
    if (provider.subscriptionInfo && provider.subscriptionInfo->total > 0)
        model.menu.push_back(ProviderItemAction::SubscriptionInfo);
    model.opensPreview = text;
    return model;
}

} // namespace widgets
