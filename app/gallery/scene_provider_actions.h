#pragma once

#include "app/providers/actions/provider_action_port.h"

namespace ui::gallery {

// The provider action of a scene without providers: no profile uses one and none is ever
// refreshed.
class SceneProviderActions final : public providers::ProviderActionPort {
public:
    QCoro::Task<std::vector<models::Profile>> profilesUsing(models::ProviderKind,
                                                            std::string) override
    {
        co_return std::vector<models::Profile>{};
    }
    QCoro::Task<void> refreshProviders(models::ProviderKind, std::set<std::string>,
                                       providers::Force) override
    {
        co_return;
    }
    QCoro::Task<std::optional<models::QueltProvider>>
    storedForCoreProvider(models::ExternalProvider) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<bool> refreshRuleSet(models::QueltProvider) override { co_return true; }
};

} // namespace ui::gallery
