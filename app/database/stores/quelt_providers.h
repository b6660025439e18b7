#pragma once

#include "app/database/schema/app_schema.h"
#include "app/database/stores/positioned_list_holder.h"
#include "app/database/stores/quelt_providers_dao.h"

namespace database {

// The rule providers in list order, edited optimistically. Custom profiles name providers by
// label, so a put that changes a provider's label renames it in their rules and overrides.
class QueltProviders final : public PositionedListHolder<models::QueltProvider> {
public:
    explicit QueltProviders(Executor& executor,
                            WriteFailureReporter onWriteFailure = logOptimisticFailure)
        : PositionedListHolder(executor, QueltProvidersDao::ruleProviders(), queltProviderCompanion,
                               queltProvidersTable(), std::move(onWriteFailure))
    {}

    // Replaces the provider with the same id, or appends it. A new label for a stored provider
    // is carried into the rule-set rules and overrides of every custom profile in the same
    // transaction as the provider's row, so a failure stores none of it.
    void put(const models::QueltProvider& provider);
};

// The rename step of a label change, inside the caller's transaction: rules naming the rule
// set and the overrides of every custom profile follow the new label.
void renameRuleSetInCustomProfiles(Connection& connection, const std::string& newLabel,
                                   const std::string& oldLabel);

} // namespace database
