#pragma once

#include "app/models/common/stored_item.h"

#include <QCoroTask>

namespace providers {

// Makes a rule provider's file ready before a build injects it.
class RuleSetsPort {
public:
    virtual ~RuleSetsPort() = default;
    // The provider as it is after preparing (downloaded when its file was missing). A provider
    // that cannot be prepared comes back unchanged, its failure logged.
    virtual QCoro::Task<models::QueltProvider> prepareRuleSet(models::QueltProvider provider) = 0;
};

// Until the provider action installs its own: every provider as it is.
class UnpreparedRuleSets final : public RuleSetsPort {
public:
    QCoro::Task<models::QueltProvider> prepareRuleSet(models::QueltProvider provider) override
    {
        co_return provider;
    }
};

} // namespace providers
