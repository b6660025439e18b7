#pragma once

#include "app/models/core/external_provider.h"
#include "app/providers/runtime_value.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace providers {

// The proxy and rule providers of the running configuration, as the core reports them.
class ExternalProviders final : public RuntimeValue<std::vector<models::ExternalProvider>> {
public:
    // Replaces the list with the core's; a failed call leaves it and reaches the caller.
    QCoro::Task<void> refresh();
    // Replaces the entry of the same name; a provider the list does not hold is ignored.
    void setProvider(const std::optional<models::ExternalProvider>& provider);
};

inline const reactive::NotifierProvider<ExternalProviders> providersProvider{
    reactive::Lifetime::Kept};

} // namespace providers
